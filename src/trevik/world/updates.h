// What the arena's entities report to the game's controller.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace jolo::trevik {

class Ball;
class Obstacle;

struct BallFired {
  static constexpr std::string_view NAME = "ballFired";
  int playerNum;
  int numBalls = 1;
};

// The ball stays, and a slow one says so every frame, until the game takes it away.
struct BallOut {
  enum class Reason { Health, TooSlow, Dissolve };

  static constexpr std::string_view NAME = "ballOut";
  Ball& ball;
  Reason reason;
};

struct DestroyedObstacle {
  static constexpr std::string_view NAME = "destroyedObstacle";
  std::optional<std::string> ballType;  // neither, when no ball did it
  std::optional<int> playerNum;
  Obstacle& obstacle;
  float health;  // that it began with
};

}  // namespace jolo::trevik
