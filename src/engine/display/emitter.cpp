/*
 * Gives out particles at a steady rate, moves them, and draws each as a textured quad that changes
 * size, turn and colour over its life. A step ages and moves the existing particles, drops the
 * expired ones, and only then emits new ones, so newcomers are first drawn at age zero. Once the
 * duration is over and the last particle has gone, the emitter removes itself.
 */
#include "engine/display/emitter.h"

#include <algorithm>

#include "base/math.h"
#include "engine/display/draw_list.h"

namespace jolo {
namespace {

// A lower limit for the times that are divided by, so that a zero in the parameters does no harm.
constexpr float SHORTEST_SECONDS = 0.01F;

}  // namespace

Emitter::Emitter(Random& random, TexturePtr texture, const EmitterParams& params)
    : random_(random), texture_(std::move(texture)), params_(params) {}

void Emitter::advance(Millis elapsed) {
  const auto seconds = static_cast<float>(elapsed / SECOND);
  for (Particle& particle : particles_) move(particle, seconds);
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifespan; });

  const bool endless = params_.duration < 0;
  const float duration = std::max(params_.duration, SHORTEST_SECONDS);
  if (endless || age_ < duration) {
    // The last step counts only the time left: at age 0.98 of 1 second, a step of 0.05 emits for
    // 0.02.
    emit(endless ? seconds : std::min(seconds, duration - age_));
  } else if (particles_.empty()) {
    // The root keeps the storage of a removed object for now, so age_ may still be written below.
    remove();
  }
  age_ += seconds;
}

// A full load is given out over one lifespan, or over the whole duration when that is shorter.
void Emitter::emit(float seconds) {
  const int capacity = std::clamp(params_.maxParticles, 0, PARTICLE_LIMIT);
  const float lifespan = params_.particleLifespan.value;
  const float span = std::max(params_.duration < 0 ? lifespan : std::min(params_.duration, lifespan), SHORTEST_SECONDS);
  // Rounds to the nearest particle and carries the rest over. With 8 particles, a span of 2
  // seconds and steps of 0.125, each step owes 0.5, so one comes out at every second step. A
  // duration of 0 pays out the full load in one step of at least 0.01 seconds.
  for (owed_ += static_cast<float>(capacity) * seconds / span; owed_ >= 0.5F; owed_ -= 1) {
    // A particle that finds no room is still counted as paid, so no burst builds up. The move by
    // zero seconds puts a Radius particle on its circle.
    if (std::ssize(particles_) < capacity) move(particles_.emplace_back(makeParticle()), 0);
  }
}

Emitter::Particle Emitter::makeParticle() {
  // Rolled once and kept, because the velocity and the stored angle must agree.
  const float angle = roll(params_.angle);
  const Vector scatter = params_.sourcePositionVariance;
  const float x = random_.jittery(0, scatter.x);
  const float y = random_.jittery(0, scatter.y);
  return {.age = 0,
          .lifespan = std::max(roll(params_.particleLifespan), SHORTEST_SECONDS),
          .position = {x, y},
          .velocity = cartesian(roll(params_.speed), angle),
          .angle = angle,
          .spin = roll(params_.rotatePerSecond),
          .radius = {roll(params_.maxRadius), roll(params_.minRadius)},
          .size = {roll(params_.startParticleSize), roll(params_.finishParticleSize)},
          .rotation = {roll(params_.rotationStart), roll(params_.rotationEnd)}};
}

void Emitter::move(Particle& particle, float seconds) const {
  particle.age += seconds;
  if (params_.emitterType == EmitterParams::Type::Radius) {
    // Radius positions follow from the age alone, so steps add up no error.
    const float radius = interpolate(particle.age / particle.lifespan, particle.radius.from, particle.radius.to);
    particle.position = cartesian(radius, particle.angle + particle.spin * particle.age);
    return;
  }
  // At the origin there is no outward direction, and dividing by the length would be dividing by
  // zero.
  const Vector outward = particle.position.isZero() ? Vector() : particle.position / particle.position.getLength();
  const Vector acceleration = params_.gravity + outward * params_.radialAcceleration +
                              outward.getPerpendicular() * params_.tangentialAcceleration;
  particle.velocity += acceleration * seconds;
  particle.position += particle.velocity * seconds;
}

void Emitter::drawSelf(DrawList& list, const Transform& toPixels, float alpha) const {
  const BlendMode mode = params_.blendAdditive ? BlendMode::Add : BlendMode::Normal;
  for (const Particle& particle : particles_) {
    // Stays below 1, because advance() erases particles that have reached their lifespan.
    const float life = particle.age / particle.lifespan;
    // The variance can roll a size below zero.
    const float size = std::max(0.F, interpolate(life, particle.size.from, particle.size.to));
    const float rotation = interpolate(life, particle.rotation.from, particle.rotation.to);
    list.addQuad(toPixels * Transform::from(particle.position, rotation), Rect::around({}, {size, size}), texture_,
                 Texture::WHOLE, {mix(params_.startColor, params_.finishColor, life), alpha, mode});
  }
}

}  // namespace jolo
