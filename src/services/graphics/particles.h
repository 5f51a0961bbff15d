// Particle effects by name, from the files in "_games/particles".
#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/display/emitter.h"
#include "engine/display/group.h"

namespace jolo {

class Engine;
class Sfx;
struct Switches;

struct EmitOptions {
  float scale = 1;  // of the particles' sizes and radii
  std::optional<Color> color;
  bool noSound = false;  // the "gold" effects ring
  float soundVolume = 0.1F;
  // In place of the file's.
  std::optional<int> maxParticles;
  std::optional<float> sourcePositionVariancex;
  std::optional<float> particleLifespan;
};

class Particles {
 public:
  Particles(Engine& engine, Sfx& sfx, const Switches& switches) : engine_(engine), sfx_(sfx), switches_(switches) {}

  // The emitter removes itself when it is done. With particles switched off it gives out none.
  Emitter& emit(const std::string& name, Group& group, Vector position, const EmitOptions& options = {});

 private:
  struct Effect {
    EmitterParams params;
    TexturePtr texture;
  };

  const Effect& effect(const std::string& name);

  Engine& engine_;
  Sfx& sfx_;
  const Switches& switches_;
  std::map<std::string, Effect> effects_;
};

}  // namespace jolo
