"""Bakes the bitmap fonts and the system font that content/art/fonts/fonts.toml lists."""

import hashlib
import io
import itertools
import json
import math
import string
import tomllib
from pathlib import Path

import numpy as np
from fontTools.fontBuilder import FontBuilder
from fontTools.pens.cu2quPen import Cu2QuPen
from fontTools.pens.ttGlyphPen import TTGlyphPen
from PIL import Image, ImageColor

from . import raster, typeface
from .paths import CACHE, CONTENT, RESOURCES, ROOT, write_if_changed
from .typeface import EM, Glyph

FOLDER = CONTENT / "fonts"
# A font's page costs memory for as long as it is on screen, so it holds little that no text needs.
ASCII = {chr(code) for code in range(32, 127)}
LATIN = ASCII | set("ñçê€…üāáǎàēéěèīíǐìōóǒòūúǔùǖǘǚǜ")
LATIN_COLUMNS = ("en", "es", "it", "fr", "de", "pt")
LANGUAGE_NAMES = "繁體中文简体日本語"
KERNED = string.ascii_letters + ".,"
APP_BASELINE = 0.35  # the app puts a text's baseline this many line heights below its origin
LINE_HEIGHT = 1.2  # ems
GUTTER = 2  # clear pixels between the glyphs of a page


def _is_in(character: str, encoding: str) -> bool:
    return bool(character.encode(encoding, "ignore"))


def _character_sets() -> dict[str, set[str]]:
    """The characters of each column of the interface texts, and of the vocabulary in both Chinese scripts."""
    sets = {column: set() for column in (*LATIN_COLUMNS, "ja", "zhhans", "zhhant")}
    for file in RESOURCES.glob("lang/strings.json"):
        for record in json.loads(file.read_text(encoding="utf-8")).values():
            for column, characters in sets.items():
                characters.update(filter(str.isprintable, record.get(column, "")))
    words = {c for file in ROOT.glob("src/config/vocab*.cpp") for c in file.read_text(encoding="utf-8") if c > "~"}
    chinese = {c for c in words if c >= "\u2e80"}
    sets["simplified"] = {c for c in chinese if _is_in(c, "gb2312") or not _is_in(c, "big5")}
    sets["traditional"] = {c for c in chinese if _is_in(c, "big5") or not _is_in(c, "gb2312")}
    sets["latin"] = LATIN.union(words - chinese, *(sets[column] for column in LATIN_COLUMNS))
    return sets


def _load_face(face: dict) -> typeface.Face:
    return typeface.load(FOLDER / face["file"], face.get("index", 0))


def _glyphs(font: dict) -> dict[str, Glyph]:
    glyphs = {}
    for character in font["characters"]:
        found = (_load_face(face).glyph(character) for face in font["faces"])
        glyphs[character] = next(filter(None, found), None)
        if not glyphs[character]:
            raise ValueError(f"{font['name']}: no face has '{character}' (U+{ord(character):04X})")
    # Digits of one width keep a running clock still.
    widest = max(glyphs[digit].advance for digit in string.digits)
    for digit in string.digits:
        glyph = glyphs[digit]
        glyphs[digit] = Glyph(glyph.transformed(1, 0, 0, 1, (widest - glyph.advance) / 2, 0).outline, widest)
    return glyphs


def _cell(glyph: Glyph, font: dict, baseline: float) -> dict:
    """The whole pixels around a painted glyph, measured from the pen, and its drawing within them."""
    if not glyph.bounds:
        return {"width": 0, "height": 0, "xoffset": 0, "yoffset": 0, "drawing": ""}
    size, shift = font["size"], font.get("shift", 0)
    x, y = -shift, baseline - shift
    reach = 1 + size * max(coat.get("grow", 0) + max(coat.get("drop", [0])) for coat in font["paint"])
    low_x, low_y, high_x, high_y = (bound * size / EM for bound in glyph.bounds)
    left, top = math.floor(x + low_x - reach), math.floor(y - high_y - reach)
    drawing = ""
    for coat in font["paint"]:
        drop_x, drop_y = (size * drop for drop in coat.get("drop", [0, 0]))
        drawing += (
            f'<path transform="translate({x + drop_x - left:g} {y + drop_y - top:g}) scale({size / EM} {-size / EM})"'
            f' fill="{coat["colour"]}" stroke="{coat["colour"]}" stroke-width="{2 * EM * coat.get("grow", 0):g}"'
            f' d="{glyph.path}"/>'
        )
    width, height = math.ceil(x + high_x + reach) - left, math.ceil(y - low_y + reach) - top
    return {"width": width, "height": height, "xoffset": left, "yoffset": top, "drawing": drawing}


def _shelve(cells: list[dict]) -> tuple[int, int]:
    """Gives each cell its place on a page, in rows from the tallest down; returns the page's size."""
    area = sum((cell["width"] + GUTTER) * (cell["height"] + GUTTER) for cell in cells)
    width = 2 ** math.ceil(math.log2(area) / 2)
    x = y = bottom = GUTTER
    for cell in sorted(cells, key=lambda cell: -cell["height"]):
        if x + cell["width"] + GUTTER > width:
            x, y = GUTTER, bottom
        cell.update(x=x, y=y)
        x += cell["width"] + GUTTER
        bottom = max(bottom, y + cell["height"] + GUTTER)
    return width, bottom


def _save_page(page: Image.Image, paint: list[dict], file: str) -> None:
    """A page holds only blends of its bottom coat and white, so a palette of 16 blends by 16 alphas is enough."""
    bottom = np.array(ImageColor.getrgb(paint[0]["colour"]))
    pixels = np.array(page, float)
    blend = np.clip((pixels[..., 2] - bottom[2]) / max(255 - bottom[2], 1), 0, 1)
    indices = 16 * np.rint(15 * blend) + np.rint(pixels[..., 3] / 17)
    palette = [(*(bottom + (255 - bottom) * (index // 16) // 15), 17 * (index % 16)) for index in range(256)]
    image = Image.fromarray(indices.astype(np.uint8), "P")
    image.putpalette(np.array(palette, np.uint8).tobytes(), "RGBA")
    data = io.BytesIO()
    image.save(data, "PNG", compress_level=9)
    write_if_changed(RESOURCES / "fonts" / file, data.getvalue())


def _bake_bitmap(font: dict) -> None:
    name, size = font["name"], font["size"]
    line_height, base = round(size * LINE_HEIGHT), size
    baseline = base + size * font.get("middle", 0.33) - line_height * APP_BASELINE
    glyphs = _glyphs(font)
    cells = {character: _cell(glyph, font, baseline) for character, glyph in glyphs.items()}
    width, height = _shelve(list(cells.values()))

    drawings = "".join(f'<g transform="translate({c["x"]} {c["y"]})">{c["drawing"]}</g>' for c in cells.values())
    for scale, suffix in [(1, ""), (2, "@2x")] if font.get("dense") else [(1, "")]:
        document = (
            f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {width} {height}" width="{width * scale}"'
            f' height="{height * scale}" stroke-linejoin="round">{drawings}</svg>'
        )
        _save_page(raster.render(document), font["paint"], f"{name}{suffix}.png")

    lines = [
        f'info face="{font["faces"][-1]["name"]}" size={size}',
        f"common lineHeight={line_height} base={base} scaleW={width} scaleH={height} pages=1",
        f'page id=0 file="{name}.png"',
        f"chars count={len(cells)}",
    ]
    for character, cell in cells.items():
        fields = " ".join(f"{key}={cell[key]}" for key in ("x", "y", "width", "height", "xoffset", "yoffset"))
        advance = round(size * (glyphs[character].advance / EM + font.get("tracking", 0)))
        lines.append(f"char id={ord(character)} {fields} xadvance={advance}")
    # The app kerns across blanks too, so a capital, which begins a word, is never the second of a pair.
    for first, second in itertools.product(KERNED, KERNED):
        if not second.isupper() and (amount := int(_load_face(font["faces"][0]).kerning(first, second) * size / EM)):
            lines.append(f"kerning first={ord(first)} second={ord(second)} amount={amount}")
    write_if_changed(RESOURCES / "fonts" / f"{name}.fnt", "\n".join([*lines, ""]).encode())


def _bake_system(font: dict) -> None:
    """One TrueType file with the Latin letters of the first face and the rest from the second."""
    outlines, metrics, names = {".notdef": TTGlyphPen(None).glyph()}, {".notdef": (EM // 2, 0)}, {}
    for character, glyph in _glyphs(font).items():
        name = names[ord(character)] = f"uni{ord(character):04X}"
        pen = TTGlyphPen(None)
        glyph.outline.replay(Cu2QuPen(pen, max_err=1))
        outlines[name] = pen.glyph()
        outlines[name].recalcBounds(None)
        metrics[name] = (round(glyph.advance), outlines[name].xMin)
    ascent, descent = 960, 260
    builder = FontBuilder(EM, isTTF=True)
    builder.updateHead(created=0, modified=0)  # the same sources give the same bytes
    builder.font.recalcTimestamp = False
    builder.setupGlyphOrder(list(outlines))
    builder.setupCharacterMap(names)
    builder.setupGlyf(outlines)
    builder.setupHorizontalMetrics(metrics)
    builder.setupHorizontalHeader(ascent=ascent, descent=-descent)
    builder.setupNameTable({"familyName": "Jolo Text", "styleName": font["style"], "licenseDescription": "SIL OFL 1.1"})
    builder.setupOS2(sTypoAscender=ascent, sTypoDescender=-descent, usWinAscent=ascent, usWinDescent=descent, fsType=0)
    builder.setupPost(keepGlyphNames=False)
    data = io.BytesIO()
    builder.save(data)
    write_if_changed(RESOURCES / "fonts" / f"{font['name']}.ttf", data.getvalue())


def _fingerprint(font: dict) -> bytes:
    """Changes with the font's description and characters, with this tool, and with what lies in resources/."""
    files = [Path(__file__), Path(typeface.__file__), *sorted(FOLDER.glob("*.woff"))]
    files += sorted(RESOURCES.glob(f"fonts/{font['name']}[.@]*"))
    return hashlib.sha256(repr(font).encode() + b"".join(file.read_bytes() for file in files)).digest()


def bake(wanted) -> None:
    """Bakes every font whose path under resources/ passes `wanted`."""
    manifest = tomllib.loads((FOLDER / "fonts.toml").read_text(encoding="utf-8"))
    sets = _character_sets()
    everything = set(LANGUAGE_NAMES).union(*sets.values())
    for kind, bake_font in (("bitmap", _bake_bitmap), ("system", _bake_system)):
        for name, entry in manifest[kind].items():
            characters = ASCII.union(*(sets[text] for text in entry.get("texts", ["latin"])))
            font = entry | {
                "name": name,
                "faces": [manifest["face"][face] for face in entry["faces"]],
                "paint": manifest["paint"][entry.get("paint", "plain")],
                "characters": sorted(everything if kind == "system" else characters),
            }
            stamp = CACHE / "stamps" / "fonts" / f"{name}.stamp"
            if wanted(f"fonts/{name}") and not (stamp.exists() and stamp.read_bytes() == _fingerprint(font)):
                bake_font(font)
                write_if_changed(stamp, _fingerprint(font))
                print(f"baked fonts/{name}")
