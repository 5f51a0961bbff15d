// Where the arena puts a new obstacle or orb.
#pragma once

#include "engine/display/group.h"

namespace jolo::trevik {
namespace entities {
class Group;
}

struct Placing {
  Handle<entities::Group> group;  // takes it as a body
  Handle<Group> layer;            // by default the object layer
};

}  // namespace jolo::trevik
