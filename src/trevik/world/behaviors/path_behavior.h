// Leads each body along a path on a soft joint, so that a collision can still knock it aside.
#pragma once

#include "trevik/paths/sampler.h"
#include "trevik/world/behaviors/behavior.h"

namespace jolo::trevik {

enum class PathType { Lissajous, SinLine, Bezier, Anchor, Pinned };

struct PathBehaviorOptions {
  std::optional<float> cx;
  std::optional<float> cy;
  double rate = 1;            // per millisecond: runs of a Bezier or anchor path, radians of the others
  std::optional<double> rpm;  // the rate per minute instead, but not for SinLine
  double phase = 0;
  int count = 1;      // this many bodies spread out...
  double length = 1;  // ...over this share of the path
  // Lissajous and SinLine: the frequencies and the reach, across and down.
  double a = 1;
  double b = 1;
  float w = 80;
  float h = 100;
  // Bezier and Anchor
  std::vector<Vector> points;
  float scale = 1;
  bool reflect = false;
  float step = 10;
};

// Where a body should be now; nothing leaves it where it was first held.
using PathFunction = std::function<std::optional<PathSample>(const BehaviorContext&)>;

PathFunction pathFunction(const Context& game, PathType type, const PathBehaviorOptions& options);

// A slalom down the middle of the play area. Give it an offset, and then a distance along it.
using Wave = std::function<Vector(float)>;
std::function<Wave(float offset)> wave(const Config& config, float frequency = 0.02F, float amplitude = 70);

class PathBehavior : public Behavior {
 public:
  explicit PathBehavior(PathFunction path) : path_(std::move(path)) {}

  void updateOne(Entity& body, const BehaviorContext& context) override;
  void removeBody(Entity& body) override;

 private:
  PathFunction path_;
};

}  // namespace jolo::trevik
