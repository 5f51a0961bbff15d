/*
 * Gets past the splash and the parental gate by reading the gate's text and swiping as it says.
 * passGate turns the direction from gateDirection into two equal travels for swipe. Each action
 * ends with the same settling wait, so the next look finds the screen at rest.
 */
#include "support/grown_up.h"

#include <gtest/gtest.h>

#include "services/flow/scene.h"

namespace jolo {

void GrownUp::start() {
  ASSERT_TRUE(waitUntil([this] { return scene() != "main" && scene() != SPLASH_SCENE; }));
  wait(SCREEN_SETTLES);
}

void GrownUp::press(std::string_view name) {
  tap(name);
  wait(SCREEN_SETTLES);
}

void GrownUp::goTo(std::string_view module) {
  if (scene() == "main") start();
  changeScene(module);
  wait(SCREEN_SETTLES);
}

// Down the screen is positive. With no gate open it fails the test, but still returns a direction,
// so the caller goes on.
Vector GrownUp::gateDirection() {
  if (sees("Swipe up")) return {0, -1};
  if (sees("Swipe down")) return {0, 1};
  if (sees("Swipe left")) return {-1, 0};
  EXPECT_TRUE(sees("Swipe right")) << "no gate is open";
  return {1, 0};
}

void GrownUp::swipe(const std::vector<Vector>& travels) {
  const Vector from = engine().screen.pixelSize / 2;
  for (int id = 1; id <= std::ssize(travels); ++id) down(id, from);
  for (int id = 1; const Vector travel : travels) {
    // Content units become pixels here: at a scale of 0.5, a travel of 120 is 240 pixels.
    const Vector to = from + travel / engine().screen.contentScale;
    move(id, to);
    up(id++, to);
  }
  wait(SCREEN_SETTLES);
}

void GrownUp::passGate() {
  const Vector travel = gateDirection() * 120;
  swipe({travel, travel});
}

std::vector<std::string> GrownUp::opened() const {
  std::vector<std::string> addresses;
  for (const SimEvent& event : events()) {
    if (event.type == JournalEntry::Type::Open) addresses.push_back(event.name);
  }
  return addresses;
}

}  // namespace jolo
