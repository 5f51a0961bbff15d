// The projectile. It waits in its launcher, flies, and tells the game when it should go.
#pragma once

#include "trevik/world/entity.h"
#include "trevik/world/game_data.h"
#include "trevik/world/updates.h"

namespace jolo::trevik {

class Ball : public Entity {
 public:
  Ball(int player, std::string type, BallRecord record);

  // The force acts for one physics step.
  void launch(Vector force);
  void out(BallOut::Reason reason);
  void applyDamage(const Damage& hit) override;
  void tweenOutAndRemoveSelf();

  bool isBall() const override { return true; }
  bool isGhost() const override { return row.collision == BallRecord::Collision::Ghost; }
  // False from the start of its fade.
  bool isAlive() const { return isAlive_; }
  bool inLauncher() const { return inLauncher_; }

  const int playerNum;
  const std::string ballType;
  const BallRecord row;
  float damage = row.damage;
  float health = row.health;
  bool noMinSpeed = row.noMinSpeed && ballType != BallType::GHOST;
  Color color;  // of its trail

 private:
  void handleAdded() override;
  void handleFrame() override;
  void handleRemoved() override;

  void addBody();
  void addPictures();
  void addTrail();
  CollisionFilter filter() const;

  Handle<DisplayObject> shine_;
  Handle<DisplayObject> circle_;
  Handle<TrailFX> trail_;
  bool isAlive_ = true;
  bool inLauncher_ = true;
};

}  // namespace jolo::trevik
