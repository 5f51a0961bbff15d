// Deals a voice game of animals: three levels, each with two new animals, alone and in a group.
#pragma once

#include "games/voice/voice_game_level.h"

namespace jolo {
class Random;
}

namespace jolo::animals_voice {

// An item's `count`.
inline constexpr int ALONE = 1;
inline constexpr int IN_A_GROUP = 2;

// The levels point into `animals`.
std::vector<voice_game::VoiceGameLevel> buildLevels(Random& random, const Topic& animals);

}  // namespace jolo::animals_voice
