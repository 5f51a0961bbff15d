// The banner that slides a title in from the right, holds it, and slides it out to the left, all in game time.
#pragma once

#include <functional>

#include "config/colors.h"
#include "config/layout.h"
#include "engine/display/group.h"
#include "engine/time/easing.h"

namespace jolo {

struct Services;

struct TitleOptions {
  Orientation orientation = Orientation::Landscape;
  bool underlay = false;
};

struct TitleShowSpec {
  std::string title;
  std::string sound = "final_color";
  float volume = 0.6F;
  bool mute = false;
  Millis onTime = 2000;
  std::optional<float> textScale;
  Color rgb = COLORS::TEAL;
  // The banner owns these.
  std::function<void()> onWaiting;   // it has arrived
  std::function<void()> onComplete;  // it has left
};

class TitleComponent : public Group {
 public:
  explicit TitleComponent(Services& app, const TitleOptions& options = {});

  // Takes over from a banner that is still showing.
  void show(TitleShowSpec spec);
  // At once, and without calling back.
  void hide();

 private:
  void enter();
  void on();
  void exit();
  void slide(float to, Easing easing, std::function<void()> onComplete);

  Services& app_;
  Vector screen_;
  float travel_;
  TitleShowSpec spec_;
  Handle<DisplayObject> text_;
  Scope run_;
};

}  // namespace jolo
