// A path that goes from point to point.
#pragma once

#include "trevik/paths/sampler.h"

namespace jolo::trevik {

class Context;

namespace MultiAnchor {

// Throws std::invalid_argument for a path without points.
Sampler curve(const Context& context, const PathOptions& options);

}  // namespace MultiAnchor

}  // namespace jolo::trevik
