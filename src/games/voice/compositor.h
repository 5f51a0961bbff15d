// How a topic shows its items.
#pragma once

#include <memory>

#include "engine/display/group.h"
#include "games/voice/voice_game_level.h"

namespace jolo::voice_game {

class ItemGroup : public Group {
 public:
  explicit ItemGroup(const VoiceGameItem& shown) : item(shown) {}

  const VoiceGameItem item;

  // Acts pleased for about that long.
  virtual void playHappy(Millis time) = 0;
};

class Compositor {
 public:
  virtual ~Compositor() = default;

  virtual std::unique_ptr<ItemGroup> create(const VoiceGameItem& item) = 0;

  // Between games no item is shown, and what only items show need not be kept: `unload` lets it go, and `preload`
  // takes it again a while before the next game's first item.
  virtual void unload() {}
  virtual void preload() {}
};

}  // namespace jolo::voice_game
