// The model of a game that has a world: what the arena asks about players, pickups and words.
#pragma once

#include <functional>

#include "trevik/core/model.h"
#include "trevik/graphics/composite_def.h"

namespace jolo::trevik {

class Player {
 public:
  virtual ~Player() = default;

  // Takes the next ball from the player's supply, and gives its type.
  virtual std::string consumeBall() = 0;

  Color color;
};

class WorldModel : public Model {
 public:
  struct Vocab {
    std::function<bool(const Item&, const Item&)> compare = std::equal_to<>();
  };

  // Players count from 1.
  virtual Player& getPlayer(int playerNum) = 0;
  // None when the game has no pickup to offer just now.
  virtual std::optional<std::string> getPickupType() { return std::nullopt; }

  Vocab vocab;

 protected:
  using Model::Model;
};

}  // namespace jolo::trevik
