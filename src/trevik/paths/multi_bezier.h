// A path along a chain of Bezier curves, sampled at even distances so that a follower keeps its speed.
#pragma once

#include "trevik/paths/sampler.h"

namespace jolo::trevik {

class Context;

namespace MultiBezier {

// The points are a start, and then two control points and an end for each segment.
// Throws std::invalid_argument for any other number of them, and when no segment is as long as one step.
Sampler curve(const Context& context, const PathOptions& options);

}  // namespace MultiBezier

}  // namespace jolo::trevik
