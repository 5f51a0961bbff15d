/*
 * Builds the scripted flight for a comparison word, with positions worked out from the screen's
 * size. The table draws on three kinds of movement: a peek over an edge and back, a straight dart,
 * and a drift that shrinks on its way. The chosen entry then gets the word as its frame name.
 */
#include "games/karaoke/oldsongs/sea_flights.h"

#include <map>

namespace jolo::karaoke::oldsongs {
namespace {

constexpr Millis PEEK_TIME = 1000;
constexpr Millis PEEK_HOLD = 800;
constexpr float NEAR_SCALE = 1.8F;
constexpr float FAR_SCALE = 0.9F;

// The angles reached at the end of the way in and of the way out. Both legs turn the same way: 0
// to 90 to 180 for a half turn.
struct Turns {
  float in = 0;
  float out = 0;
};
constexpr Turns HALF_TURN{90, 180};
constexpr Turns FULL_TURN{180, 359};

// Comes in over the top or the bottom edge, and goes back the same way.
AnimateSpec peek(float x, float hiddenY, float shownY, Turns turns = {}, float scale = 1) {
  // The whole peek takes 1000 + 800 + 1000 = 2800 ms. It slows down as it arrives and speeds up as
  // it leaves.
  return {.p1 = {x, hiddenY},
          .s1 = scale,
          .p2 = {x, shownY},
          .s2 = scale,
          .r2 = turns.in,
          .t1 = PEEK_TIME,
          .e1 = easing::outQuad,
          .d = PEEK_HOLD,
          .p3 = Vector(x, hiddenY),
          .r3 = turns.out,
          .t2 = PEEK_TIME,
          .e2 = easing::inQuad};
}

AnimateSpec dart(Vector from, Vector to, Millis time) {
  return {.p1 = from, .p2 = to, .t1 = time};
}

AnimateSpec driftAway(Vector from, Vector to, Millis time) {
  return {.p1 = from, .s1 = NEAR_SCALE, .p2 = to, .s2 = FAR_SCALE, .t1 = time};
}

}  // namespace

AnimateSpec comparisonFlight(const std::string& word, Vector screen) {
  const auto [w, h] = screen;
  // On a screen 768 high, `high` is 192 and `low` is 480, so "big" stops at y 157 and "smaller" at
  // 525.
  const float high = h / 4;
  const float low = 5 * h / 8;
  const std::map<std::string, AnimateSpec> flights{
      {"big", peek(w / 2, -100, high - 35, HALF_TURN)},
      {"bigger", peek(w / 2, h + 200, h + 15, HALF_TURN, 1.5F)},
      {"small", peek(w / 2, -50, high - 23, FULL_TURN)},
      {"smaller", peek(w / 2, h + 50, low + 45, FULL_TURN)},
      {"fast", dart({w + 100, low}, {-100, high}, 1000)},
      {"faster", dart({w + 100, h}, {-100, h / 2}, 700)},
      {"slow", driftAway({-100, h / 2}, {w + 100, 0}, 3500)},
      {"slower", driftAway({-100, h}, {w + 100, h / 2}, 5500)},
      {"short", peek(w / 2, -50, high)},
      {"shorter", peek(w / 2, h + 50, low + 45)},
      {"long", peek(w / 2, -50, high)},
      {"longer", peek(w / 2, h + 50, low + 45)},
  };
  AnimateSpec flight = flights.at(word);
  flight.name = word;
  return flight;
}

}  // namespace jolo::karaoke::oldsongs
