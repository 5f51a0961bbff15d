// Base of what the parts of a game share.
#pragma once

#include "engine/display/group.h"
#include "trevik/core/clock.h"

namespace jolo::trevik {

class Model {
 public:
  virtual ~Model() = default;

  // Runs once the model, the controller and the view all exist.
  virtual void init() {}

  Clock clock;
  Handle<Group> gameLayer;

 protected:
  explicit Model(const Timers& timers) : clock(timers) {}
};

}  // namespace jolo::trevik
