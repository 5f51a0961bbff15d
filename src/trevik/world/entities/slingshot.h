// The geometry of a slingshot. A pull is the ball's offset from the start point.
#pragma once

#include "trevik/world/game_data.h"

namespace jolo::trevik {

// How far the ball follows a finger at that offset.
Vector constrainPull(Vector finger, int playerNum, const GameProps& props);

// Back through the start point; nothing for a pull that is too short to be a shot.
std::optional<Vector> launchForce(Vector pull, const BallRecord& ball, const GameProps& props);

}  // namespace jolo::trevik
