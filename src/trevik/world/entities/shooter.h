// What the launcher and the flinger share: holding a player's next ball, following one finger, and the shot's report.
#pragma once

#include "trevik/core/receiver.h"
#include "trevik/world/entities/ball.h"

namespace jolo::trevik {

struct LauncherOptions {
  // Only player 1 has a choice, and a flinger has no centre.
  enum class Place { Usual, Center, Top };

  int playerNum = 1;
  bool noMinSpeed = false;
  Place launcher = Place::Usual;
};

class Shooter : public Entity, public Receiver {
 public:
  // Replaces the ball that is held.
  void newBall();
  // Null between a shot and the next ball.
  Ball* ball() const;

  virtual void handleFired() = 0;
  // Lets go of the finger.
  void handleDropped();
  // Replaces the held ball with three that fan out round the force.
  void splitTriple(Vector force);

 protected:
  static constexpr Color GUIDE_COLOR{0, 0.5F, 0.5F};

  Shooter(std::string_view name, const LauncherOptions& options) : options_(options), name_(name) {}

  virtual Vector start() const = 0;
  // Only while a ball is held. The point is in the play area's coordinates.
  virtual void onTouch(const TouchEvent& event, Vector point) = 0;

  void handleAdded() override;
  void handleRemoved() override;

  bool isFocus() const { return finger_.has_value(); }
  void takeFocus(const TouchEvent& event);
  // `send` gets each ball of the shot, and `aim` turned by that ball's share of the spread.
  using Send = void (*)(Ball&, Vector aim);
  void shoot(Vector aim, Send send);
  static void push(Ball& ball, Vector force) { ball.launch(force); }

  const LauncherOptions options_;

 private:
  bool handleTouch(const TouchEvent& event);
  Ball& createBall(const std::string& type, Vector position);
  void split(Vector aim, Send send);

  std::string_view name_;
  Handle<Ball> ball_;
  std::optional<int> finger_;
};

}  // namespace jolo::trevik
