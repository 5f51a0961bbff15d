/*
 * A ball is a physics body that a finger pulls by a touch joint. onTouch turns touches into grab,
 * drag and letGo, which keep the joint and finger_ in step, and the two signals tell the board and
 * the scene. The disc, shine and text sit in face_, which can be turned back while the body rolls.
 */
#include "animals/spell/ball.h"

#include "base/nearest.h"
#include "config/layout.h"
#include "engine/display/shapes.h"
#include "engine/input/input.h"
#include "services/graphics/bmf.h"
#include "services/graphics/images.h"
#include "services/graphics/particles.h"
#include "services/physics/physics.h"
#include "services/services.h"

namespace jolo::spell {
namespace {

// At scale 1.
constexpr float DISC_RADIUS = 35;
constexpr float BODY_RADIUS = 36;
constexpr float TOUCH_RADIUS = 40;
constexpr Vector GLAZE_SIZE{80, 80};
constexpr float LABEL_SCALE = 0.4F;

constexpr TouchJointDef GRIP{.frequency = 6, .dampingRatio = 1, .maxForce = 20000};
constexpr float RESTING_Y = 40;  // a ball above this lies against the top of the screen
constexpr Vector TAP_PUSH{0, 50};

}  // namespace

Ball::Ball(Services& app, const BallDesign& design, Vector position) : app_(app), key_(design.key), glow_(design.glow) {
  setPosition(position);
  setScale(design.scale);
  face_.add<Circle>(DISC_RADIUS, design.color);
  auto& glaze = face_.add(app.images.create("_animals/spell/images/ball.png", GLAZE_SIZE));
  face_.add(app.bmf.newString(design.font, design.text, Align::Center)).setScale(LABEL_SCALE);
  if (design.glazedLabel) glaze.toFront();

  // radius() reads the scale, so setScale has to come first: at 0.8 the body measures 28.8.
  const Fixture rubber{.density = 1, .friction = 0.6F, .bounce = 0.55F, .filter = BOARD_FILTER, .radius = radius()};
  body_ = &app.physics.addBody(*this, {.fixtures = {rubber}, .linearDamping = 0.5F, .angularDamping = 5});
  touch.connect(*this, [this](const TouchEvent& event) { return onTouch(event); });
}

float Ball::radius() const {
  return BODY_RADIUS * scale().x;
}

// Round, so that the corners of its picture do not take a touch from the ball beside it.
void Ball::collectOwnHits(Vector localPoint, std::vector<Handle<DisplayObject>>& hits) {
  if (localPoint.getLength() <= TOUCH_RADIUS) hits.emplace_back(*this);
}

bool Ball::onTouch(const TouchEvent& event) {
  if (!touchEnabled_) return false;
  // Grabbing comes first, so that the new finger passes the test below. If a second finger takes
  // the ball, later events of the first are swallowed without effect.
  if (event.began()) grab(event.id);
  if (event.id != finger_) return true;

  if (event.moved()) drag(event.position);
  if (event.over()) letGo();
  // letGo leaves moved_ as it was, so a tap can still be told from a drag here. The push is
  // downward, against the upward gravity.
  if (event.ended() && !moved_ && y() < RESTING_Y) body_->applyLinearImpulse(TAP_PUSH);
  return true;
}

void Ball::grab(int finger) {
  // Without this the joint of an earlier finger would go on pulling. The new one holds the ball by
  // its middle.
  if (joint_) joint_->remove();
  joint_ = body_->addTouchJoint(position(), GRIP);
  app_.input.setFocus(*this, finger);
  finger_ = finger;
  moved_ = false;
  app_.particles.emit("glow", *this, {}, {.color = glow_}).toBack();
  // Sent last, when isHeld() is already true: the board's listener relies on that to make a
  // settled ball movable again.
  grabbed.emit();
}

void Ball::drag(Vector contentPoint) {
  joint_->setTarget(ontoScreen(app_.system.translate(contentPoint)));
  moved_ = true;
}

void Ball::letGo() {
  joint_->remove();
  finger_.reset();
  released.emit();
}

// The nearest place at which the whole ball shows: a finger never pulls it against a wall.
Vector Ball::ontoScreen(Vector point) const {
  // A negative growth shrinks the screen on all sides. With a radius of 28.8 and a width of 480, x
  // stays between 28.8 and 451.2.
  return nearestWithin(Rect::at({}, app_.system.size()).grown(-radius()), point);
}

}  // namespace jolo::spell
