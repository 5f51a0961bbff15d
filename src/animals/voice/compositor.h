// Shows an item of the voice game as one animal, or as a formation of them.
#pragma once

#include <optional>

#include "animals/puppet/animal_sprite.h"
#include "games/voice/compositor.h"

namespace jolo::animals_voice {

class AnimalCompositor : public voice_game::Compositor {
 public:
  explicit AnimalCompositor(Services& app);

  std::unique_ptr<voice_game::ItemGroup> create(const voice_game::VoiceGameItem& item) override;
  void unload() override { sheet_.reset(); }
  void preload() override;

 private:
  Services& app_;
  std::optional<AnimalSheet> sheet_;  // while the game may show animals
};

}  // namespace jolo::animals_voice
