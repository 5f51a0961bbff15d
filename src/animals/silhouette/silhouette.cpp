/*
 * Puts a puppet, its rim and a separate touch sensor together as one hidden animal. The sensor
 * lies in the meadow and not in this group, so it keeps its place while the silhouette drops in.
 * Being found sets done_, brightens the puppet step by step and ends in a laugh, which also starts
 * the puppet's idle cycle. The sensor stays until flyOut, so that a found animal can still be
 * tapped.
 */
#include "animals/silhouette/silhouette.h"

#include "animals/puppet/puppet_table.h"
#include "animals/silhouette/animal_shapes.h"
#include "base/random.h"
#include "services/audio/sfx.h"
#include "services/audio/sounds.h"
#include "services/flow/trigger.h"
#include "services/flow/tween.h"
#include "services/graphics/particles.h"
#include "services/graphics/sprite_factory.h"
#include "services/physics/physics.h"
#include "services/services.h"

namespace jolo::silhouette {
namespace {

constexpr float SHAPE_SCALE = 1.4F / 2;
constexpr float RIM_SCALE = 2;          // they are baked at half size
constexpr Vector RIM_CENTRE{210, 210};  // of a rim's frame, in its animal's drawing

constexpr float FLIGHT_HEIGHT = 500;
constexpr Millis FLIGHT_TIME = 500;
constexpr int LATEST_DROP = 500;
constexpr const char* LANDING_SOUNDS[] = {"basketball", "football",   "mexfish2",   "mexfish3", "mouse_hit1",
                                          "mouse_hit2", "mouse_hit3", "mouse_hit4", "bump"};

constexpr int BRIGHTNESS_STEPS = 5;
constexpr Millis STEP_TIME = 50;
constexpr Millis LAUGH_TIME = 2000;
constexpr Millis PENALTY_GRACE = 2000;

}  // namespace

// The order of the members matters: addRim needs the loaded rimSheet_ and the word held by
// animal_. Place and scale are set before addSensor, which reads both. The pause stops the cycle
// that the controller began when it was constructed, because the rim fits only the still pose.
Silhouette::Silhouette(Services& app, const std::string& word, Group& meadow, Vector place, float scale)
    : app_(app),
      rimSheet_(app.assets),
      animal_(add<AnimalSprite>(app, word)),
      rim_(addRim()),
      puppet_(app, animal_, {.sad = true, .happy = true}) {
  setPosition(place);
  setScale(scale);
  puppet_.pause();
  animal_.setFillColor(Color::gray(0));
  addSensor(meadow);
}

// The animals stand so close that they would melt into one black shape without it.
DisplayObject& Silhouette::addRim() {
  auto& rim = add(app_.sprites.create({.name = "rim_" + word(), .sheet = rimSheet_.id(), .scale = RIM_SCALE}),
                  puppetDesign(word()).toPuppet(RIM_CENTRE));
  rim.toBack();
  return rim;
}

void Silhouette::addSensor(Group& meadow) {
  const AnimalShape& shape = animalShape(word());
  // The bounds are converted from this group's coordinates to those of its parent, where the
  // sensor is to lie.
  Sensor& sensor = meadow.add<Sensor>(transform().apply(animal_.bounds()));
  sensor.moveBy(shape.offset * scale().x);
  sensor.setVisible(false);
  sensor.sprite = *this;
  // The polygons grow with the silhouette. Only the x scale is read, so the scale has to be the
  // same both ways.
  app_.physics.addBody(sensor, {.fixtures = physicsData(shape, SHAPE_SCALE * scale().x), .isSleepingAllowed = false});
  dummy_ = sensor;
}

void Silhouette::dropIn() {
  // Read before the jump upwards, so that the fall ends exactly where the sensor waits. With a
  // drawn delay of 300 the animal lands after 800 ms.
  const float place = y();
  setY(place - FLIGHT_HEIGHT);
  app_.tween.create(*this, {.time = FLIGHT_TIME,
                            .delay = static_cast<Millis>(app_.random(LATEST_DROP)),
                            .y = place,
                            .transition = easing::inQuad,
                            .onComplete = [this] { app_.sfx.play(app_.random.pick(LANDING_SOUNDS)); }});
}

void Silhouette::flyOut() {
  app_.sfx.play("card_go", 0.4F);
  // Goes first, so that the animal can't be touched during its flight.
  if (dummy_) dummy_->remove();
  app_.tween.create(
      *this, {.time = FLIGHT_TIME, .y = y() - FLIGHT_HEIGHT, .transition = easing::outQuad, .onComplete = [this] {
                remove();
              }});
}

void Silhouette::fadeIn() {
  // Set before the colours come, so that the next tap already counts as one on a found animal.
  done_ = true;
  app_.particles.emit("gold_bling", *parent(), transform().apply(Vector(0, animal_.bounds().centre().y)));
  brighten(1);
}

// The rim goes as the colours come: it fits the still animal only, and a coloured one needs none.
void Silhouette::brighten(int step) {
  if (step > BRIGHTNESS_STEPS) return laugh();
  // Step 1 gives a brightness of 0.2 and a rim alpha of 0.8; step 5 gives 1 and 0. The sixth call
  // comes after 250 ms and laughs instead. Without the cast the integer division would give 0 up
  // to the last step.
  const float brightness = static_cast<float>(step) / BRIGHTNESS_STEPS;
  animal_.setFillColor(Color::gray(brightness));
  rim_.setAlpha(1 - brightness);
  app_.trigger.create(*this, STEP_TIME, [this, step] { brighten(step + 1); });
}

void Silhouette::laugh() {
  // When the time is up, the controller goes on with its idle cycle.
  puppet_.play(PuppetClip::Happy, LAUGH_TIME);
  app_.sfx.play("vox_" + word(), 0.5F);
}

void Silhouette::chat() {
  // Flipped first, so the first tap says the name and the second one laughs.
  toggle_ = !toggle_;
  if (!toggle_) return laugh();
  app_.sounds.playAnimalVocab(word(), {.gender = Gender::Female, .tone = Tone::Normal, .article = true});
}

bool Silhouette::chargePenalty() {
  if (penalty_.pending()) return false;
  // The timer does nothing when it ends; only its pending state counts. A second wrong tap within
  // two seconds is free, but another animal has its own timer.
  penalty_ = app_.trigger.create(*this, PENALTY_GRACE, [] {});
  return true;
}

}  // namespace jolo::silhouette
