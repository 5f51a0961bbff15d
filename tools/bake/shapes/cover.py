"""Covers a cloud of points with a few convex polygons, as a physics body needs them."""

import numpy as np

MOST_CORNERS = 8
MOST_POLYGONS = 10
WORTHWHILE_CUT = 30  # square design units of empty ground that a cut must save
SMALLEST_PIECE = 40  # points


def _directions(count: int, turn: float) -> np.ndarray:
    angles = np.arange(count) * turn / count + 0.01  # off the pixel grid, where points would tie
    return np.stack([np.cos(angles), np.sin(angles)])


HULL_DIRECTIONS = _directions(32, 2 * np.pi)
CUT_DIRECTIONS = _directions(12, np.pi).T


def _hull(points: np.ndarray) -> np.ndarray:
    """Round the pixels, not their centres: otherwise every cut would seem to save a strip."""
    corners = points[(points @ HULL_DIRECTIONS).argmax(axis=0)] + np.sign(HULL_DIRECTIONS.T) / 2
    return corners[(corners != np.roll(corners, 1, axis=0)).any(axis=1)]


def _area(corners: np.ndarray) -> float:
    return abs(np.cross(corners, np.roll(corners, 1, axis=0)).sum()) / 2


def _simplify(corners: np.ndarray) -> np.ndarray:
    """Drops the corners that hold the least area."""
    while len(corners) > MOST_CORNERS:
        held = np.cross(np.roll(corners, 1, axis=0) - corners, np.roll(corners, -1, axis=0) - corners)
        corners = np.delete(corners, abs(held).argmin(), axis=0)
    return corners


def _best_cut(points: np.ndarray) -> tuple[float, list[np.ndarray]]:
    """The straight cut whose halves have the tightest hulls, and the area that it saves."""
    whole = _area(_hull(points))
    best = (0, [points])
    for direction in CUT_DIRECTIONS:
        along = points @ direction
        for place in np.linspace(along.min(), along.max(), 16)[1:-1]:
            halves = [points[along < place], points[along >= place]]
            if min(map(len, halves)) < SMALLEST_PIECE:
                continue
            saved = whole - sum(_area(_hull(half)) for half in halves)
            if saved > best[0]:
                best = (saved, halves)
    return best


def cover(points: np.ndarray) -> list[np.ndarray]:
    pieces = [(*_best_cut(points), points)]
    while len(pieces) < MOST_POLYGONS and pieces[-1][0] >= WORTHWHILE_CUT:
        _, halves, _ = pieces.pop()
        pieces += [(*_best_cut(half), half) for half in halves]
        pieces.sort(key=lambda piece: piece[0])
    return [_simplify(_hull(piece)) for _, _, piece in pieces]
