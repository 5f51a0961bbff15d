"""Poses an SVG source and flattens it into one self-contained document."""

import copy
import functools
import re
import xml.etree.ElementTree as ET
from pathlib import Path

SVG = "{http://www.w3.org/2000/svg}"
XLINK_HREF = "{http://www.w3.org/1999/xlink}href"
MOVES = {"x": 0, "y": 0, "rotate": 0, "scale": 1, "scale_x": 1, "scale_y": 1}
ET.register_namespace("", SVG[1:-1])


@functools.cache
def _parse(path: Path) -> ET.Element:
    try:
        root = ET.parse(path).getroot()
    except ET.ParseError as error:
        raise ValueError(f"{path}: {error}") from error
    for element in root.iter():
        if XLINK_HREF in element.attrib:
            element.set("href", element.attrib.pop(XLINK_HREF))
    return root


def _find(root: ET.Element, name: str) -> ET.Element:
    found = root.find(f".//*[@id='{name}']")
    if found is None:
        raise ValueError(f"no element has the id '{name}'")
    return found


def _select_states(parent: ET.Element, states: set[str]) -> None:
    for child in list(parent):
        when = set(child.get("data-when", "").split())
        if (when and not when & states) or states & set(child.get("data-unless", "").split()):
            parent.remove(child)
            continue
        if when:
            child.attrib.pop("display", None)
        _select_states(child, states)


def _isolate(parent: ET.Element, keep: list[ET.Element]) -> None:
    """Drops all but `keep`, the definitions, and the groups that they inherit from."""
    for child in list(parent):
        if child in keep:
            child.attrib.pop("display", None)
        elif child.tag in (SVG + "defs", SVG + "style"):
            continue
        elif any(inner in keep for inner in child.iter()):
            if "data-layout" in child.attrib:
                child.attrib.pop("transform", None)
            _isolate(child, keep)
        else:
            parent.remove(child)


def _prefix_ids(root: ET.Element, prefix: str) -> None:
    for element in root.iter():
        for key, value in element.items():
            if key == "id":
                element.set(key, prefix + value)
            elif key == "href" and value.startswith("#"):
                element.set(key, "#" + prefix + value[1:])
            else:
                element.set(key, value.replace("url(#", "url(#" + prefix))


def _embed(use: ET.Element, folder: Path, states: set[str], prefix: str) -> None:
    """Turns a <use> of another file into a group that holds a copy of it."""
    file, _, name = use.attrib.pop("href").partition("#")
    own_states = set(use.get("data-state", "").split())
    source = _load((folder / file).resolve(), own_states or states, [name] if name else [])
    _prefix_ids(source, prefix)
    for key in ("viewBox", "width", "height"):
        source.attrib.pop(key, None)
    source.tag = use.tag = SVG + "g"
    source.set("transform", f"translate({use.attrib.pop('x', 0)} {use.attrib.pop('y', 0)})")
    use.append(source)


def _load(path: Path, states: set[str], only: list[str]) -> ET.Element:
    root = copy.deepcopy(_parse(path))
    _select_states(root, states)
    if only:
        _isolate(root, [_find(root, name) for name in only])
    for number, use in enumerate(list(root.iter(SVG + "use"))):
        if not use.get("href").startswith("#"):
            _embed(use, path.parent, states, f"u{number}-")
    return root


def _change(element: ET.Element, change: dict) -> None:
    if change.keys() & MOVES.keys():
        move = MOVES | change
        x, y = map(float, element.get("data-pivot", "0 0").split())
        element.set(
            "transform",
            f"{element.get('transform', '')} translate({x + move['x']:g} {y + move['y']:g})"
            f" rotate({move['rotate']:g})"
            f" scale({move['scale'] * move['scale_x']:g} {move['scale'] * move['scale_y']:g})"
            f" translate({-x:g} {-y:g})",
        )
    for key, value in change.items():
        if key == "text":
            element.text = value
        elif key not in MOVES:
            element.set(key, str(value))


def pose(path: Path, shot: dict) -> str:
    """The document for one shot of a manifest, sized in double-resolution pixels."""
    only = shot.get("only", "").split()
    root = _load(path, set(shot.get("state", "").split()), only)
    for name, change in shot.get("set", {}).items():
        targets = [e for e in root.iter() if name in (e.get("id"), *e.get("class", "").split())]
        if not targets:
            raise ValueError(f"nothing is named '{name}'")
        for element in targets:
            _change(element, change)

    box = shot.get("box") or (_find(root, only[0]).get("data-box") if only else None) or root.get("viewBox")
    if isinstance(box, str):
        box = [float(number) for number in re.split(r"[ ,]+", box)]
    width, height = shot.get("size") or (round(box[2] / 2), round(box[3] / 2))
    root.set("viewBox", " ".join(f"{number:g}" for number in box))
    root.set("width", str(2 * width))
    root.set("height", str(2 * height))
    return ET.tostring(root, encoding="unicode")
