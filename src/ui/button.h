// The standard image button. A press fires at once; a release only when the finger is lifted inside it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/group.h"

namespace jolo {

class Button;
struct Services;

struct ButtonEvent {
  enum class Phase { Press, Release };

  Phase phase;
  Button& target;
  Vector position;  // from the button's top left corner on the screen
};

struct ButtonText {
  std::string text;  // in the bold system font
  float size = 20;
  Color color;
  float offset = 0;  // downward
  bool emboss = false;
};

struct ButtonOptions {
  std::string images;  // the stem of the pair: "_off.png" shows at rest, "_on.png" while pressed
  Vector size{40, 40};
  Vector position;
  std::string id;
  float overAlpha = 1;
  float overScale = 1;
  ButtonText label;
  // The button owns these. `onEvent` stands in for the other two.
  std::function<void()> onPress;
  std::function<void()> onRelease;
  std::function<void(const ButtonEvent&)> onEvent;
};

class Button : public Group {
 public:
  Button(Services& app, const ButtonOptions& options);
  // With looks of the caller's own; the pressed one may be null.
  Button(Services& app, std::unique_ptr<DisplayObject> rest, std::unique_ptr<DisplayObject> pressed,
         ButtonOptions options);

  // An inactive button still takes its touches, and does nothing with them.
  bool isActive = true;

  const std::string& id() const { return options_.id; }
  void setText(std::string text);

 private:
  void onTouch(const TouchEvent& event);
  void fire(ButtonEvent::Phase phase, const TouchEvent& event);
  void showPressed(bool pressed);
  void addTextLayer(Vector offset, Color color);

  Services& app_;
  ButtonOptions options_;
  DisplayObject& rest_;
  DisplayObject* pressed_;
  Group& text_ = add<Group>();
  std::optional<int> heldBy_;
};

}  // namespace jolo
