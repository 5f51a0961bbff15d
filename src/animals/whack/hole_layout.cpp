#include "animals/whack/hole_layout.h"

#include <algorithm>
#include <cmath>

#include "config/layout.h"

namespace jolo::whack {
namespace {

constexpr Vector HOLE_SPACING{160, 95};
constexpr float HOLE_DROP = HOLE_SIZE.y * 0.4F;  // the opening is near the top of the picture
constexpr float MOVE_STEP = 2;

// How many steps from the middle the one at `index` of `count` stands.
float fromMiddle(int index, int count) {
  return static_cast<float>(index) - static_cast<float>(count - 1) / 2;
}

// What a place costs, worst first: the animals that cannot show their face there, the twins behind that cannot peek
// past, the rims round it that its pictures cover or that cover it, and how far it lies from the hole's own place.
struct Cost {
  int hiddenFaces = 0;
  int hiddenTwins = 0;
  int coveredRims = 0;
  float move = 0;

  auto operator<=>(const Cost&) const = default;
  bool isClear() const { return hiddenFaces == 0 && hiddenTwins == 0 && coveredRims == 0; }
};

// A hole that moves in from the edge comes nearer its neighbour, which then has to move too; one that moves down
// only bends its row.
constexpr float INWARD_COST = 2;

float lengthOf(Vector move) {
  return move.scaledBy({INWARD_COST, 1}).getSquareLength();
}

// The moves within a hole's reach, least first: `x` in from the edge, `y` down.
std::vector<Vector> movesInReach() {
  std::vector<Vector> moves;
  for (float down = 0; down <= FARTHEST_DOWN; down += MOVE_STEP) {
    for (float in = 0; in <= FARTHEST_IN; in += MOVE_STEP) moves.emplace_back(in, down);
  }
  std::ranges::stable_sort(moves, {}, lengthOf);
  return moves;
}

class Placer {
 public:
  Placer(const Rect& openSky, const std::vector<PopupFigure>& figures, float middle)
      : openSky_(openSky), figures_(figures), middle_(middle) {}

  // Rows from the back, so that every hole is laid after those behind it.
  Vector place(Vector own, int row) {
    const float inward = own.x < middle_ ? 1 : -1;
    Vector best = own;
    Cost least = costOf(own, row, 0);
    for (const Vector move : moves_) {
      if (least.isClear()) break;
      const Vector place = own + Vector(move.x * inward, move.y);
      const Cost cost = costOf(place, row, lengthOf(move));
      if (cost < least) {
        least = cost;
        best = place;
      }
    }
    laid_.push_back({best, row});
    return best;
  }

 private:
  struct Laid {
    Vector centre;
    int row;
  };

  Cost costOf(Vector place, int row, float move) const {
    Cost cost{.move = move};
    for (const PopupFigure& figure : figures_) cost.hiddenFaces += !figure.showsFace(place, lipOf(place), openSky_);
    for (const Laid& other : laid_) {
      const bool behind = other.row > row && std::abs(other.centre.x - place.x) < HOLE_SIZE.x;
      for (const PopupFigure& figure : figures_)
        cost.hiddenTwins += behind && !figure.peeksPast(other.centre, place, openSky_);
      cost.coveredRims += (drawnOver(place, other.centre) && coversRim(place, other.centre)) ||
                          (drawnOver(other.centre, place) && coversRim(other.centre, place));
    }
    return cost;
  }

  const Rect& openSky_;
  const std::vector<PopupFigure>& figures_;
  float middle_;
  std::vector<Vector> moves_ = movesInReach();
  std::vector<Laid> laid_;
};

}  // namespace

std::vector<std::vector<Vector>> layHoles(const Layout& system, const std::vector<int>& holesPerRow,
                                          const Rect& openSky, const std::vector<PopupFigure>& figures) {
  const Vector spacing = HOLE_SPACING.scaledBy({1, system.isPad ? 1 : system.thinness});
  const auto rows = static_cast<int>(holesPerRow.size());
  Placer placer(openSky, figures, system.width / 2);
  std::vector<std::vector<Vector>> centres;
  for (int row = rows - 1; row >= 0; --row) {
    const int count = holesPerRow[static_cast<size_t>(row)];
    auto& line = centres.emplace_back();
    for (int column = 0; column < count; ++column) {
      const Vector own = system.centre() + spacing.scaledBy({fromMiddle(column, count), -fromMiddle(row, rows)}) +
                         Vector(0, HOLE_DROP);
      line.push_back(placer.place(own, row));
    }
  }
  return centres;
}

}  // namespace jolo::whack
