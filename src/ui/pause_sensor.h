// A pause control in the middle of the screen that only answers a finger held on it.
#pragma once

#include "engine/display/group.h"
#include "engine/display/transitions.h"

namespace jolo {

struct Services;

class PauseSensor : public Group {
 public:
  explicit PauseSensor(Services& app);

  // Ends a hold.
  void reset() { heldSince_.reset(); }

 private:
  DisplayObject& addSymbol(const std::string& file, float alpha);
  void onTouch(const TouchEvent& event);
  void onEnterFrame();
  void collapse();

  Services& app_;
  DisplayObject& rest_;
  DisplayObject& pressed_;
  std::optional<Millis> heldSince_;
  Transition collapse_;
};

}  // namespace jolo
