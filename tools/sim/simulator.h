// Runs the app headless on the virtual clock, as any edition on any device. Scripts and tests both drive it.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "app/setup.h"
#include "engine/device/temp_dir.h"
#include "engine/engine.h"

namespace jolo {

class Camera;

struct SimEvent : JournalEntry {
  Millis time;
};

class Simulator : public Owner {
 public:
  // Without directories the platform gets the shipped resources and temporary documents.
  explicit Simulator(Platform platform = {}, const AppOptions& options = {});
  // Sends the exit event, unless `exit` has.
  ~Simulator();

  Engine& engine() { return engine_; }
  Services& app() { return app_->services(); }
  Millis now() const { return engine_.now(); }
  const std::string& scene();

  void wait(Millis time) { engine_.advance(time); }
  // Positions are pixels of the screen held in landscape.
  void down(int id, Vector pixel) { engine_.touch(TouchPhase::Began, id, pixel); }
  void move(int id, Vector pixel) { engine_.touch(TouchPhase::Moved, id, pixel); }
  void up(int id, Vector pixel) { engine_.touch(TouchPhase::Ended, id, pixel); }
  void cancel(int id) { engine_.touch(TouchPhase::Cancelled, id); }
  void back();
  void suspend() { engine_.send(SystemEvent::Suspend); }
  void resume() { engine_.send(SystemEvent::Resume); }
  void lowMemory() { engine_.send(SystemEvent::MemoryWarning); }
  // False when no open alert has that button.
  bool pressAlert(int button);
  void changeScene(std::string_view module, std::string name = {});
  void exit();

  std::vector<VisibleObject> objects() const { return engine_.display.visibleObjects(); }
  Bitmap picture();

  // All that the app has done to the outside world, oldest first.
  const std::vector<SimEvent>& events() const { return events_; }
  std::vector<SimEvent> takeEvents() { return std::exchange(events_, {}); }
  bool hadError() const { return hadError_; }

 private:
  Platform withDirectories(Platform platform);

  std::optional<TempDir> documents_;
  std::vector<SimEvent> events_;
  bool hadError_ = false;
  bool exited_ = false;
  Engine engine_;
  std::optional<App> app_;
  std::unique_ptr<Camera> camera_;
};

}  // namespace jolo
