/*
 * Places a path's points in the play area and looks up samples by a running parameter. The
 * constructor refuses an empty row, so the lookup has at least one sample to return.
 */
#include "trevik/paths/sampler.h"

#include <algorithm>
#include <stdexcept>

#include "engine/display/shapes.h"

namespace jolo::trevik {
namespace {

constexpr double ROUNDING = 1e-9;  // k / n times n can fall just short of k
constexpr float MARK_RADIUS = 2;

}  // namespace

std::vector<Vector> PathOptions::placedPoints(const Config& config) const {
  std::vector<Vector> placed = points;
  // Scaling and mirroring happen about the origin, before the move, so a mirrored path keeps its
  // centre.
  for (Vector& point : placed) point = config.centre(cx, cy) + point.scaledBy({reflect ? -scale : scale, scale});
  return placed;
}

Sampler::Sampler(std::vector<PathSample> samples, bool closed) : samples_(std::move(samples)), closed_(closed) {
  if (samples_.empty()) throw std::invalid_argument("a path needs at least one sample");
}

PathSample Sampler::operator()(double t) const {
  if (!std::isfinite(t)) throw std::invalid_argument("a path parameter must be a finite number");
  // fmod keeps the sign of t: 2.25 gives 0.25, and -1.25 gives -0.25. A t of exactly 1 gives 0,
  // the start of the next run.
  const double run = std::fmod(t, 1);
  const bool backwards = run < 0;
  const int last = count() - 1;
  // With 4 samples, 0.5 gives index 2, while -0.25 counts as 0.75 and gives 3. min catches a
  // product that rounds up to the count.
  const int index = std::min(last, static_cast<int>((backwards ? 1 + run : run) * count() + ROUNDING));

  PathSample sample = samples_[static_cast<size_t>(index)];
  // A backward run begins at the last sample, so the two ends trade places.
  sample.atStart = !closed_ && index == (backwards ? last : 0);
  sample.atEnd = !closed_ && index == (backwards ? 0 : last);
  return sample;
}

void markSample(Group& layer, Vector position) {
  layer.add<Circle>(MARK_RADIUS).setPosition(position);
}

}  // namespace jolo::trevik
