// One of the ten animals as a cut-out puppet, placed by its feet. Tinted black it is a silhouette.
#pragma once

#include <string>
#include <vector>

#include "engine/display/group.h"
#include "engine/display/sprite.h"
#include "services/graphics/assets.h"

namespace jolo {

struct Services;

enum class PuppetClip { Wait, Wink, Happy, Sad };

// An activity keeps one as a member, so that the sheet stays loaded between its puppets.
struct AnimalSheet : SheetUse {
  explicit AnimalSheet(Assets& assets)
      : SheetUse(assets, "animalSheet", "art.animals.animals.animal_sprites", SheetLoad::AtOnce) {}
};

class AnimalSprite : public Group {
 public:
  // `word` is English. A new puppet winks once.
  AnimalSprite(Services& app, std::string word);

  const std::string& word() const { return word_; }
  // From back to front: the tail if it has one, the body, the head.
  const std::vector<Sprite*>& parts() const { return parts_; }

  void playClip(PuppetClip clip);
  void pause();
  void resume();

 private:
  std::string word_;
  AnimalSheet sheet_;
  std::vector<Sprite*> parts_;
};

}  // namespace jolo
