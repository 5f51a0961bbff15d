// The balls and holes of one level: a hole draws in the balls that fit it, and holds them.
// What is written on them, and when the level is solved, is for each game to say.
#pragma once

#include <vector>

#include "animals/spell/ball.h"

namespace jolo::spell {

struct Hole {
  std::string key;
  DisplayObject& image;
  // The ball that came into it first, until that ball leaves it: a hole takes one ball.
  const Ball* holder = nullptr;
  bool correct = false;  // its holder lies in it in this frame

  bool isFilled() const { return correct && !holder->isHeld(); }
};

class Board : public Group {
 public:
  // The sparkles go into `effects`, where they outlast the board. `attraction` is the impulse at a distance of 1.
  Board(Services& app, Group& effects, float attraction);
  ~Board() override;

  // Every frame of play, when each ball and hole knows whether it is `correct`.
  Signal<> settled;

  DisplayObject& addHole(std::string key, Vector position, float scale);
  Ball& addBall(const BallDesign& design, Vector position);
  const std::vector<Hole>& holes() const { return holes_; }
  const std::vector<Ball*>& balls() const { return balls_; }

  // Play lasts from one to the other. Outside it the balls take no touches and make no sound.
  void open() { setPlaying(true); }
  void close() { setPlaying(false); }
  // The holes let go, and every ball is pushed that way.
  void scatter(Vector impulse);
  // On every ball.
  void sparkle(std::optional<float> lifespan = {});

 private:
  void setPlaying(bool playing);
  void onEnterFrame();
  void click(Ball& ball);
  void freeLeftHoles();
  void pull(Ball& ball);
  bool draws(const Hole& hole, const Ball& ball) const;
  void holdInPlace(Ball& ball);
  bool isSettled(const Ball& ball) const;
  bool overlapsLooseBall(const Ball& ball) const;
  void creak();
  void onReleased(Ball& ball);
  void sparkleAt(Vector position, std::optional<float> lifespan = {});

  Services& app_;
  Group& effects_;
  float attraction_;
  std::vector<Hole> holes_;
  std::vector<Ball*> balls_;
  bool playing_ = false;
  bool scattered_ = false;
};

}  // namespace jolo::spell
