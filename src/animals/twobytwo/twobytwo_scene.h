// The tile game with the animals: "two bears", "three cats!"
#pragma once

#include "games/twobytwo/twobytwo_scene.h"
#include "services/audio/voice/voice_options.h"

namespace jolo::animals_twobytwo {

// How a group of that size is named. A size of 1 is a tile that cannot move.
VoiceOptions groupVoice(Language language, int size, const twobytwo::ComboCounts& counts);

twobytwo::TwoByTwoParams animalParams(Services& app);

class AnimalsTwoByTwoScene : public twobytwo::TwoByTwoScene {
 public:
  explicit AnimalsTwoByTwoScene(Services& app) : TwoByTwoScene(app, animalParams(app)) {}
};

}  // namespace jolo::animals_twobytwo
