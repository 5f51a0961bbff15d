"""Packs frames into a sheet and writes its image and frame table, plain and double."""

import json

import numpy as np
from PIL import Image

from . import raster
from .manifest import Target
from .paths import RESOURCES, write_if_changed

MARGIN = 1  # clear design units on every side of a frame
SIZES = [(1 << (n + 1) // 2, 1 << n // 2) for n in range(12, 23)]  # 64 x 64 to 2048 x 2048


def _trim(image: Image.Image) -> tuple[Image.Image, dict]:
    left, top, right, bottom = image.getchannel("A").getbbox() or (0, 0, 2, 2)
    left, top = left // 2, top // 2
    fields = {"sourceX": left, "sourceY": top, "sourceWidth": image.width // 2, "sourceHeight": image.height // 2}
    return image.crop((2 * left, 2 * top, right + right % 2, bottom + bottom % 2)), fields


def _pack(sizes: dict, width: int, height: int) -> dict | None:
    """Drops each rectangle, tallest first, to the lowest place on the skyline."""
    skyline = np.zeros(width, int)
    places = {}
    for key, (w, h) in sorted(sizes.items(), key=lambda item: item[1][::-1], reverse=True):
        w, h = w + 2 * MARGIN, h + 2 * MARGIN
        if w > width:
            return None
        floors = np.lib.stride_tricks.sliding_window_view(skyline, w).max(axis=1)
        x, y = int(floors.argmin()), int(floors.min())
        if y + h > height:
            return None
        skyline[x : x + w] = y + h
        places[key] = (x + MARGIN, y + MARGIN)
    return places


def _write_table(file: str, records: dict, size: tuple[int, int], scale: int) -> None:
    frames = ",\n".join(json.dumps({key: value * scale for key, value in r.items()}) for r in records.values())
    index = json.dumps({name: number for number, name in enumerate(records, 1)}, indent=0)
    text = (
        f'{{"sheet": {{"frames": [\n{frames}\n], "sheetContentWidth": {size[0] * scale},'
        f' "sheetContentHeight": {size[1] * scale}}},\n"frameIndex": {index}}}\n'
    )
    write_if_changed(RESOURCES / file, text.encode())


def bake(target: Target) -> None:
    pictures, frames = {}, {}
    for frame in sorted(target.frames, key=lambda frame: frame.name):
        if frame.name in frames:
            raise ValueError(f"{target.out}: two frames are named {frame.name}")
        image = raster.render(frame.document)
        image, fields = _trim(image) if frame.trim else (image, {})
        key = (image.size, image.tobytes())  # equal pictures share one rectangle
        pictures[key] = image
        frames[frame.name] = (key, fields)

    sizes = {key: (image.width // 2, image.height // 2) for key, image in pictures.items()}
    for size in [target.options["size"]] if "size" in target.options else SIZES:
        if places := _pack(sizes, *size):
            break
    else:
        raise ValueError(f"{target.out}: the frames do not fit {size[0]} by {size[1]}")

    double = Image.new("RGBA", (2 * size[0], 2 * size[1]))
    for key, (x, y) in places.items():
        double.paste(pictures[key], (2 * x, 2 * y))
    raster.save_pair(double, target.out)

    records = {
        name: dict(zip(("x", "y", "width", "height"), places[key] + sizes[key])) | fields
        for name, (key, fields) in frames.items()
    }
    _write_table(f"{target.out}.json", records, size, 1)
    _write_table(f"{target.out}@2x.json", records, size, 2)
