#include "engine/window/window.h"

#include <SDL_image.h>

#include <chrono>

#include "engine/window/desktop_input.h"
#include "engine/window/renderer.h"

namespace jolo {
namespace {

using WallClock = std::chrono::steady_clock;

// After a longer gap, such as a stopped process, the game goes on from where it was instead of racing to catch up.
constexpr Millis LONGEST_CATCH_UP = 700;
// Signals are only noticed between waits.
constexpr Millis SUSPENDED_WAIT = 250;

Millis since(WallClock::time_point moment, WallClock::time_point now = WallClock::now()) {
  return std::chrono::duration<Millis, std::milli>(now - moment).count();
}

}  // namespace

Window::Window(const WindowOptions& options) {
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  const Uint32 fullscreen = options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0;
  renderer_ = std::make_unique<Renderer>(nullptr, options.title.c_str(), options.size,
                                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | fullscreen);
  if (const Surface icon{IMG_Load(options.icon.c_str())}) SDL_SetWindowIcon(renderer_->window(), icon.get());
  SDL_StopTextInput();
}

Window::~Window() = default;

Vector Window::pixelSize() const {
  return renderer_->outputSize();
}

void Window::run(Engine& engine) {
  DesktopInput input(engine, *renderer_);
  auto advanced = WallClock::now();
  long shownFrame = -1;

  while (!engine.exitRequested()) {
    const Millis wait = engine.isSuspended() ? SUSPENDED_WAIT : engine.timeToNextEvent() - since(advanced);
    SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(std::max(wait, 0.0))));

    const auto now = WallClock::now();
    engine.advance(std::min(since(std::exchange(advanced, now), now), LONGEST_CATCH_UP));

    for (SDL_Event event; SDL_PollEvent(&event);) {
      if (event.type == SDL_QUIT) engine.requestExit();
      if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) shown_ = {};
      input.handle(event);
    }
    // While the clock is held for pictures, every turn of the loop puts a few more of them on the card.
    if (std::exchange(shownFrame, engine.frameCount()) != engine.frameCount() || engine.isHeld()) show(engine);
  }
  engine.send(SystemEvent::Exit);
}

bool Window::show(Engine& engine) {
  const Display& display = engine.display;
  DrawList next;
  display.draw(next, pixelSize());
  const bool changed = next != shown_;
  // First, so that the textures which only the last picture held are freed before new ones come.
  if (changed) shown_ = std::move(next);
  renderer_->uploadAhead(engine.textures);
  if (!changed) return false;
  renderer_->prepare(shown_, display, pixelSize());
  renderer_->draw(shown_);
  renderer_->present();
  return true;
}

}  // namespace jolo
