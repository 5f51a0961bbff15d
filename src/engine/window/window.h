// The desktop window, which runs an engine on the wall clock.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/display/draw_list.h"
#include "engine/engine.h"

namespace jolo {

class Renderer;

struct WindowOptions {
  std::string title;
  std::filesystem::path icon;
  Vector size{960, 640};
  bool fullscreen = false;
};

class Window {
 public:
  // Throws std::runtime_error when there is no display.
  explicit Window(const WindowOptions& options);
  ~Window();

  Vector pixelSize() const;

  // Until the window is closed or the process is told to end; then sends the exit event.
  void run(Engine& engine);
  // Draws the engine's display, unless it looks as it did last time. Says whether it drew.
  bool show(Engine& engine);

 private:
  std::unique_ptr<Renderer> renderer_;
  DrawList shown_;
};

}  // namespace jolo
