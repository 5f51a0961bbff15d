// A source of particles, which move in the emitter's own coordinates.
#pragma once

#include <vector>

#include "base/random.h"
#include "engine/display/display_object.h"
#include "engine/display/texture.h"

namespace jolo {

// A value drawn anew for each particle, up to `variance` either side of `value`.
struct Spread {
  float value = 0;
  float variance = 0;
};

// Times are in seconds, angles in degrees, lengths in content units.
struct EmitterParams {
  enum class Type { Gravity, Radius };
  static constexpr float ENDLESS = -1;

  Type emitterType = Type::Gravity;
  int maxParticles = 0;
  float duration = 0;
  Spread particleLifespan;
  Spread angle;
  Spread startParticleSize;
  Spread finishParticleSize;
  Spread rotationStart;
  Spread rotationEnd;
  Color startColor;
  Color finishColor;
  bool blendAdditive = false;

  // Gravity: particles are thrown from round the origin.
  Vector sourcePositionVariance;
  Spread speed;
  Vector gravity;
  float radialAcceleration = 0;
  float tangentialAcceleration = 0;

  // Radius: particles circle the origin, from the greatest radius to the least.
  Spread maxRadius;
  Spread minRadius;
  Spread rotatePerSecond;
};

// Removes itself when its last particle has gone, so keep a Handle to it or nothing. It takes no touches.
class Emitter : public DisplayObject {
 public:
  static constexpr int PARTICLE_LIMIT = 1000;

  Emitter(Random& random, TexturePtr texture, const EmitterParams& params);

  // Changes apply to the particles still to come.
  EmitterParams& params() { return params_; }
  size_t particleCount() const { return particles_.size(); }

  Rect localBounds() const override { return {}; }
  void advance(Millis elapsed) override;

 protected:
  void drawSelf(DrawList& list, const Transform& toPixels, float alpha) const override;
  bool isHit(Vector /*localPoint*/) const override { return false; }

 private:
  struct Range {
    float from;
    float to;
  };
  struct Particle {
    float age;
    float lifespan;
    Vector position;
    Vector velocity;
    float angle;
    float spin;
    Range radius;
    Range size;
    Range rotation;
  };

  float roll(Spread spread) { return random_.jittery(spread.value, spread.variance); }
  void emit(float seconds);
  Particle makeParticle();
  void move(Particle& particle, float seconds) const;

  Random& random_;
  TexturePtr texture_;
  EmitterParams params_;
  std::vector<Particle> particles_;
  float age_ = 0;
  float owed_ = 0;  // particles due but not yet given out
};

}  // namespace jolo
