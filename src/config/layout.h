// The design space in which every screen is laid out, 480 units wide, and the class of device that it fills.
#pragma once

#include <optional>
#include <string>

#include "base/rect.h"

namespace jolo {

struct DeviceInfo;
struct Screen;
struct Switches;

enum class Orientation { Landscape, Portrait };

struct Layout {
  Layout(const DeviceInfo& device, const Screen& screen, const Switches& switches);

  Vector size() const { return {width, height}; }
  Vector centre() const { return size() / 2; }
  // A portrait activity draws in a turned group, whose x runs along the height.
  Vector size(Orientation orientation) const {
    return orientation == Orientation::Portrait ? Vector(height, width) : size();
  }

  // From content units, in which touches arrive, to the design point under the finger.
  Vector translate(Vector point, Orientation orientation = Orientation::Landscape) const;

  std::string MODEL_NAME;
  std::string APPSTORE;
  Orientation APP_ORIENTATION = Orientation::Landscape;
  bool isSimulator = false;
  bool isApple = false;
  bool isPad = false;
  bool isPhone = false;   // an Apple phone but for...
  bool isPhone5 = false;  // ...the wide one, with 1136 pixels
  bool isOldKindle = false;

  float scale = 1;  // content units per pixel, as far as the choice of pictures goes
  float spriteScale = 1;
  std::string spriteSuffix;

  float width = 480;
  float height = 320;
  float thinness = 1;    // height over 320
  float thinNormal = 1;  // thinness from 0 (the wide phone) to 1 (3:2)
  float gameScale = 1;   // of the director's root group
  Vector rootPosition;   // of that group, in content units
  Rect picture;          // what the app fills, in content units
};

}  // namespace jolo
