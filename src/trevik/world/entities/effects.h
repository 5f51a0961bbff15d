// The view that turns the game's InvokeEffect commands into effects.
#pragma once

#include "trevik/core/receiver.h"
#include "trevik/world/entity.h"

namespace jolo::trevik {

class Effects : public Entity, public Receiver {
 private:
  void handleAdded() override;
  void handleRemoved() override;
};

}  // namespace jolo::trevik
