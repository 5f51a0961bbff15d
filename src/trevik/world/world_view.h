// The view of a game that has a world: the three layers in which the arena draws.
#pragma once

#include "trevik/core/view.h"

namespace jolo::trevik {

class WorldView : public View {
 public:
  Group& backFXLayer = add<Group>();
  Group& gameLayer = add<Group>();
  Group& frontFXLayer = add<Group>();

 protected:
  using View::View;
};

}  // namespace jolo::trevik
