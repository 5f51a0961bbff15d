// Turns a frame name into a sprite. A frame that is missing becomes a plain shape, so that the screen still works.
#pragma once

#include <map>
#include <memory>
#include <optional>

#include "engine/display/sprite.h"

namespace jolo {

class Assets;
class Engine;
class Fonts;
struct Switches;

struct SpriteFallback {
  enum class Shape { Square, Circle };

  Shape shape = Shape::Square;
  float size = 0;
  std::string color;  // "255 128 0"; white when empty
};

struct SpriteOptions {
  std::string name;
  std::string sheet = "worldSheet";  // an id of the Assets
  float scale = 1;
  std::vector<Sequence> sequenceData;  // `start` counts from the named frame
  std::optional<SpriteFallback> fallback;
};

class SpriteFactory {
 public:
  SpriteFactory(Engine& engine, Assets& assets, Fonts& fonts, const Switches& switches)
      : engine_(engine), assets_(assets), fonts_(fonts), switches_(switches) {}

  // The sprite is playing: its sequence "normal", or else its first.
  std::unique_ptr<Sprite> create(SpriteOptions options);

 private:
  std::unique_ptr<Sprite> createFallback(const SpriteOptions& options);

  Engine& engine_;
  Assets& assets_;
  Fonts& fonts_;
  const Switches& switches_;
};

// The older form of a sequence, in which a loop count of -1 is one bounce and -2 bounces for ever.
struct OldSequence {
  int start;
  int count;
  Millis time;
  int loopCount;
};

std::vector<Sequence> convertSequenceData(const std::map<std::string, OldSequence>& old);

}  // namespace jolo
