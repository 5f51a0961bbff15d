/*
 * Samples a chain of cubic segments at nearly even distances. For each segment it measures the
 * length, settles on a whole number of steps, and finds each sample by bisection from the one
 * before. Directions come last, over the whole row, because they need neighbours from across the
 * joints.
 */
#include "trevik/paths/multi_bezier.h"

#include <stdexcept>

#include "base/math.h"
#include "config/switches.h"
#include "trevik/core/context.h"
#include "trevik/paths/bezier.h"

namespace jolo::trevik {
namespace {

constexpr size_t POINTS_PER_SEGMENT = 3;
constexpr int CHORDS = 25;
constexpr int MAX_BISECTIONS = 29;
constexpr float TOLERANCE = 0.1F;  // of the squared step

// Adds up straight chords, so a curved segment measures slightly short.
float lengthOf(const Bezier& segment) {
  const auto at = [&](int chord) { return segment(static_cast<float>(chord) / CHORDS); };
  float length = 0;
  for (int chord = 0; chord < CHORDS; ++chord) length += getDistanceTo(at(chord), at(chord + 1));
  return length;
}

// The parameter of the point that lies one step on from `low`.
float stepAlong(const Bezier& segment, float low, float step) {
  const Vector from = segment(low);
  const float target = step * step;
  float high = 1;
  float middle = low;
  for (int round = 0; round < MAX_BISECTIONS; ++round) {
    middle = (low + high) / 2;
    // Compares squares, which saves a root. For a step of 10 the target is 100 and anything
    // between 90 and 110 is taken, a distance of about 9.5 to 10.5. If no later point is that far
    // off, the search closes in on the end at 1.
    const float error = getSquareDistanceTo(from, segment(middle)) - target;
    if (std::abs(error) < target * TOLERANCE) break;
    (error > 0 ? high : low) = middle;
  }
  return middle;
}

void addSamples(std::vector<PathSample>& samples, const Bezier& segment, float stepLength) {
  constexpr float ROUNDING = 1e-4F;  // a length of exactly n steps gives n samples
  const float length = lengthOf(segment);
  // Rounds down, and the step then stretches to fill the segment: a length of 100 with a
  // stepLength of 30 gives 3 steps of about 33.3. A segment shorter than one step adds no sample.
  const auto steps = static_cast<int>(length / stepLength + ROUNDING);
  float u = 0;
  for (int step = 0; step < steps; ++step) {
    u = stepAlong(segment, u, length / static_cast<float>(steps));
    samples.push_back({segment(u)});
  }
}

// Each sample points from the one before it to the one after it. A loop's last sample looks past its first.
void setDirections(std::vector<PathSample>& samples, bool closed) {
  const size_t count = samples.size();
  for (size_t i = 0; i < count; ++i) {
    const size_t before = i > 0 ? i - 1 : closed ? count - 1 : i;
    // The remainder keeps a loop of one sample at index 0.
    const size_t after = i + 1 < count ? i + 1 : closed ? 1 % count : i;
    samples[i].angle = getAngleTo(samples[before].position, samples[after].position);
  }
}

}  // namespace

Sampler MultiBezier::curve(const Context& context, const PathOptions& options) {
  const std::vector<Vector> points = options.placedPoints(context.config);
  // Lets through 4, 7, 10 and so on. A single point passes too, but yields no sample, and the
  // Sampler then throws.
  if (points.size() % POINTS_PER_SEGMENT != 1) throw std::invalid_argument("a Bezier path needs 3m + 1 points");
  // The negated test refuses NaN as well as 0, which is the default.
  if (!(options.stepLength > 0)) throw std::invalid_argument("a Bezier path needs a step length");

  std::vector<PathSample> samples;
  for (size_t i = 0; i + 1 < points.size(); i += POINTS_PER_SEGMENT) {
    addSamples(samples, {points[i], points[i + 1], points[i + 2], points[i + 3]}, options.stepLength);
  }
  setDirections(samples, options.isClosed());

  if (context.app.switches.DEBUG_SHAPES && context.config.debugLayer) {
    for (const PathSample& sample : samples) markSample(*context.config.debugLayer, sample.position);
  }
  return {std::move(samples), options.isClosed()};
}

}  // namespace jolo::trevik
