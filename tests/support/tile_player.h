// A child at the tile game. From the board on the screen it works out what each swap will earn, and when.
#pragma once

#include <map>

#include "support/child.h"
#include "support/tile_oracle.h"

namespace jolo {

class TilePlayer : public Child {
 public:
  struct Prize {
    std::string word;
    int size;
    int multiplier;
    int earlier;  // groups of its size in the same chain
    int points;
    int seconds;
    Millis arrival;  // at the HUD
  };

  struct Forecast {
    std::vector<Prize> prizes;
    Millis still;  // when the board takes touches again

    int points() const;
    int seconds() const;
  };

  using Child::Child;

  // Both return with the first board still.
  void open();
  void waitForDeal();

  // From back to front.
  std::vector<VisibleObject> tiles();
  // Reads the board anew, and gives its legal swaps.
  std::vector<tile_oracle::Swap> look();
  const tile_oracle::Board& board() const { return board_; }
  Vector centre(size_t place) const { return centres_.at(place); }
  // The frame shown there: "bear03".
  std::string face(size_t place);

  // As if the swap were made now.
  Forecast foresee(tile_oracle::Swap swap) const;
  // Drags, and returns at the moment of the swap.
  Forecast play(tile_oracle::Swap swap);
  void waitTill(Millis time) { wait(std::max(0.0, time - now())); }

  Millis clockStart = 0;

 private:
  tile_oracle::Board board_;
  std::vector<Vector> centres_;
  std::map<std::string, int> multipliers_;
};

}  // namespace jolo
