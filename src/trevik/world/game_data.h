// What a game tells its world: its tables, and its own versions of the parts that it may replace.
#pragma once

#include <functional>

#include "trevik/graphics/body_record.h"
#include "trevik/graphics/composite_def.h"

namespace jolo::trevik {

class Ball;
class ExplosionFX;
class Spawner;
class SpawnerKind;
class TrailFX;
struct BurstOptions;
struct SpawnerOptions;
struct TrailOptions;

// The types that the arena itself knows. A game may have more.
namespace BallType {
inline constexpr char DUDE[] = "dude";
inline constexpr char GHOST[] = "ghost";
inline constexpr char POWER[] = "power";
inline constexpr char TRIPLE[] = "triple";
inline constexpr char TRIPLE_SPLIT[] = "triple_split";
}  // namespace BallType

struct BallRecord {
  enum class Collision { Ball, Ghost, Triple };

  float damage = 0;
  float health = 0;
  float minSpeed = 0;  // compared with the square of the speed
  bool noMinSpeed = false;
  float minForce = 0;
  float maxForce = 0;
  Collision collision = Collision::Ball;
  float radius = 0;
  float density = 1;
  float friction = 0.3F;
  float bounce = 0.2F;
  std::optional<float> linearDamping;
  std::string icon;   // a frame of "gameSheet"
  std::string debug;  // shown by DEBUG_SHAPES
};

struct GameProps {
  float touchRadius = 0;
  float minLaunchDistance = 0;
  float maxLaunchDistance = 0;
  bool constrainLaunch = false;  // players shoot only towards each other's side
  float endZoneDepth = 0;
  bool ballDiesWhenKilling = false;
};

struct EffectProps {
  bool ballTrails = false;
  Millis ballTrailTime = 0;
  Millis explosionTime = 0;
};

struct Static {
  struct Props {
    GameProps game;
    EffectProps effects;
  };

  std::map<std::string, BallRecord> balls;
  BodyTable bodies;
  Props props;
};

// Each that is left empty means the arena's own.
struct Variants {
  std::function<std::unique_ptr<Spawner>(std::unique_ptr<SpawnerKind>, const SpawnerOptions&)> moteSpawner;
  std::function<std::unique_ptr<TrailFX>(Ball&, const TrailOptions&)> trail;
  std::function<std::unique_ptr<ExplosionFX>(const BurstOptions&)> burst;
};

struct GameData {
  Static tables;
  float FPS = 30;                                     // a burst gives one puff for this many milliseconds of its length
  std::map<std::string, CompositeDef> compositeDefs;  // the orbs' looks, by the stage's tile
  Variants variants;
};

}  // namespace jolo::trevik
