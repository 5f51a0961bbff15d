/*
 * Starts particle effects by name, reading each effect's file on first use and keeping the result
 * for later calls. emit settles colour and sound, fetches the shared effect, and hands a copy of
 * its parameters, changed by the caller's options, to a new emitter in the given group. A file
 * that cannot be used is reported and leaves an effect with default parameters, so emit returns an
 * emitter in that case too.
 */
#include "services/graphics/particles.h"

#include <fmt/core.h>

#include "base/json_number.h"
#include "config/switches.h"
#include "engine/engine.h"
#include "services/audio/sfx.h"

namespace jolo {
namespace {

const std::string FOLDER = "_games/particles/";
constexpr Color GOLD{1, 0.8F, 0};
constexpr int BLING_SOUNDS = 4;

// The helpers build the file's keys from a stem: spread("speed") reads speed and speedVariance,
// pair("gravity") reads gravityx and gravityy, and color("startColor") reads startColorRed and its
// three siblings. A key that is absent counts as 0, which makes Gravity the default emitter type.
EmitterParams readParams(const nlohmann::json& file) {
  const auto number = [&](const std::string& key) { return jsonField(file, key, 0.F); };
  const auto spread = [&](const std::string& key) { return Spread{number(key), number(key + "Variance")}; };
  const auto pair = [&](const std::string& key) { return Vector(number(key + "x"), number(key + "y")); };
  const auto color = [&](const std::string& key) {
    return Color{number(key + "Red"), number(key + "Green"), number(key + "Blue"), number(key + "Alpha")};
  };
  return {.emitterType = number("emitterType") == 0 ? EmitterParams::Type::Gravity : EmitterParams::Type::Radius,
          .maxParticles = jsonField(file, "maxParticles", 0, 0, std::numeric_limits<int>::max()),
          .duration = number("duration"),
          .particleLifespan = spread("particleLifespan"),
          .angle = spread("angle"),
          .startParticleSize = spread("startParticleSize"),
          .finishParticleSize = spread("finishParticleSize"),
          .rotationStart = spread("rotationStart"),
          .rotationEnd = spread("rotationEnd"),
          .startColor = color("startColor"),
          .finishColor = color("finishColor"),
          .blendAdditive = file.value("blendAdditive", false),
          .sourcePositionVariance = pair("sourcePositionVariance"),
          .speed = spread("speed"),
          .gravity = pair("gravity"),
          .radialAcceleration = number("radialAcceleration"),
          .tangentialAcceleration = number("tangentialAcceleration"),
          .maxRadius = spread("maxRadius"),
          .minRadius = spread("minRadius"),
          .rotatePerSecond = spread("rotatePerSecond")};
}

// Takes the parameters by value, because the original is shared by later calls with the same name.
EmitterParams adjusted(EmitterParams params, const EmitOptions& options, std::optional<Color> color) {
  params.maxParticles = options.maxParticles.value_or(params.maxParticles);
  params.sourcePositionVariance.x = options.sourcePositionVariancex.value_or(params.sourcePositionVariance.x);
  // Replaces the middle value only; the file's variance still applies around it.
  params.particleLifespan.value = options.particleLifespan.value_or(params.particleLifespan.value);
  // Value and variance scale together to keep their proportion: 20 with variance 5 becomes 10 with
  // 2.5 at scale 0.5.
  for (Spread* size : {&params.startParticleSize, &params.finishParticleSize, &params.minRadius, &params.maxRadius}) {
    *size = {size->value * options.scale, size->variance * options.scale};
  }
  // The file's alphas are kept, so a recoloured effect fades as it did before.
  if (color) {
    params.startColor = color->withAlpha(params.startColor.alpha);
    params.finishColor = color->withAlpha(params.finishColor.alpha);
  }
  return params;
}

}  // namespace

Emitter& Particles::emit(const std::string& name, Group& group, Vector position, const EmitOptions& options) {
  // Callers get a real emitter to hold even here, but no sound is played and no file is read.
  if (switches_.DISABLE_PARTICLES) return group.add<Emitter>(engine_.random, nullptr, EmitterParams());

  std::optional<Color> color = options.color;
  if (name.starts_with("gold")) {
    // A colour from the caller wins over the gold.
    color = color.value_or(GOLD);
    if (!options.noSound) sfx_.play(fmt::format("bling/bling_0{}", engine_.random(BLING_SOUNDS)), options.soundVolume);
  }
  const auto& [params, texture] = effect(name);
  return group.add(std::make_unique<Emitter>(engine_.random, texture, adjusted(params, options, color)), position);
}

const Particles::Effect& Particles::effect(const std::string& name) {
  // The entry is made before the file is read, so a failed effect is neither read nor reported
  // again. References to map entries survive later insertions.
  const auto [entry, isNew] = effects_.try_emplace(name);
  if (!isNew) return entry->second;

  const std::string path = FOLDER + name + ".json";
  try {
    const auto file = nlohmann::json::parse(readFile(engine_.files.resource(path)).value_or(""));
    // Both halves are built before the assignment, so an exception leaves the entry at its
    // defaults, not half filled.
    entry->second = {readParams(file), engine_.textures.load(FOLDER + file.at("textureFileName").get<std::string>())};
  } catch (const std::exception&) {  // not JSON, or a number that makes no sense
    engine_.journal.missing(path);
  }
  return entry->second;
}

}  // namespace jolo
