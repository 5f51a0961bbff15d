// A test player that can read, and so gets through the parental gate.
#pragma once

#include "support/child.h"

namespace jolo {

class GrownUp : public Child {
 public:
  static constexpr Millis SCREEN_SETTLES = 500;

  using Child::Child;

  // Waits for the splash to pass.
  void start();
  // Taps, and waits for whatever fades or slides in.
  void press(std::string_view name);
  void goTo(std::string_view module);

  bool seesGate() { return sees("parent_panel"); }
  // The direction that the open gate names in English, with length 1.
  Vector gateDirection();
  // One finger for each travel, in content units. All come down before the first lifts.
  void swipe(const std::vector<Vector>& travels);
  void passGate();

  // Every address handed to the system so far.
  std::vector<std::string> opened() const;
};

}  // namespace jolo
