// The Chinese twin of spelling: ever more animals stand side by side, each over the holes for its characters.
#pragma once

#include "animals/spell/board_scene.h"
#include "animals/spell/meadow_animal.h"
#include "config/vocab.h"

namespace jolo::spell {

class AnicharScene : public BoardScene {
 public:
  explicit AnicharScene(Services& app);

 private:
  struct Supply {
    const std::vector<ChineseSyllable>& characters;
    MeadowAnimal& sprite;
    bool complete = false;  // it has cheered
  };

  void placeAnimals() override;
  void setUp(Board& board) override;
  bool judge(const Board& board) override;
  void discard(Board& board) override;

  std::unique_ptr<MeadowAnimal> makeAnimal(const std::string& word);
  void addHoles(Board& board, const std::vector<ChineseSyllable>& characters, Vector animalPosition);
  void addBall(Board& board, const ChineseSyllable& character, Group& labels);

  std::vector<std::vector<Supply>> levels_;
  Handle<Group> labels_;
};

}  // namespace jolo::spell
