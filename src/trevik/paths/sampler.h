// A path as a row of samples, worked out once, so that following it costs one lookup a frame.
#pragma once

#include <optional>
#include <vector>

#include "trevik/core/config.h"

namespace jolo::trevik {

struct PathOptions {
  std::vector<Vector> points;  // about the centre; a path that ends on its first point is closed
  float scale = 1;
  bool reflect = false;     // left to right
  std::optional<float> cx;  // by default the middle of the play area
  std::optional<float> cy;
  float stepLength = 0;  // between the samples of a curve

  bool isClosed() const { return points.size() > 1 && points.front() == points.back(); }
  // Scaled, reflected and moved to the centre.
  std::vector<Vector> placedPoints(const Config& config) const;
};

struct PathSample {
  Vector position;
  std::optional<float> angle;  // radians, clockwise from straight up
  // Of a run along an open path, whichever way it goes.
  bool atStart = false;
  bool atEnd = false;
};

class Sampler {
 public:
  // Throws std::invalid_argument when there is no sample.
  Sampler(std::vector<PathSample> samples, bool closed);

  // One run goes from 0 to 1, or backwards from 0 to -1. Whole runs are left out.
  PathSample operator()(double t) const;
  int count() const { return static_cast<int>(samples_.size()); }

 private:
  std::vector<PathSample> samples_;
  bool closed_;
};

// How DEBUG_SHAPES shows a sample.
void markSample(Group& layer, Vector position);

}  // namespace jolo::trevik
