"""Lays baked pictures side by side with their names, for an illustrator to look at."""

from pathlib import Path

from PIL import Image, ImageDraw

from . import raster
from .manifest import Frame

WIDTH, GAP, LABEL = 2000, 8, 12


def write(frames: list[Frame], path: Path, largest: int) -> None:
    cells, x, y, bottom = [], GAP, GAP, 0
    for frame in {frame.document: frame for frame in frames}.values():  # each picture once
        image = raster.render(frame.document)
        image.thumbnail((largest, largest))
        width = max(image.width, 6 * len(frame.name))
        if x + width > WIDTH:
            x, y = GAP, bottom
        cells.append((frame.name, image, x, y))
        x += width + GAP
        bottom = max(bottom, y + LABEL + image.height + GAP)

    page = Image.new("RGBA", (WIDTH, bottom), "#7d93a3")
    draw = ImageDraw.Draw(page)
    for name, image, x, y in cells:
        draw.text((x, y), name, fill="white")
        draw.rectangle((x, y + LABEL, x + image.width - 1, y + LABEL + image.height - 1), fill="#a9bcc8")
        page.alpha_composite(image, (x, y + LABEL))
    path.parent.mkdir(parents=True, exist_ok=True)
    page.save(path)
