// Spelling: the child drags the letters of an animal's name into their holes.
#pragma once

#include "animals/spell/board_scene.h"
#include "animals/spell/levels.h"
#include "animals/spell/meadow_animal.h"

namespace jolo::spell {

class SpellScene : public BoardScene {
 public:
  explicit SpellScene(Services& app);

 private:
  void placeAnimals() override;
  void setUp(Board& board) override;
  void onLevelStart(Board& board) override;
  bool judge(const Board& board) override;
  void celebrate(Board& board) override;

  void addHole(Board& board, const std::string& letter, Vector position, float scale);
  void addBall(Board& board, const std::string& letter, float scale);
  void sayWord();
  MeadowAnimal& animal() const { return *animals_[level()]; }

  std::vector<MeadowAnimal*> animals_;  // by level
  Animals words_;                       // their records, by level
};

}  // namespace jolo::spell
