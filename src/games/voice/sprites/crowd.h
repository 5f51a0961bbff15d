// The audience: five characters who cheer or boo for a moment and then settle down again.
#pragma once

#include <optional>
#include <vector>

#include "engine/display/group.h"
#include "engine/display/sprite.h"
#include "engine/time/timers.h"
#include "services/graphics/assets.h"

namespace jolo {
struct Services;
}

namespace jolo::voice_game {

class Crowd : public Group {
 public:
  // Empty until its characters take their seats.
  explicit Crowd(Services& app);

  // Their picture is large, and only the stage shows them: it is loaded as the stage gets ready to come in, and let go
  // once the stage is out of sight, so that it is not on the card while the studio's items are loaded.
  void takeSeats();
  void leaveSeats();

  void wait();
  void cheer();
  // Not everyone joins in.
  void boo();
  void shade(float brightness) { setFillColor(Color::gray(brightness)); }

 private:
  struct Character {
    Sprite& sprite;
    float booChance;
  };

  void settleSoon();

  Services& app_;
  std::optional<SheetUse> sheet_;  // while they are seated
  std::vector<Character> characters_;
  Timer settle_;
};

}  // namespace jolo::voice_game
