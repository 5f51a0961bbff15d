// Base of a game's picture. It answers commands, and reports what happens in updates.
#pragma once

#include "engine/display/group.h"
#include "trevik/core/receiver.h"

namespace jolo::trevik {

class Context;

class View : public Group, public Receiver {
 public:
  // Runs once the model, the controller and the view all exist.
  virtual void init() {}

 protected:
  explicit View(Context& context) : context_(context) {}

  Context& context_;
};

}  // namespace jolo::trevik
