#include "trevik/world/entities/slingshot.h"

#include <algorithm>

#include "trevik/world/heading.h"

namespace jolo::trevik {
namespace {

constexpr float MARGIN = 0.1F;  // radians off the vertical, so that a shot always gets somewhere

// Player 1 shoots to the right and the others to the left.
float constrainHeading(float heading, int playerNum) {
  if (playerNum == 1) return constrain(heading, MARGIN, pi - MARGIN);
  return heading <= pi / 2 ? std::min(heading, -MARGIN) : std::max(heading, pi + MARGIN);
}

}  // namespace

Vector constrainPull(Vector finger, int playerNum, const GameProps& props) {
  const float heading = getAngleTo(finger, {});
  const float distance = std::min(finger.getLength(), props.maxLaunchDistance);
  return -towards(props.constrainLaunch ? constrainHeading(heading, playerNum) : heading) * distance;
}

std::optional<Vector> launchForce(Vector pull, const BallRecord& ball, const GameProps& props) {
  const float distance = pull.getLength();
  if (distance < props.minLaunchDistance) return std::nullopt;
  const float strength =
      std::max(ball.minForce, normalize(distance, 0, props.maxLaunchDistance, Clamp::No) * ball.maxForce);
  return towards(getAngleTo(pull, {})) * strength;
}

}  // namespace jolo::trevik
