// A row of a game's table of bodies: how a kind of object looks, how it moves and how it breaks.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "services/graphics/sprite_factory.h"

namespace jolo::trevik {

// Drawn, and given to the physics, when the sheet or the shape set lacks the real thing.
using WireShape = SpriteFallback::Shape;

struct BodyRecord {
  std::string spriteName;
  int variations = 1;
  int frames = 1;
  Millis duration = 1000;     // of one pass through the frames
  std::optional<int> health;  // none: it does not break
  int explodeFrames = 5;      // counts the intact and the cracked frames too
  Millis explodeDuration = 500;
  WireShape wireShape = WireShape::Square;
  float wireSize = 20;
  std::string wireColor;  // "255 128 0"

  float density = 1;
  float friction = 0.3F;
  float bounce = 0;
  bool isFixed = false;
  bool isSensor = false;
  bool isFixedRotation = false;
  float linearDamping = 0;
  float angularDamping = 0;

  float damage = 0;
  std::string audio;  // "rock%03" has a variant for each point of damage
};

using BodyTable = std::map<std::string, BodyRecord>;

// The row "dummy" stands in, under that name, for a name without a row.
BodyRecord findBody(const BodyTable& bodies, const std::string& name);

// The first frame of one art variation (from 1), and the sequences that count from it.
std::string frameNameOf(const BodyRecord& row, int variation);
std::vector<Sequence> sequencesOf(const BodyRecord& row);

inline constexpr std::string_view EXPLODE_SEQUENCE = "explode";
std::string crackSequence(int level);

}  // namespace jolo::trevik
