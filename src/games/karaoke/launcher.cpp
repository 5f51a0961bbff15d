/*
 * Turns a picture's name and options into a SpawnSpec that starts under the bottom edge with an
 * upward impulse, which is a negative y. Both kinds of launch draw their spread from upTo() and
 * their turning from spin(), and both advance the shared turn that decides the corner of the next
 * throw.
 */
#include "games/karaoke/launcher.h"

#include "base/random.h"
#include "config/layout.h"

namespace jolo::karaoke {
namespace {

constexpr float LIFT = 70;
constexpr float LIFT_STEP = 10;  // by which a random force differs
constexpr int MOST_SPIN = 3;

// A throw starts up to CORNER_WIDTH left of one of these.
constexpr float LEFT_CORNER = 80;
constexpr float RIGHT_CORNER = 500;
constexpr int CORNER_WIDTH = 100;
constexpr float THROW_DEPTH = 50;  // below the screen
constexpr float LEAST_PUSH = 10;   // towards the middle
constexpr int EXTRA_PUSH = 20;

constexpr float SPOUT_DEPTH = 100;
constexpr int EXTRA_DEPTH = 30;

}  // namespace

SpawnSpec Launcher::aimThrow(const std::string& name, const ThrowOptions& options) {
  const bool fromLeft = takeTurn();
  // upTo() gives 1 to its limit, so a throw from the left starts at x from -20 to 79 and one from
  // the right at 400 to 499. The push, 11 to 30, then points inwards.
  const float x = (fromLeft ? LEFT_CORNER : RIGHT_CORNER) - upTo(CORNER_WIDTH);
  const float push = LEAST_PUSH + upTo(EXTRA_PUSH);
  float lift = options.randomForce && random_.coinToss() ? LIFT - LIFT_STEP : LIFT;
  if (system_.isPhone5) lift *= system_.thinness;

  // With flip set, a throw from the right is mirrored and one from the left has its spin and
  // rotation negated instead. Without flip, both sides turn the same way.
  const float turn = options.flip && fromLeft ? -1 : 1;
  return {.name = name,
          .position = {x, system_.height + THROW_DEPTH},
          .impulse = {fromLeft ? push : -push, -lift},
          .impulseOffset = spin(options) * turn,
          .scale = options.scale,
          .flip = options.flip && !fromLeft,
          .rotation = options.rotation ? std::optional(*options.rotation * turn) : std::nullopt,
          .points = options.points};
}

SpawnSpec Launcher::aimSpout(const std::string& name, const ThrowOptions& options) {
  takeTurn();
  return {.name = name,
          .position = {upTo(static_cast<int>(system_.width)), system_.height + SPOUT_DEPTH + upTo(EXTRA_DEPTH)},
          .impulse = {0, -LIFT - (options.randomForce ? LIFT_STEP * random_() : 0)},
          .impulseOffset = spin(options),
          .points = options.points};
}

float Launcher::spin(const ThrowOptions& options) {
  // Tests whether an offset was given, not its value, so an explicit 0 means no offset, while
  // leaving it out gives a random 1 to 3.
  return options.impulseOffset ? *options.impulseOffset : upTo(MOST_SPIN);
}

float Launcher::upTo(int most) {
  return static_cast<float>(random_(most));
}

}  // namespace jolo::karaoke
