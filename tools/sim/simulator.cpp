/*
 * Builds an engine with the app on it and turns calls into engine input. The engine's journal
 * feeds events_, stamped with the virtual time, and the first error entry sets hadError_ for good.
 * The exit event is sent once, whether by exit or by the destructor.
 */
#include "sim/simulator.h"

#include "app/desktop.h"
#include "config/engine_settings.h"
#include "engine/window/camera.h"
#include "services/flow/director.h"

namespace jolo {

// documents_ must stay declared before engine_, since withDirectories fills it while engine_ is
// being initialised.
Simulator::Simulator(Platform platform, const AppOptions& options)
    : engine_(engineSettings(), withDirectories(std::move(platform))) {
  engine_.journal.written.connect(*this, [this](const JournalEntry& entry) {
    events_.push_back({entry, now()});
    hadError_ = hadError_ || entry.type == JournalEntry::Type::Error;
  });
  // Made after the journal is connected, so that entries written while the app starts are kept.
  app_.emplace(engine_, options);
}

Simulator::~Simulator() {
  exit();
}

Platform Simulator::withDirectories(Platform platform) {
  if (platform.resources.empty()) platform.resources = findResources();
  if (platform.documents.empty()) platform.documents = documents_.emplace().path();
  return platform;
}

const std::string& Simulator::scene() {
  return app().director.currentScene();
}

void Simulator::back() {
  engine_.pressBack(KeyPhase::Down);
  engine_.pressBack(KeyPhase::Up);
}

bool Simulator::pressAlert(int button) {
  bool pressed = true;  // also when its handler throws
  engine_.runEvent([&] { pressed = engine_.alerts.press(button); });
  return pressed;
}

void Simulator::changeScene(std::string_view module, std::string name) {
  engine_.runEvent([&] { app().director.changeScene(module, {.name = std::move(name)}); });
}

void Simulator::exit() {
  if (std::exchange(exited_, true)) return;
  engine_.send(SystemEvent::Exit);
  engine_.audio.update();
}

Bitmap Simulator::picture() {
  // Made for the first picture, then reused.
  if (!camera_) camera_ = std::make_unique<Camera>();
  return camera_->shoot(engine_.display);
}

}  // namespace jolo
