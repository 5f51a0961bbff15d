// The silhouettes of a level, and which of them a tap means.
#pragma once

#include "animals/silhouette/level_generator.h"
#include "animals/silhouette/silhouette.h"
#include "services/physics/cursor.h"

namespace jolo::silhouette {

class Targets : public Group {
 public:
  explicit Targets(Services& app);

  void show(Level items);
  // They fly out one after another.
  void hide();

 private:
  Services& app_;
  AnimalSheet animalSheet_;
  RimSheet rimSheet_;
  std::vector<Handle<Silhouette>> shown_;
};

// Of the silhouettes under the finger the front row wins, and within a row the wanted one. Null when there is none.
Silhouette* pickSilhouette(const CursorCollision& tap, std::string_view wanted);

}  // namespace jolo::silhouette
