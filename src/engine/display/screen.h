// How the app's content area sits on the device's screen. Read once, at launch.
#pragma once

#include <string>

#include "engine/display/transform.h"

namespace jolo {

struct ContentSettings {
  Vector size{480, 320};          // content units, in landscape
  std::string imageSuffix;        // marks the sharper twin of a picture...
  float imageSuffixScale = 1.6F;  // ...which is used from this many pixels per unit
};

struct Screen {
  // The content area is centred at the largest scale that fits. Round it the screen shows more, within 4:3 to 16:9.
  Screen(Vector pixels, const ContentSettings& content);

  Vector toContent(Vector pixel) const { return contentSize / 2 + (pixel - pixelSize / 2) * contentScale; }
  Transform contentToPixels() const;

  Vector pixelSize;
  Vector contentSize;
  float contentScale;       // content units per pixel
  Rect visible;             // in content units; its top left corner is the screen origin
  std::string imageSuffix;  // empty when the plain pictures serve
};

}  // namespace jolo
