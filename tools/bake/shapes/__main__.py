"""Traces the baked animals into the polygons by which a finger finds their silhouettes."""

import json
import tomllib
import xml.etree.ElementTree as ET

import numpy as np
from PIL import Image, ImageFilter

from ..art.paths import CONTENT, RESOURCES, write_if_changed
from .cover import cover

SHEET = RESOURCES / "art/animals/animals/animal_sprites"
OUT = RESOURCES.parent / "src/animals/silhouette/shape_table.cpp"
FIRST_FRAMES = {"tail": "_tail0001", "body": "_body", "head": "_head0001"}
SHAPE_SCALE = 0.7  # design units in one unit of a polygon

SOURCE = """\
// Written by `scripts/bake shapes` from content/art/silhouette/shapes.toml and the animal sheet. Do not edit.
#include "animals/silhouette/animal_shapes.h"

namespace jolo::silhouette {{

// clang-format off
std::vector<AnimalShape> shapeTable() {{
  return {{
{rows}  }};
}}
// clang-format on

}}  // namespace jolo::silhouette
"""


def _solid_points(frame_name: str) -> np.ndarray:
    """The pixels of a frame without its whiskers, from the top left of its untrimmed box."""
    table = json.loads(SHEET.with_suffix(".json").read_text())
    frame = table["sheet"]["frames"][table["frameIndex"][frame_name] - 1]
    box = (frame["x"], frame["y"], frame["x"] + frame["width"], frame["y"] + frame["height"])
    alpha = Image.open(SHEET.with_suffix(".png")).getchannel("A").crop(box)
    solid = np.array(alpha.filter(ImageFilter.MinFilter(3)).filter(ImageFilter.MaxFilter(3))) > 127
    return np.argwhere(solid)[:, ::-1] + (frame["sourceX"] + 0.5, frame["sourceY"] + 0.5)


def _puppet_points(animal: str) -> np.ndarray:
    """The waiting puppet, in design units about the centre of its box."""
    drawing = ET.parse(CONTENT / "animals" / f"{animal}.svg")
    points, corners = [], []
    for part, suffix in FIRST_FRAMES.items():
        if (group := drawing.find(f".//*[@id='{part}']")) is not None:
            corner, size = np.array(group.get("data-box").split(), float).reshape(2, 2) / 2
            points.append(corner + _solid_points(animal + suffix))
            corners += [corner, corner + size]
    return np.concatenate(points) - (np.min(corners, axis=0) + np.max(corners, axis=0)) / 2


def _trace(animal: str, offset: list[float]) -> list[np.ndarray]:
    return [np.round((polygon - offset) / SHAPE_SCALE).ravel() + 0 for polygon in cover(_puppet_points(animal))]


def _braces(numbers) -> str:
    return "{" + ", ".join(f"{number:g}" for number in numbers) + "}"


def _row(animal: str, shape: dict) -> str:
    polygons = shape.get("polygons") or _trace(animal, shape["offset"])
    lines = "".join(f"          {_braces(polygon)},\n" for polygon in polygons)
    return f'      {{"{animal}", {_braces(shape["offset"])}, {{\n{lines}      }}}},\n'


def main() -> None:
    shapes = tomllib.loads((CONTENT / "silhouette/shapes.toml").read_text())
    write_if_changed(OUT, SOURCE.format(rows="".join(_row(*entry) for entry in sorted(shapes.items()))).encode())


if __name__ == "__main__":
    main()
