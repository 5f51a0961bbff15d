/*
 * Routes SDL's window, finger, mouse and key events to the engine. Fingers and mouse both end in
 * touch, which takes a point as a share of the window and carries it through output pixels and
 * content units to the screen's pixels.
 */
#include "engine/window/desktop_input.h"

#include "engine/window/renderer.h"

namespace jolo {
namespace {

constexpr int MOUSE_FINGER = 0;
constexpr int SHIFT_FINGER = 1;
constexpr Vector SHIFT_FINGER_OFFSET{24, 0};

}  // namespace

void DesktopInput::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_WINDOWEVENT: onWindow(event.window); break;
    case SDL_FINGERDOWN: onFinger(TouchPhase::Began, event.tfinger); break;
    case SDL_FINGERMOTION: onFinger(TouchPhase::Moved, event.tfinger); break;
    case SDL_FINGERUP: onFinger(TouchPhase::Ended, event.tfinger); break;
    case SDL_MOUSEMOTION: onMouse(TouchPhase::Moved, {event.motion.x, event.motion.y}); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) break;
      onMouse(event.button.state == SDL_PRESSED ? TouchPhase::Began : TouchPhase::Ended,
              {event.button.x, event.button.y});
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // Escape plays the back key. Holding it repeats the event, and only the first press counts.
      if (event.key.keysym.sym != SDLK_ESCAPE || event.key.repeat) break;
      engine_.pressBack(event.key.state == SDL_PRESSED ? KeyPhase::Down : KeyPhase::Up);
      break;
    case SDL_APP_LOWMEMORY: engine_.send(SystemEvent::MemoryWarning); break;
    default: break;
  }
}

void DesktopInput::onWindow(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED: engine_.send(SystemEvent::Suspend); break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_FOCUS_GAINED: engine_.send(SystemEvent::Resume); break;
    default: break;
  }
}

void DesktopInput::onFinger(TouchPhase phase, const SDL_TouchFingerEvent& event) {
  // A touchpad's fingers steer the pointer; they are not on the picture.
  if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
  // A finger keeps its number from touching down to lifting. Numbers are not used again: after 2
  // has lifted, the next finger is 3.
  const auto [finger, isNew] = fingerIDs_.try_emplace({event.touchId, event.fingerId}, nextFingerID_);
  if (isNew) ++nextFingerID_;
  touch(phase, finger->second, {event.x, event.y});
  if (phase == TouchPhase::Ended) fingerIDs_.erase(finger);
}

// With Shift the mouse is two fingers side by side, which the parental gate asks for.
void DesktopInput::onMouse(TouchPhase phase, Vector point) {
  // Shift is read only at the press, so letting go of it during a drag does not leave the second
  // finger down.
  if (phase == TouchPhase::Began) twoFingered_ = (SDL_GetModState() & KMOD_SHIFT) != 0;
  int width = 1;
  int height = 1;
  SDL_GetWindowSize(renderer_.window(), &width, &height);
  // The mouse comes in window units, which can differ from output pixels: 320 in a window 640 wide
  // is 0.5, or 640 in an output of 1280.
  const Vector share = point.scaledBy({1.0 / width, 1.0 / height});
  touch(phase, MOUSE_FINGER, share);
  if (twoFingered_) touch(phase, SHIFT_FINGER, share, SHIFT_FINGER_OFFSET);
}

void DesktopInput::touch(TouchPhase phase, int id, Vector shareOfWindow, Vector contentOffset) {
  const Vector output = renderer_.outputSize();
  const auto toContent = engine_.display.contentToOutput(output).inverse();
  // Without an inverse there is no content point to report.
  if (!toContent) return;
  // The offset is added in content units, so the two fingers stay 24 apart at any window size.
  const Vector content = toContent->apply(shareOfWindow.scaledBy(output)) + contentOffset;
  engine_.touch(phase, id, engine_.screen.contentToPixels().apply(content));
}

}  // namespace jolo
