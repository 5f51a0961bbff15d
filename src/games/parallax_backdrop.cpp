/*
 * Paints a landscape in five layers and scrolls it by one number, marker_, which is 0 at page 0
 * and falls by 480 a page. set() and the scroll of to() change that number, and a listener on the
 * engine's frame then shifts the layers by their share of it and hides animals on pages out of
 * view. Animals are placed in the coordinates of their own layer, where page n begins at 480 * n,
 * whatever the scroll position.
 */
#include "games/parallax_backdrop.h"

#include "base/math.h"
#include "config/layout.h"
#include "engine/display/shapes.h"
#include "engine/engine.h"
#include "services/flow/tween.h"
#include "services/graphics/depth_sorter.h"
#include "services/graphics/images.h"
#include "services/services.h"

namespace jolo {
namespace {

constexpr float PAGE_WIDTH = 480;
constexpr int LAST_PAGE = 6;
constexpr Millis DRIFT_TIME = 100 * SECOND;

constexpr float LARGEST_GROUP = 6;
constexpr float CROWDED_SCALE = 0.6F;

struct Height {
  float onPad;
  float elsewhere;  // on a 3:2 screen

  float on(const Layout& system) const { return system.isPad ? onPad : elsewhere * system.thinness; }
};

// Copies of one picture, side by side.
struct Scenery {
  const char* name;
  Vector size;
  Height y;
  float firstX;
  float spacing;
  int copies;
};

constexpr float FOREST_SCALE = 1.5F;
constexpr Scenery MOUNTAINS{"mountains", {423, 74}, {53, 39}, 0, 500, 2};
constexpr Scenery GROUND_STRIP{"background", {512, 18}, {80, 69}, 0, 512, 5};
constexpr Scenery BACK_FOREST{"back_forest", Vector(467, 74) * FOREST_SCALE, {110, 96}, 384, 768, 3};
constexpr Scenery TREES{"trees", Vector(440, 115) * FOREST_SCALE, {115, 100}, 384, 768, 3};

constexpr Rect SKY = Rect::at({0, -600}, {1024, 800});
constexpr Color HIGH_SKY{0.2628F, 0.698F, 0.996F};
constexpr Color LOW_SKY{0.698F, 0.8784F, 0.996F};
constexpr Color GRASS{0.4667F, 0.6627F, 0.0039F};
constexpr Height GRASS_TOP{89, 75};
constexpr float GRASS_DEPTH = 400;
constexpr Height GROUND_LINE{95, 88};  // above the bottom of the screen

void paint(Services& app, Group& layer, const Scenery& scenery) {
  const std::string file = std::string("_games/images/parallax_scenery/") + scenery.name + ".png";
  for (int i = 0; i < scenery.copies; ++i) {
    const float x = scenery.firstX + scenery.spacing * static_cast<float>(i);
    layer.add(app.images.create(file, scenery.size), {x, scenery.y.on(app.system)});
  }
}

float leftOf(int page) {
  return PAGE_WIDTH * static_cast<float>(page);
}

}  // namespace

ParallaxBackdrop::ParallaxBackdrop(Services& app, ParallaxOptions options) : app_(app), options_(std::move(options)) {
  // The order of the enum counts twice: later layers lie in front, and moveLayers() makes them
  // faster.
  for (Group*& layer : layers_) layer = &add<Group>();
  paintSky();
  paintGround();
  app.engine.enterFrame.connect(*this, [this] { moveLayers(); });
}

void ParallaxBackdrop::paintSky() {
  layers_[Sky]->add<Rectangle>(SKY).setGradient(HIGH_SKY, LOW_SKY);
  paint(app_, *layers_[Mountains], MOUNTAINS);
}

// The grass is one piece, so that it shows no seam.
void ParallaxBackdrop::paintGround() {
  // Half a strip before the first one's x of 0, so the grass runs from -256 to 2304.
  const Vector corner(-GROUND_STRIP.spacing / 2, GRASS_TOP.on(app_.system));
  layers_[Ground]->add<Rectangle>(Rect::at(corner, {GROUND_STRIP.spacing * GROUND_STRIP.copies, GRASS_DEPTH}), GRASS);
  paint(app_, *layers_[Ground], GROUND_STRIP);
  paint(app_, *layers_[Ground], BACK_FOREST);
  paint(app_, *layers_[Trees], TREES);
}

void ParallaxBackdrop::set(int page) {
  marker_ = -leftOf(page);
}

void ParallaxBackdrop::to(int page, Millis time, std::function<void()> onComplete) {
  // Starts from where marker_ is at the call, so that a takeover goes on without a jump.
  const auto scroll = [this, from = marker_, page](float progress) {
    marker_ = interpolate(progress, from, -leftOf(page));
  };
  // Two scrolls at once would both write marker_.
  scroll_.cancel();
  scroll_ = app_.tween.drive(
      *this, {.time = time, .transition = easing::inOutQuad, .onUpdate = scroll, .onComplete = std::move(onComplete)});
}

void ParallaxBackdrop::oscillate() {
  // Either leg takes 100 seconds, whatever its length. The way back ends at page 1, so the empty
  // page 0 is not shown again.
  to(LAST_PAGE, DRIFT_TIME, [this] { to(1, DRIFT_TIME, [this] { oscillate(); }); });
}

void ParallaxBackdrop::placeAnimal(int page, std::unique_ptr<DisplayObject> animal) {
  stand(std::move(animal), page, {PAGE_WIDTH / 2, 0}, app_.system.spriteScale);
}

void ParallaxBackdrop::placeAnimals(int page, std::vector<std::unique_ptr<DisplayObject>> animals) {
  // One animal keeps scale 1 and six get 0.6. Three give (3 - 1) / (6 - 1) = 0.4, and so 1 - 0.4 *
  // 0.4 = 0.84.
  const float scale = interpolate(normalize(static_cast<float>(animals.size()), 1, LARGEST_GROUP), 1, CROWDED_SCALE);
  const std::vector<Vector> places = options_.getPos(static_cast<int>(animals.size()));
  // getPos must return a place for each animal, or at() throws std::out_of_range.
  for (size_t i = 0; i < animals.size(); ++i) stand(std::move(animals[i]), page, places.at(i), scale);
  DepthSorter::sort(*layers_[Animals], &DisplayObject::y);
}

void ParallaxBackdrop::stand(std::unique_ptr<DisplayObject> animal, int page, Vector place, float scale) {
  const float groundLine = app_.system.height - GROUND_LINE.on(app_.system);
  layers_[Animals]->add(std::move(animal), place + Vector(leftOf(page), groundLine)).setScale(scale);
}

void ParallaxBackdrop::moveLayers() {
  for (size_t depth = 0; depth < layers_.size(); ++depth) {
    // On page 2, with marker_ at -960, the sky stays at 0, the mountains go to -240, the ground to
    // -480, the trees to -720 and the animals to -960.
    layers_[depth]->setX(marker_ * static_cast<float>(depth) / static_cast<float>(Animals));
  }
  hideOtherPages();
}

// The tail of an outer animal would reach onto the next page.
void ParallaxBackdrop::hideOtherPages() {
  for (size_t i = 0; i < layers_[Animals]->numChildren(); ++i) {
    DisplayObject& animal = layers_[Animals]->child(i);
    // An x of 1200 gives page 2. An animal placed outside the 480 of its own page would be counted
    // to another.
    const auto page = static_cast<int>(animal.x() / PAGE_WIDTH);
    // An animal of page 2 shows while marker_ lies between -1440 and -480. At rest on page 1 the
    // distance is exactly 480, which hides it.
    animal.setVisible(std::abs(leftOf(page) + marker_) < PAGE_WIDTH);
  }
}

}  // namespace jolo
