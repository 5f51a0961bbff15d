#include "games/voice/curtains.h"

#include <array>

#include "config/layout.h"
#include "games/voice/sliding_set.h"
#include "services/flow/manager.h"
#include "services/graphics/sprite_factory.h"
#include "services/services.h"

namespace jolo::voice_game {
namespace {

constexpr int STEPS = 5;
constexpr Millis DRAW_TIME = 500;
// Of the left curtain at each step. Its frames are of different widths, so each has a place of its own.
constexpr std::array<float, STEPS> OPENING_X{115, 80, 60, 80, 150};
constexpr float BASE_LIGHT = 70.F / 256;
constexpr float LIGHT_PER_STEP = 30.F / 256;

struct Hang {
  float yScale;
  float rise;  // of the middle, from the bottom of the screen
};

Hang hangFor(const Layout& system) {
  if (system.isPad) return {1.8F * system.spriteScale, 235};
  if (system.thinness < 1) return {1.5F * system.thinness, 185};
  return {1.6F, 225};
}

std::vector<Sequence> sequences() {
  return {{.name = "wait"},
          {.name = "open", .start = 1, .count = STEPS, .time = DRAW_TIME, .loopCount = 1},
          {.name = "close", .start = STEPS, .count = STEPS, .time = DRAW_TIME, .loopCount = 1}};
}

}  // namespace

Curtains::Curtains(Services& app) : app_(app), left_(addCurtain()), right_(addCurtain()) {
  left_.setVisible(false);
  right_.mirror();
  touch.connect(*this, [](const TouchEvent&) { return true; });
  followFrame();
}

// Closing starts from wide open, so a pair that is already closed is left alone.
void Curtains::close() {
  if (left_.sequence() == "open") play("close");
}

int Curtains::getCurrentFrame() const {
  return left_.sequence() == "close" ? STEPS + 1 - left_.frame() : left_.frame();
}

float Curtains::brightness() const {
  return BASE_LIGHT + LIGHT_PER_STEP * static_cast<float>(getCurrentFrame());
}

// The game's frame event comes before the sprites move on; a place taken then would be a frame late, and flicker.
void Curtains::advance(Millis elapsed) {
  if (app_.controller.paused()) return;
  Group::advance(elapsed);
  followFrame();
}

Sprite& Curtains::addCurtain() {
  const Hang hang = hangFor(app_.system);
  auto& curtain = add(app_.sprites.create({.name = "curtains01", .sheet = VOICE_SHEET, .sequenceData = sequences()}),
                      {0, app_.system.height - hang.rise});
  curtain.setScale({1, hang.yScale});
  return curtain;
}

void Curtains::play(std::string_view sequence) {
  left_.play(sequence);
  right_.play(sequence);
  followFrame();
}

void Curtains::followFrame() {
  const float x = OPENING_X.at(static_cast<size_t>(getCurrentFrame() - 1));
  left_.setX(x);
  right_.setX(SET_WIDTH - x);
  setFillColor(Color::gray(brightness()));
}

}  // namespace jolo::voice_game
