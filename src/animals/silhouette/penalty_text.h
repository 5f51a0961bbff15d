// The red "+3.00" of a wrong tap. It flies to the clock, which gains the time when it has faded.
#pragma once

#include "engine/display/group.h"

namespace jolo {
struct Services;
}

namespace jolo::silhouette {

void showPenalty(Services& app, Group& layer, int seconds, Vector position);

}  // namespace jolo::silhouette
