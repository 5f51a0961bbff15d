// A short white caption in the middle of the screen, over every scene, that removes itself.
#pragma once

#include <string>

#include "engine/display/display_object.h"

namespace jolo {

struct Services;

Handle<DisplayObject> showSubtitle(Services& app, std::string text, Millis duration = 4000);

}  // namespace jolo
