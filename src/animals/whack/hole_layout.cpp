#include "animals/whack/hole_layout.h"

#include <algorithm>
#include <cmath>

#include "config/layout.h"

namespace jolo::whack {
namespace {

constexpr Vector HOLE_SPACING{160, 95};
constexpr float HOLE_DROP = HOLE_SIZE.y * 0.4F;  // the opening is near the top of the picture
// How far a hole may move so that an animal shows its face, and in what steps.
constexpr float FARTHEST_DOWN = 60;
constexpr float FARTHEST_IN = 60;
constexpr float MOVE_STEP = 2;

// How many steps from the middle the one at `index` of `count` stands.
float fromMiddle(int index, int count) {
  return static_cast<float>(index) - static_cast<float>(count - 1) / 2;
}

bool showsEveryFace(Vector hole, const Rect& openSky, const std::vector<PopupFigure>& figures) {
  return std::ranges::all_of(figures,
                             [&](const PopupFigure& figure) { return figure.showsFace(hole, lipOf(hole), openSky); });
}

// A hole in a top corner, beside the pause button or the score, would let a tall animal show only its ears: it moves
// down or in from the edge, as little as lets every animal show its face.
Vector clearOfHud(Vector centre, float middle, const Rect& openSky, const std::vector<PopupFigure>& figures) {
  if (showsEveryFace(centre, openSky, figures)) return centre;
  const float inward = centre.x < middle ? 1 : -1;
  Vector best = centre + Vector(0, FARTHEST_DOWN);
  float bestMove = INFINITY;
  for (float down = 0; down <= FARTHEST_DOWN; down += MOVE_STEP) {
    for (float in = 0; in <= FARTHEST_IN; in += MOVE_STEP) {
      const Vector place = centre + Vector(in * inward, down);
      const float move = in * in + down * down;
      if (move < bestMove && showsEveryFace(place, openSky, figures)) {
        best = place;
        bestMove = move;
      }
    }
  }
  return best;
}

// Two animals of a kind, one behind the other, may both be named: the one in front stands low enough to let the one
// behind peek past it, where the HUD keeps both at one height.
float lowEnoughToPeekPast(Vector front, Vector behind, const Rect& openSky, const std::vector<PopupFigure>& figures) {
  if (std::abs(front.x - behind.x) >= HOLE_SIZE.x) return front.y;
  const auto letsPeek = [&](float y) {
    return std::ranges::all_of(figures, [&](const PopupFigure& figure) {
      return figure.peeksPast(behind, {front.x, y}, openSky);
    });
  };
  float y = front.y;
  while (y < front.y + FARTHEST_DOWN && !letsPeek(y)) y += MOVE_STEP;
  return y;
}

}  // namespace

std::vector<std::vector<Vector>> layHoles(const Layout& system, const std::vector<int>& holesPerRow,
                                          const Rect& openSky, const std::vector<PopupFigure>& figures) {
  const Vector spacing = HOLE_SPACING.scaledBy({1, system.isPad ? 1 : system.thinness});
  const auto rows = static_cast<int>(holesPerRow.size());
  std::vector<std::vector<Vector>> centres;
  for (int row = rows - 1; row >= 0; --row) {
    const int count = holesPerRow[static_cast<size_t>(row)];
    auto& line = centres.emplace_back();
    for (int column = 0; column < count; ++column) {
      const Vector place = system.centre() + spacing.scaledBy({fromMiddle(column, count), -fromMiddle(row, rows)}) +
                           Vector(0, HOLE_DROP);
      line.push_back(clearOfHud(place, system.width / 2, openSky, figures));
    }
  }
  for (size_t row = 1; row < centres.size(); ++row) {
    for (Vector& front : centres[row]) {
      for (const Vector behind : centres[row - 1]) front.y = lowEnoughToPeekPast(front, behind, openSky, figures);
    }
  }
  return centres;
}

}  // namespace jolo::whack
