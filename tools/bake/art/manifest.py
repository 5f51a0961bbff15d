"""Reads the bake.toml manifests into the pictures and sheets that they ask for."""

import itertools
import tomllib
from dataclasses import dataclass, field
from pathlib import Path

from . import rig


@dataclass
class Frame:
    name: str
    document: str
    trim: bool = False


@dataclass
class Target:
    """One picture or one sheet; `out` is its path under resources/, without an ending."""

    out: str
    frames: list[Frame] = field(repr=False)
    options: dict
    is_sheet: bool = False


def _fill(value, variables: dict):
    """Replaces {variable} everywhere; a text that is just one variable takes its type."""
    if isinstance(value, dict):
        return {_fill(key, variables): _fill(item, variables) for key, item in value.items()}
    if isinstance(value, list):
        return [_fill(item, variables) for item in value]
    if isinstance(value, str):
        for name, item in variables.items():
            if value == "{" + name + "}":
                return item
            value = value.replace("{" + name + "}", str(item))
    return value


def _repeat(entry: dict):
    """One entry for every combination of the lists in its `each`."""
    lists = [
        [item if isinstance(item, dict) else {name: item} for item in items]
        for name, items in entry.get("each", {}).items()
    ]
    for combination in itertools.product(*lists):
        yield _fill(entry, {name: item for row in combination for name, item in row.items()})


def _at(keys, index: int, count: int):
    """A list spread over a run: numbers are interpolated, anything else steps."""
    if isinstance(keys, dict):
        return {name: _at(item, index, count) for name, item in keys.items()}
    if not isinstance(keys, list):
        return keys
    if isinstance(keys[0], str) or count == 1:
        return keys[index * len(keys) // count]
    low, rest = divmod(index * (len(keys) - 1), count - 1)
    high = min(low + 1, len(keys) - 1)
    return round(keys[low] + (keys[high] - keys[low]) * rest / (count - 1), 3)


def _frames(folder: Path, entry: dict):
    shots = []
    for clip in entry.get("clips", [{}]):
        shot = entry | clip
        count = shot.get("count", 1)
        for index in range(count):
            shots.append(shot | {key: _at(shot[key], index, count) for key in ("state", "set") if key in shot})
    for number, shot in enumerate(shots, entry.get("first", 1)):
        name = entry["name"] % number if "%" in entry["name"] else entry["name"]
        try:
            yield Frame(name, rig.pose(folder / shot["svg"], shot), shot.get("trim", False))
        except ValueError as error:
            raise ValueError(f"{folder / shot['svg']}, for {name}: {error}") from error


def read(path: Path, wanted):
    """The targets of one manifest whose `out` passes `wanted`."""
    manifest = tomllib.loads(path.read_text(encoding="utf-8"))
    for entry in manifest.get("picture", []):
        for picture in _repeat(entry):
            if wanted(picture["out"]):
                name = picture["out"].rpartition("/")[2]
                yield Target(picture["out"], list(_frames(path.parent, picture | {"name": name})), picture)
    for entry in manifest.get("sheet", []):
        for sheet in _repeat(entry):
            if wanted(sheet["out"]):
                defaults = {"trim": sheet.get("trim", False)}
                entries = [defaults | frame for listed in sheet["frame"] for frame in _repeat(listed)]
                frames = [frame for listed in entries for frame in _frames(path.parent, listed)]
                yield Target(sheet["out"], frames, sheet, is_sheet=True)
