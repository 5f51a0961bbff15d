// A meadow that scrolls sideways from page to page; the nearer a layer, the faster it moves.
#pragma once

#include <array>
#include <functional>

#include "engine/display/group.h"
#include "engine/display/transitions.h"

namespace jolo {

struct Services;

struct ParallaxOptions {
  // Where the animals of a group stand: across their page, and below the ground line.
  std::function<std::vector<Vector>(int count)> getPos;
};

class ParallaxBackdrop : public Group {
 public:
  explicit ParallaxBackdrop(Services& app, ParallaxOptions options = {});

  // The layers follow on the next frame. Page 0 is the empty one before the first.
  void set(int page);
  // Takes over from a scroll that is still running.
  void to(int page, Millis time, std::function<void()> onComplete = {});
  // Drifts between the last page and the first without end.
  void oscillate();

  // An animal is anything that is placed by its feet.
  void placeAnimal(int page, std::unique_ptr<DisplayObject> animal);
  // The more there are, the smaller they stand. Needs `getPos`.
  void placeAnimals(int page, std::vector<std::unique_ptr<DisplayObject>> animals);
  void removeAllAnimals() { layers_[Animals]->clear(); }

 private:
  enum Layer { Sky, Mountains, Ground, Trees, Animals, LayerCount };

  void paintSky();
  void paintGround();
  void stand(std::unique_ptr<DisplayObject> animal, int page, Vector place, float scale);
  void moveLayers();
  void hideOtherPages();

  Services& app_;
  ParallaxOptions options_;
  std::array<Group*, LayerCount> layers_{};
  float marker_ = 0;  // the x of the nearest layer
  Transition scroll_;
};

}  // namespace jolo
