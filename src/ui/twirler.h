// A small turning wait sign, by default at the bottom of the screen.
#pragma once

#include "engine/display/group.h"

namespace jolo {

struct Services;

class Twirler : public Group {
 public:
  explicit Twirler(Services& app, std::optional<Vector> position = {});
};

}  // namespace jolo
