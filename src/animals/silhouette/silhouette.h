// A black animal that drops onto the meadow, lights up when it is found, and flies off again.
#pragma once

#include "animals/puppet/sprite_controller.h"
#include "engine/display/shapes.h"

namespace jolo::silhouette {

class Silhouette;

// An activity keeps one as a member, so that the sheet stays loaded between levels.
struct RimSheet : SheetUse {
  explicit RimSheet(Assets& assets) : SheetUse(assets, "rimSheet", "art.animals.silhouette.rims") {}
};

// Carries a silhouette's body, which waits at its place while the silhouette is in the air.
struct Sensor : Rectangle {
  using Rectangle::Rectangle;

  Handle<Silhouette> sprite;
};

class Silhouette : public Group {
 public:
  // Its sensor goes into `meadow`.
  Silhouette(Services& app, const std::string& word, Group& meadow, Vector place, float scale);

  const std::string& word() const { return animal_.word(); }
  bool isDone() const { return done_; }

  void dropIn();
  void flyOut();
  // It has been found.
  void fadeIn();
  // What a found animal does when it is tapped: it says its name and it laughs, by turns.
  void chat();
  // False when a wrong tap on it has only just been charged.
  bool chargePenalty();

 private:
  DisplayObject& addRim();
  void addSensor(Group& meadow);
  void brighten(int step);
  void laugh();

  Services& app_;
  RimSheet rimSheet_;
  AnimalSprite& animal_;
  DisplayObject& rim_;
  SpriteController puppet_;
  Handle<Sensor> dummy_;
  Timer penalty_;
  bool done_ = false;
  bool toggle_ = false;
};

}  // namespace jolo::silhouette
