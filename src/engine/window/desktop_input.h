// Turns what happens to a desktop window into a device's events. Private to the engine.
#pragma once

#include <SDL.h>

#include <map>

#include "engine/engine.h"

namespace jolo {

class Renderer;

class DesktopInput {
 public:
  DesktopInput(Engine& engine, const Renderer& renderer) : engine_(engine), renderer_(renderer) {}

  void handle(const SDL_Event& event);

 private:
  void onWindow(const SDL_WindowEvent& event);
  void onFinger(TouchPhase phase, const SDL_TouchFingerEvent& event);
  void onMouse(TouchPhase phase, Vector point);
  void touch(TouchPhase phase, int id, Vector shareOfWindow, Vector contentOffset = {});

  Engine& engine_;
  const Renderer& renderer_;
  std::map<std::pair<SDL_TouchID, SDL_FingerID>, int> fingerIDs_;
  int nextFingerID_ = 2;  // after the mouse's two
  bool twoFingered_ = false;
};

}  // namespace jolo
