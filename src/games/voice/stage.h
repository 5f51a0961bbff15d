// The theatre: a stage behind curtains, an audience, and the button that repeats the question.
#pragma once

#include "games/voice/sliding_set.h"

namespace jolo::voice_game {

class Crowd;
class Curtains;

enum class Reaction { Cheer, Boo };

class Stage : public SlidingSet {
 public:
  // It starts off the screen.
  explicit Stage(Services& app);

  // Loads what it shows a while before it comes in, so that no frame waits for it.
  void getReady();
  void enter();
  // `onGone` runs once it has slid out of sight, and the audience has left.
  void exit(std::function<void()> onGone = {});
  void reset();

  void revealItems();
  void concealItems();
  void audience(Reaction kind);

 private:
  void shade();

  DisplayObject* floor_;
  DisplayObject* stageFront_;
  Curtains& curtains_;
  Crowd& crowd_;
};

}  // namespace jolo::voice_game
