// Base of the studio and the stage: scenery behind and in front of the items, which slides on and off the screen.
#pragma once

#include <functional>
#include <string_view>

#include "engine/display/group.h"
#include "engine/display/transitions.h"
#include "services/graphics/assets.h"

namespace jolo {
struct Services;
}

namespace jolo::voice_game {

inline constexpr float SET_WIDTH = 480;
inline constexpr float SET_MIDDLE = SET_WIDTH / 2;
inline constexpr const char* VOICE_SHEET = "voiceSpriteSheet";

class SlidingSet : public Group {
 public:
  Group& backLayer = add<Group>();
  Group& itemLayer = add<Group>();
  Group& frontLayer = add<Group>();

 protected:
  // Both sets have the same background.
  explicit SlidingSet(Services& app);

  // A picture as wide as the set.
  DisplayObject& addScenery(Group& layer, std::string_view name, float height, float y);
  void slideTo(float x, std::function<void()> onComplete = {});

  Services& app_;

 private:
  SheetUse sheet_;
  Transition slide_;
};

}  // namespace jolo::voice_game
