/*
 * Looks up rows of the body table and turns them into frame names and sequences for the sprite
 * sheet.
 */
#include "trevik/graphics/body_record.h"

#include <algorithm>

namespace jolo::trevik {
namespace {

constexpr std::string_view VARIATION_LETTERS = "ABCDEFGH";

}  // namespace

BodyRecord findBody(const BodyTable& bodies, const std::string& name) {
  if (bodies.contains(name)) return bodies.at(name);
  // Without a "dummy" row the defaults of BodyRecord serve, so a lookup does not fail.
  BodyRecord row = bodies.contains("dummy") ? bodies.at("dummy") : BodyRecord();
  row.spriteName = name;
  return row;
}

std::string frameNameOf(const BodyRecord& row, int variation) {
  std::string name = row.spriteName;
  // Variation 1 is "A" and 8 is "H"; at throws for a number outside that range. A breakable "rock"
  // in variation 2 becomes "rockB_0001".
  if (row.variations > 1) name += VARIATION_LETTERS.at(static_cast<size_t>(variation - 1));
  if (row.health || row.frames > 1) name += "_0001";
  return name;
}

// In the sheet the intact frame is followed by one frame for each crack, and then by the explosion.
std::vector<Sequence> sequencesOf(const BodyRecord& row) {
  std::vector<Sequence> sequences{{.count = row.frames, .time = row.duration}};
  if (!row.health) return sequences;

  // With health 3, "crack1" starts at frame 2, "crack2" at 3 and the explosion at 4. Health 1 has
  // no cracks.
  for (int level = 1; level < *row.health; ++level)
    sequences.push_back({.name = crackSequence(level), .start = level + 1});
  sequences.push_back({.name = std::string(EXPLODE_SEQUENCE),
                       .start = *row.health + 1,
                       .count = std::max(1, row.explodeFrames - *row.health - 1),
                       .time = row.explodeDuration,
                       .loopCount = 1});
  return sequences;
}

std::string crackSequence(int level) {
  return "crack" + std::to_string(level);
}

}  // namespace jolo::trevik
