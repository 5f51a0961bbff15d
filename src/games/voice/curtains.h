// The stage's pair of curtains. Nothing can be touched through them.
#pragma once

#include "engine/display/group.h"
#include "engine/display/sprite.h"

namespace jolo {
struct Services;
}

namespace jolo::voice_game {

class Curtains : public Group {
 public:
  // They start closed, and the left one hidden: it reaches past the edge of the stage.
  explicit Curtains(Services& app);

  void show() { left_.setVisible(true); }
  void open() { play("open"); }
  void close();

  // From 1, closed, to 5, open.
  int getCurrentFrame() const;
  // The light comes up as they open.
  float brightness() const;

  void advance(Millis elapsed) override;

 private:
  Sprite& addCurtain();
  void play(std::string_view sequence);
  void followFrame();

  Services& app_;
  Sprite& left_;
  Sprite& right_;
};

}  // namespace jolo::voice_game
