/*
 * Builds the picture of a level from back to front: grass, tufts, the holes by depth, and a
 * foreground strip over them all. The layout gives the centres, which are then grouped by height,
 * and each height gets three layers: backs, animals and fronts. An animal put into a hole's group
 * is thus hidden by the front of its own hole and by nearer holes, but not by farther ones. Two
 * orders are at work here: holes are drawn by depth but numbered by the layout.
 */
#include "animals/whack/meadow.h"

#include <fmt/core.h>

#include <numeric>

#include "animals/whack/hole_layout.h"
#include "base/random.h"
#include "config/layout.h"
#include "engine/display/shapes.h"
#include "services/graphics/depth_sorter.h"
#include "services/graphics/images.h"
#include "services/graphics/sprite_factory.h"
#include "services/services.h"

namespace jolo::whack {
namespace {

constexpr Color GRASS{0.4745F, 0.6039F, 0.2274F};
constexpr int TUFTS = 50;
constexpr int TUFT_PICTURES = 4;
constexpr int HOLE_PICTURES = 3;
constexpr float FOREGROUND_HEIGHT = 60;

// Pictures of one name that follow each other are drawn in one go.
std::string pictureName(const DisplayObject& object) {
  return object.describe().value_or(Description()).name;
}

// The holes from the highest on the screen, which is the farthest, to the lowest, with those at one height together:
// the order in which the layout takes them to be drawn.
std::vector<std::vector<size_t>> byDepth(const std::vector<Vector>& centres) {
  std::vector<size_t> order(centres.size());
  std::iota(order.begin(), order.end(), 0);
  std::ranges::stable_sort(order, {}, [&](size_t hole) { return centres[hole].y; });
  std::vector<std::vector<size_t>> depths;
  for (const size_t hole : order) {
    // The heights are compared exactly, so a hole that the layout moved down leaves its row and
    // gets a depth of its own, unless another lies at just that height.
    if (depths.empty() || centres[depths.back().front()].y != centres[hole].y) depths.emplace_back();
    depths.back().push_back(hole);
  }
  return depths;
}

}  // namespace

Meadow::Meadow(Services& app, const Level& level, const Rect& openSky, const std::vector<PopupFigure>& figures)
    : app_(app), tufts_(app.assets, "meadowTufts", "art.whack.tufts") {
  const Layout& system = app.system;
  add<Rectangle>(Rect::at({}, system.size()), GRASS);
  addTufts();

  // The rows are joined from the back, each from left to right. The place in this list is the hole
  // number that a turn's placements use.
  std::vector<Vector> centres;
  for (const std::vector<Vector>& row : layHoles(system, level.layout, openSky, figures))
    centres.insert(centres.end(), row.begin(), row.end());
  // The groups are made in order of depth, but `holes_` must follow the hole numbers. The pointers
  // keep them until all exist, since a Hole holds a reference and cannot be filled in later.
  std::vector<Group*> animalsOf(centres.size());
  for (const std::vector<size_t>& depth : byDepth(centres)) {
    auto& backs = add<Group>();
    auto& animals = add<Group>();
    auto& fronts = add<Group>();
    for (const size_t hole : depth) {
      animalsOf[hole] = &animals.add<Group>();
      addHole(backs, fronts, centres[hole]);
    }
    // Sorting stays within one layer of one depth, so it cannot bring a farther hole in front of a
    // nearer one.
    for (Group* layer : {&backs, &fronts}) DepthSorter::sort(*layer, pictureName);
  }
  for (size_t hole = 0; hole < centres.size(); ++hole) holes_.push_back({*animalsOf[hole], centres[hole]});
  addPicture(*this, fmt::format("scenery/front{}", level.index), {system.width, FOREGROUND_HEIGHT},
             {system.width / 2, system.height - FOREGROUND_HEIGHT / 2}, false);
}

// Clears what is in the groups but keeps the groups themselves, to which `holes_` refers.
void Meadow::emptyHoles() {
  for (const Hole& hole : holes_) hole.group.clear();
}

// Strews the tufts over the whole screen. They are added before the holes and so lie under them.
void Meadow::addTufts() {
  Random& random = app_.random;
  auto& tufts = add<Group>();
  for (int i = 0; i < TUFTS; ++i) {
    const int picture = random(TUFT_PICTURES);
    const Vector place{random(static_cast<int>(app_.system.width)), random(static_cast<int>(app_.system.height))};
    auto& tuft = tufts.add(app_.sprites.create({.name = fmt::format("grass{}", picture), .sheet = tufts_.id()}), place);
    if (random.coinToss()) tuft.mirror();
  }
}

void Meadow::addHole(Group& backs, Group& fronts, Vector centre) {
  // Back and front share one toss, because together they draw one rim; which of the three pictures
  // each gets is drawn separately.
  const bool mirrored = app_.random.coinToss();
  addPicture(backs, fmt::format("hole_back{}", app_.random(HOLE_PICTURES)), HOLE_SIZE, centre, mirrored);
  addPicture(fronts, fmt::format("hole_front{}", app_.random(HOLE_PICTURES)), HOLE_SIZE, centre, mirrored);

  // An animal cannot be touched through the ground.
  auto& catcher = fronts.add<Rectangle>(Rect::around(centre + CATCHER_OFFSET, HOLE_SIZE));
  // The catcher has nothing to show, but must still be found by touches, so hit testing is turned
  // on by hand.
  catcher.setVisible(false);
  catcher.setHitTestable(true);
  // Returning true uses up the touch, which would otherwise go on to the animal behind the front.
  catcher.touch.connect(catcher, [](const TouchEvent&) { return true; });
}

// Places a picture by its centre, scaled to `size`.
void Meadow::addPicture(Group& layer, const std::string& name, Vector size, Vector centre, bool mirrored) {
  auto& picture = layer.add(app_.images.create("_animals/whack/images/" + name + ".png", size), centre);
  if (mirrored) picture.mirror();
}

}  // namespace jolo::whack
