// How each of the ten animals is put together from the frames of the animal sheet.
#pragma once

#include <optional>
#include <string_view>

#include "base/vector.h"
#include "engine/display/sprite.h"

namespace jolo {

// Part positions are the centres of their frames in the drawing, which is twice the size on the screen.
struct PuppetDesign {
  struct Tail {
    Vector centre;
    int frames;
  };
  struct HeadClip {
    int start;
    int count;
    Millis time;
    LoopDirection loopDirection = LoopDirection::Forward;
    int loopCount = 1;
  };

  std::string_view word;
  Vector offset;  // of the feet from the puppet's origin, on the screen
  std::optional<Tail> tail;
  Vector body;
  float bodyHeight;
  Vector head;
  HeadClip wink;
  HeadClip happy;
  HeadClip sad;
  float eyes;  // how far down its head frame the middle of its eyes lies, as a share of the frame's height

  // Where a point of the drawing lies in the puppet.
  Vector toPuppet(Vector point) const { return (point - body - Vector(0, bodyHeight / 2)) / 2 + offset; }
};

// Throws std::invalid_argument for a word that is none of the ten.
const PuppetDesign& puppetDesign(std::string_view word);

}  // namespace jolo
