/*
 * Takes an obstacle from its table row to its end. When added it draws a name, copies that name's
 * row and builds its look. Each hit then lowers the health, and the obstacle either cracks or
 * bursts. A burst leaves a separate picture behind, tells the world's listeners, and then reports
 * the destruction to the game.
 */
#include "trevik/world/entities/obstacle.h"

#include <cctype>
#include <stdexcept>

#include "base/text.h"
#include "services/audio/sfx.h"
#include "services/flow/tween.h"
#include "trevik/world/entities/explosion_fx.h"
#include "trevik/world/updates.h"
#include "trevik/world/world.h"

namespace jolo::trevik {
namespace {

constexpr char SHEET_WORD[] = "world";
constexpr char SOUND_FOLDER[] = "_blast/";
constexpr int VARIANT_DIGITS = 2;
constexpr int FULL_TURN = 360;

// "rock%03" becomes "rock01" or "rock02" at level 2: the more broken the obstacle, the more sounds it has.
std::string pickVariants(std::string name, int level, Random& random) {
  const auto isDigit = [&](size_t at) {
    return at < name.size() && std::isdigit(static_cast<unsigned char>(name[at]));
  };
  for (size_t at = name.find('%'); at != std::string::npos; at = name.find('%', at + 1)) {
    // The two digits only mark the spot: their value is not read, and the level alone sets the
    // range. A percent sign without two digits after it stays as it is. Level 0, from a hit of
    // less than one point, counts as 1.
    if (isDigit(at + 1) && isDigit(at + 2))
      name.replace(at, 1 + VARIANT_DIGITS, zfill(random(std::max(1, level)), VARIANT_DIGITS));
  }
  return name;
}

}  // namespace

Obstacle::Obstacle(ObstacleOptions options) : options_(std::move(options)) {
  if (options_.name.empty()) throw std::invalid_argument("an obstacle needs a name");
}

void Obstacle::handleAdded() {
  name_ = app().random.pick(options_.name);
  if (const BodyTable& bodies = world()->data.tables.bodies; bodies.contains(name_)) row_ = bodies.at(name_);
  health = maxHealth = row_.health;
  damage = row_.damage;

  CompositeDef def = options_.def.value_or(usualLook());
  // Set after the choice of look, so that a definition from the options points to this obstacle
  // too.
  def.entity = this;
  look_ = add(world()->composites.create(def));
  growIn(options_.scale);
  if (options_.fadeIn) setAlpha(0);
}

CompositeDef Obstacle::usualLook() const {
  return {.layers = {{.sprite = name_, .shape = name_, .sheet = SHEET_WORD, .scale = options_.scale}},
          .filter = options_.filter.value_or(context().config.obstacleCollisionFilter),
          .variation = options_.variation};
}

void Obstacle::handleFrame() {
  if (!options_.fadeIn) return;
  const auto [frames, fullAlpha] = *options_.fadeIn;
  // With 4 frames and an alpha of 0.8 the calls give 0.2, 0.4, 0.6 and 0.8, and the last one ends
  // the fade. The two values are copied out above because reset() destroys the option while they
  // are still needed.
  if (++fade_ >= frames) options_.fadeIn.reset();
  setAlpha(fade_ >= frames ? fullAlpha : fullAlpha * static_cast<float>(fade_) / static_cast<float>(frames));
}

void Obstacle::handleRemoved() {
  if (explosion) explosion->kill();
}

void Obstacle::completedPath() {
  if (world()) world()->dispatch(ObstacleCompletedPath{*this});
}

void Obstacle::applyDamage(const Damage& hit) {
  if (isDead()) return;
  if (!health) return playSound(row_.audio);

  *health -= hit.amount;
  // The level is the whole points lost so far. From 3, two hits of 0.75 leave 1.5, and floor(3 -
  // 1.5) gives level 1.
  const auto level = static_cast<int>(std::floor(maxHealth.value() - *health));
  playSound(pickVariants(row_.audio, level, app().random));
  if (*health > 0) {
    look_->play(crackSequence(level));
  } else {
    burst(hit);
  }
}

void Obstacle::playSound(const std::string& name) {
  if (!name.empty()) app().sfx.play(SOUND_FOLDER + name);
}

void Obstacle::burst(const Damage& hit) {
  showExplosion();
  // The report must come before leaveWorld. A recycler that listens hands the place back only if
  // its own call is the one that removes the obstacle, so the other order would lose the place.
  world()->dispatch(ObstacleLeft{*this});
  leaveWorld();

  const bool dissolves = hit.ball && world()->data.tables.props.game.ballDiesWhenKilling;
  context().sendUpdate(DestroyedObstacle{hit.ballType, hit.playerNum, *this, *maxHealth});
  if (dissolves) context().sendUpdate(BallOut{*hit.ball, BallOut::Reason::Dissolve});
}

// The picture is nobody's but the layer's, so it plays on after the obstacle has gone.
void Obstacle::showExplosion() {
  auto& picture =
      world()->view.frontFXLayer.add(world()->composites.create(usualLook(), {}, {.noShape = true}), position());
  picture.setRotation(static_cast<float>(app().random(FULL_TURN)));
  picture.play(EXPLODE_SEQUENCE);
  app().tween.create(picture,
                     {.time = row_.explodeDuration, .alpha = 0, .transition = easing::inCirc, .onComplete = [&picture] {
                        picture.remove();
                      }});
}

}  // namespace jolo::trevik
