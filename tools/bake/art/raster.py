"""Renders documents and writes pictures with their double-resolution twins."""

import hashlib
import io
import subprocess

import numpy as np
from PIL import Image

from .paths import CACHE, RESOURCES, write_if_changed


def render(document: str) -> Image.Image:
    source = document.encode()
    cached = CACHE / "renders" / (hashlib.sha256(source).hexdigest() + ".png")
    if cached.exists():
        return Image.open(cached).convert("RGBA")
    png = subprocess.run(["rsvg-convert"], input=source, stdout=subprocess.PIPE, check=True).stdout
    write_if_changed(cached, png)
    return Image.open(io.BytesIO(png)).convert("RGBA")


def _bleed(image: Image.Image) -> Image.Image:
    """Gives clear pixels their neighbours' colour, so that filtering leaves no dark fringe."""
    pixels = np.array(image)
    coloured = pixels[..., 3] > 0
    for axis in (0, 1):
        for step in (1, -1):
            take = np.roll(coloured, step, axis) & ~coloured
            pixels[take, :3] = np.roll(pixels, step, axis)[take, :3]
            coloured |= take
    return Image.fromarray(pixels)


def save(image: Image.Image, file: str) -> None:
    opaque = image.getextrema()[3][0] == 255
    data = io.BytesIO()
    image = image.convert("RGB") if opaque else _bleed(image)
    if file.endswith(".jpg"):
        image.convert("RGB").save(data, "JPEG", quality=92, subsampling=0)
    else:
        image.save(data, "PNG", compress_level=9)
    write_if_changed(RESOURCES / file, data.getvalue())


def save_pair(double: Image.Image, out: str, ending: str = "png") -> None:
    save(double, f"{out}@2x.{ending}")
    save(double.reduce(2), f"{out}.{ending}")
