"""Glyph outlines and kerning of the source faces, in thousandths of an em with y upward."""

import functools
import unicodedata
from dataclasses import dataclass
from pathlib import Path

from fontTools.pens.boundsPen import BoundsPen
from fontTools.pens.recordingPen import DecomposingRecordingPen, RecordingPen
from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTFont
from PIL import ImageFont

EM = 1000
ACCENT_GAP = 55
CARON, CIRCUMFLEX = "\u030c", "\u02c6"


@dataclass
class Glyph:
    outline: RecordingPen
    advance: float

    @property
    def bounds(self) -> tuple[float, float, float, float] | None:
        pen = BoundsPen(None)
        self.outline.replay(pen)
        return pen.bounds

    @property
    def path(self) -> str:
        pen = SVGPathPen(None, ntos=lambda number: f"{number:.0f}")
        self.outline.replay(pen)
        return pen.getCommands()

    def transformed(self, *matrix: float) -> "Glyph":
        pen = RecordingPen()
        self.outline.replay(TransformPen(pen, matrix))
        return Glyph(pen, self.advance * abs(matrix[0]))


class Face:
    def __init__(self, file: Path, index: int):
        self._font = TTFont(file, fontNumber=index)
        self._names = self._font.getBestCmap()
        self._glyphs = self._font.getGlyphSet()
        self._shaper = ImageFont.truetype(str(file), EM, index)

    def glyph(self, character: str) -> Glyph | None:
        if ord(character) not in self._names:
            return self._compose(character)
        source = self._glyphs[self._names[ord(character)]]
        pen = DecomposingRecordingPen(self._glyphs)
        source.draw(pen)
        scale = EM / self._font["head"].unitsPerEm
        return Glyph(pen, source.width).transformed(scale, 0, 0, scale, 0, 0)

    def kerning(self, first: str, second: str) -> float:
        length = functools.partial(self._shaper.getlength, features=["-liga"])
        return length(first + second) - length(first) - length(second)

    def _accent(self, mark: str) -> Glyph | None:
        if mark == CARON:  # a circumflex turned over
            return self.glyph(CIRCUMFLEX).transformed(-1, 0, 0, -1, 0, 0)
        return self.glyph(mark)

    def _compose(self, character: str) -> Glyph | None:
        """Stacks accents on a Latin letter: that is how a face without them gets the pinyin vowels."""
        letter, *marks = unicodedata.normalize("NFD", character)
        accents = [self._accent(mark) for mark in marks if unicodedata.combining(mark) == 230]
        if not letter.isascii() or not marks or len(accents) < len(marks) or None in accents:
            return None
        glyph = self.glyph("ı" if letter == "i" else letter)
        for accent in accents:
            left, _, right, top = glyph.bounds
            accent_left, accent_bottom, accent_right, _ = accent.bounds
            x, y = (left + right - accent_left - accent_right) / 2, top + ACCENT_GAP - accent_bottom
            accent.transformed(1, 0, 0, 1, x, y).outline.replay(glyph.outline)
        return glyph


@functools.cache
def load(file: Path, index: int) -> Face:
    return Face(file, index)
