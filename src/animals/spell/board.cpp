#include "animals/spell/board.h"

#include <algorithm>

#include "engine/engine.h"
#include "services/audio/sfx.h"
#include "services/flow/manager.h"
#include "services/graphics/images.h"
#include "services/graphics/particles.h"
#include "services/physics/physics.h"
#include "services/services.h"

namespace jolo::spell {
namespace {

constexpr Vector HOLE_SIZE{80, 80};
constexpr float SNAP_DISTANCE = 30;
constexpr float SNAP_SPEED = 18;     // offsets per second
constexpr float FORCE_FLOOR = 1.5F;  // a weaker pull counts as none
constexpr float SOFTEST_BUMP = 35;
constexpr float BUMP_VOLUME_PER_FORCE = 0.5F / 150;

// A word that bounced back off the top would hide its animal's cheering face.
void keepAloft(Ball& ball) {
  if (ball.body().linearVelocity().y > 0) ball.body().setLinearVelocity({});
}

}  // namespace

Board::Board(Services& app, Group& effects, float attraction) : app_(app), effects_(effects), attraction_(attraction) {
  app.controller.addEventListener<EnterFrame>(*this, [this] { onEnterFrame(); });
  app.physics.postCollision().connect(*this, [this](const PostCollisionEvent& bump) {
    if (playing_ && bump.force > SOFTEST_BUMP) app_.sfx.play("bump", bump.force * BUMP_VOLUME_PER_FORCE);
  });
}

Board::~Board() {
  app_.sfx.stop(LONG_SFX_CHANNEL);
}

DisplayObject& Board::addHole(std::string key, Vector position, float scale) {
  auto& image = add(app_.images.create("_animals/spell/images/hole.png", HOLE_SIZE * scale), position);
  image.toBack();
  holes_.push_back({std::move(key), image});
  return image;
}

Ball& Board::addBall(const BallDesign& design, Vector position) {
  auto& ball = add<Ball>(app_, design, position);
  ball.grabbed.connect(*this, [this, &ball] { holdInPlace(ball); });  // a finger may take it out again
  ball.released.connect(*this, [this, &ball] { onReleased(ball); });
  balls_.push_back(&ball);
  return ball;
}

void Board::setPlaying(bool playing) {
  playing_ = playing;
  for (Ball* ball : balls_) ball->setTouchEnabled(playing);
}

void Board::scatter(Vector impulse) {
  scattered_ = true;
  for (Ball* ball : balls_) {
    holdInPlace(*ball);
    ball->body().setLinearVelocity({});  // so that they all leave together, and the word can still be read
    ball->body().applyLinearImpulse(impulse);
  }
}

void Board::sparkle(std::optional<float> lifespan) {
  for (const Ball* ball : balls_) sparkleAt(ball->position(), lifespan);
}

void Board::onEnterFrame() {
  freeLeftHoles();
  for (Ball* ball : balls_) {
    if (playing_) click(*ball);
    scattered_ ? keepAloft(*ball) : pull(*ball);
    holdInPlace(*ball);
    ball->keepUpright();
  }
  if (!playing_) return;
  creak();
  settled.emit();
}

// For a ball that has drifted in by itself.
void Board::click(Ball& ball) {
  if (!ball.correct || ball.snapped || ball.isHeld()) return;
  ball.snapped = true;
  app_.sfx.play("snap_out", 0.35F);
}

// A ball that has clicked into its hole stays there when another is carried past or dropped beside it: the holes
// lie closer than two balls are wide. It goes on moving by the hole's pull, but no bump moves it, and a carried
// ball passes over it, so that a column fills from the top as easily as from its foot. A ball let go on top of it
// floats off it the same way: pushed out of an unmovable ball, it would be shot through the walls.
void Board::holdInPlace(Ball& ball) {
  const bool settled = isSettled(ball);
  const bool carrying = std::ranges::any_of(balls_, &Ball::isHeld);
  ball.body().setType(settled ? BodyType::Kinematic : BodyType::Dynamic);
  ball.body().setSensor(settled && (carrying || overlapsLooseBall(ball)));
}

bool Board::isSettled(const Ball& ball) const {
  return ball.snapped && ball.correct && !ball.isHeld() && !scattered_;
}

bool Board::overlapsLooseBall(const Ball& ball) const {
  return std::ranges::any_of(balls_, [&](const Ball* other) {
    const float reach = ball.radius() + other->radius();
    return other != &ball && !isSettled(*other) && ball.position().getDistanceTo(other->position()) < reach;
  });
}

void Board::freeLeftHoles() {
  for (Hole& hole : holes_) {
    hole.correct = false;
    if (hole.holder && hole.holder->position().getDistanceTo(hole.image.position()) >= SNAP_DISTANCE) {
      hole.holder = nullptr;
    }
  }
}

// A ball in a hole is drawn by that hole alone, and a filled hole draws no other ball: a second ball of its letter
// goes to the other hole of that letter, or floats free where a finger can take it.
bool Board::draws(const Hole& hole, const Ball& ball) const {
  if (hole.key != ball.key()) return false;
  const bool holdsOther =
      std::ranges::any_of(holes_, [&](const Hole& other) { return &other != &hole && other.holder == &ball; });
  return !holdsOther && (!hole.holder || hole.holder == &ball);
}

void Board::pull(Ball& ball) {
  const bool correctLastFrame = std::exchange(ball.correct, false);
  for (Hole& hole : holes_) {
    if (!draws(hole, ball)) continue;
    const Vector offset = hole.image.position() - ball.position();
    const float distance = offset.getLength();
    if (distance < SNAP_DISTANCE) {
      ball.body().setLinearVelocity(offset * SNAP_SPEED);
      if (!correctLastFrame && !ball.isHeld()) sparkleAt(hole.image.position());
      hole.holder = &ball;
      ball.correct = hole.correct = true;
    } else if (const float force = attraction_ / (distance * distance); force >= FORCE_FLOOR) {
      ball.body().applyLinearImpulse(offset * (force / distance));
    }
  }
  if (!ball.correct) ball.snapped = false;
}

// One decision for the whole board: a second hole of the same letter, or a second finger, must not chop the sound up.
void Board::creak() {
  if (std::ranges::none_of(balls_, [](const Ball* ball) { return ball->isHeld() && ball->correct; })) {
    app_.sfx.stop(LONG_SFX_CHANNEL);
  } else if (!app_.engine.audio.isPlaying(LONG_SFX_CHANNEL)) {
    app_.sfx.play("stretch", {.volume = 0.2F, .channel = LONG_SFX_CHANNEL});
  }
}

void Board::onReleased(Ball& ball) {
  app_.sfx.stop(LONG_SFX_CHANNEL);
  if (!ball.correct) return;
  ball.snapped = true;
  sparkleAt(ball.position());
  app_.sfx.play("snap_out", 0.2F);
}

void Board::sparkleAt(Vector position, std::optional<float> lifespan) {
  app_.particles.emit("snap_in", effects_, position, {.color = Color::gray(1), .particleLifespan = lifespan});
}

}  // namespace jolo::spell
