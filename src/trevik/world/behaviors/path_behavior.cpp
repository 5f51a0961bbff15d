/*
 * Works out where a body should be on its path at a given time, and draws it there with a touch
 * joint. The path function is built once from the options; updateOne calls it with the body's own
 * index and start time, creates the joint at the first call and from then on only moves its
 * target. Places on Bezier and anchor paths are counted in runs, those of the two sine shapes in
 * radians.
 */
#include "trevik/world/behaviors/path_behavior.h"

#include <stdexcept>

#include "base/math.h"
#include "trevik/core/context.h"
#include "trevik/paths/multi_anchor.h"
#include "trevik/paths/multi_bezier.h"

namespace jolo::trevik {
namespace {

constexpr Millis MINUTE = 60 * SECOND;
constexpr float JOINT_FREQUENCY = 1;
constexpr float WAVE_DESCENT = 100;  // per radian

// An rpm of 6 is 0.0001 a millisecond, one run of a curve in ten seconds.
double rateOf(const PathBehaviorOptions& options) {
  return options.rpm ? *options.rpm / MINUTE : options.rate;
}

// How far ahead of the first body this one is, from 0 to 1.
double leadOf(const PathBehaviorOptions& options, const BehaviorContext& context) {
  return static_cast<double>(context.index - 1) / options.count;
}

// With a count of 4, length 1 and no phase, index 2 is a quarter turn ahead. The length scales the
// phase too.
double angleAhead(const PathBehaviorOptions& options, const BehaviorContext& context) {
  return (leadOf(options, context) * 2 * pi + options.phase) * options.length;
}

PathSample lissajous(Vector centre, const PathBehaviorOptions& options, const BehaviorContext& context) {
  const double angle = context.time * rateOf(options);
  const double ahead = angleAhead(options, context);
  return {centre +
          Vector(std::cos(options.a * angle + ahead) * options.w, std::sin(options.b * angle + ahead) * options.h)};
}

PathSample sinLine(Vector centre, const PathBehaviorOptions& options, const BehaviorContext& context) {
  const double sway = std::sin(options.b * context.time * options.rate + angleAhead(options, context));
  // The half centres each body in its row: 4 bodies over a height of 100 sit at -37.5, -12.5, 12.5
  // and 37.5 from the centre.
  const double row = (context.index - 0.5) / options.count;
  return {centre + Vector(sway * options.w, (row - 0.5) * options.h)};
}

// A spawned body sets out from the start when it is made; the others are spread along the path.
PathSample follow(const Sampler& curve, const PathBehaviorOptions& options, const BehaviorContext& context) {
  // Phase and lead play no part here: at a rate of 0.0001, a body made at 3000 is at 0.5 when the
  // time is 8000.
  if (context.timeOffset) return curve((context.time - *context.timeOffset) * rateOf(options));
  return curve(options.phase + context.time * rateOf(options) + options.length * leadOf(options, context));
}

void takeHold(Entity& body, const std::optional<PathSample>& sample) {
  // The joint's first target is the body's present position, which is what holds a pinned body,
  // since no sample ever moves it.
  body.pathJoint = body.body()->addTouchJoint(body.position(), {.frequency = JOINT_FREQUENCY});
  if (!sample) return;
  body.setPosition(sample->position);
  if (sample->angle) body.pathAngle = *sample->angle * RAD2DEG;
}

}  // namespace

PathFunction pathFunction(const Context& game, PathType type, const PathBehaviorOptions& options) {
  // The count is a divisor in the lead and in the rows.
  if (options.count < 1) throw std::invalid_argument("a path needs a count of at least 1");
  const Vector centre = game.config.centre(options.cx, options.cy);
  const PathOptions shape{options.points, options.scale, options.reflect, centre.x, centre.y, options.step};
  switch (type) {
    case PathType::Lissajous: return std::bind_front(lissajous, centre, options);
    case PathType::SinLine: return std::bind_front(sinLine, centre, options);
    case PathType::Bezier: return std::bind_front(follow, MultiBezier::curve(game, shape), options);
    case PathType::Anchor: return std::bind_front(follow, MultiAnchor::curve(game, shape), options);
    case PathType::Pinned: return [](const BehaviorContext&) { return std::nullopt; };
  }
  throw std::invalid_argument("no such path");
}

std::function<Wave(float)> wave(const Config& config, float frequency, float amplitude) {
  return [=, middle = config.centre().x](float offset) -> Wave {
    return [=](float distance) {
      // At the default frequency and amplitude, distance 100 with no offset is 2 radians: about 64
      // right of the middle and 200 down.
      const float angle = distance * frequency - offset;
      return Vector(middle + std::sin(angle) * amplitude, angle * WAVE_DESCENT);
    };
  };
}

void PathBehavior::updateOne(Entity& body, const BehaviorContext& context) {
  if (!body.body()) return;
  // A copy, because a spawned body replaces the index and time offset for itself alone.
  BehaviorContext own = context;
  if (body.origin) {
    own.timeOffset = body.origin->creationTime;
    own.index = body.origin->index;
  }

  const std::optional<PathSample> sample = path_(own);
  if (!body.pathJoint) takeHold(body, sample);
  if (!sample) return;
  body.pathJoint->setTarget(sample->position);
  // Starting over is a jump, or the body would be dragged back across the field.
  if (sample->atStart) body.setPosition(sample->position);
  if (sample->atEnd) body.completedPath();
}

void PathBehavior::removeBody(Entity& body) {
  if (body.pathJoint) body.pathJoint->remove();
}

}  // namespace jolo::trevik
