// A ball with a letter or a character on it, which floats upward until a finger drags it.
#pragma once

#include <string>

#include "engine/display/group.h"
#include "engine/physics/body.h"

namespace jolo {
class BitmapFont;
struct Services;
}  // namespace jolo

namespace jolo::spell {

// Balls meet each other and the walls, and nothing else.
inline constexpr CollisionFilter BOARD_FILTER{.categoryBits = 2, .maskBits = 2};

struct BallDesign {
  std::string key;  // it fits the holes with the same one
  std::string text;
  BitmapFont& font;
  float scale = 1;
  Color color;
  Color glow;
  bool glazedLabel = false;  // the shine lies over the text
};

class Ball : public Group {
 public:
  Ball(Services& app, const BallDesign& design, Vector position);

  Signal<> grabbed;
  Signal<> released;

  const std::string& key() const { return key_; }
  float radius() const;
  Body& body() const { return *body_; }
  bool isHeld() const { return finger_.has_value(); }
  void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }

  // Turns the text back by as much as the ball has rolled.
  void keepUpright() { face_.setRotation(-rotation()); }

  bool correct = false;  // it lies in a hole that it fits
  bool snapped = false;  // and has clicked into it

 protected:
  void collectOwnHits(Vector localPoint, std::vector<Handle<DisplayObject>>& hits) override;

 private:
  bool onTouch(const TouchEvent& event);
  void grab(int finger);
  void drag(Vector contentPoint);
  void letGo();
  Vector ontoScreen(Vector point) const;

  Services& app_;
  std::string key_;
  Color glow_;
  Group& face_ = add<Group>();
  Body* body_ = nullptr;
  Handle<TouchJoint> joint_;
  std::optional<int> finger_;
  bool moved_ = false;
  bool touchEnabled_ = false;
};

}  // namespace jolo::spell
