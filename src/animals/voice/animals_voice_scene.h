// The voice game with the animals: "a bear", "bears".
#pragma once

#include "games/voice/voice_scene.h"

namespace jolo::animals_voice {

voice_game::VoiceGameParams animalParams(Services& app);

class AnimalsVoiceScene : public voice_game::VoiceScene {
 public:
  explicit AnimalsVoiceScene(Services& app) : VoiceScene(app, animalParams(app)) {}
};

}  // namespace jolo::animals_voice
