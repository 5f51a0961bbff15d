/*
 * Tells which points of the screen an animal covers, by asking the baked sheet at each step of a
 * grid whether the picture there is solid. figureOf takes the visible parts from back to front,
 * boxes in the animal's own, and sorts the points of that box into shown and covered.
 * Figure::middle then works on those points alone. The sheet is read once, at the first call, and
 * shared by later ones.
 */
#include "support/animal_figure.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <map>

#include "config/vocab.h"

namespace jolo {
namespace {

constexpr float GRID_STEPS_ACROSS = 80;

// The baked animal sheet, read apart from the app.
class Artwork {
 public:
  bool has(const std::string& name) const { return frames_.contains(name); }

  // Scales both axes by the widths, so a part must be drawn upright and evenly scaled: where a
  // source 200 wide is drawn 100 wide, a pixel 10 from the left edge is texel 20. A name that the
  // sheet lacks throws, so figureOf drops such parts first.
  bool isSolid(const VisibleObject& part, Vector pixel) const {
    const auto& [stored, source] = frames_.at(part.name);
    const Vector texel = source.topLeft() + (pixel - part.box.topLeft()) * (source.width() / part.box.width());
    // The trimmed margin may lie over a neighbour's picture on the sheet, so a texel outside the
    // stored box counts as clear before the sheet is read.
    return stored.contains(texel) && sheet_.at(static_cast<int>(texel.x), static_cast<int>(texel.y))[3] > 127;
  }

 private:
  struct Frame {
    Rect stored;
    Rect source;  // the untrimmed box, round the stored one
  };

  static std::map<std::string, Frame> readFrames() {
    const auto table = nlohmann::json::parse(std::ifstream(std::string(STEM) + ".json"));
    std::map<std::string, Frame> frames;
    for (const auto& [name, number] : table["frameIndex"].items()) {
      // Frame numbers count from 1, the array from 0.
      const auto& frame = table["sheet"]["frames"][number.get<size_t>() - 1];
      const auto pair = [&](const char* x, const char* y) { return Vector(frame[x].get<int>(), frame[y].get<int>()); };
      // The stored corner less its offset gives the untrimmed corner: x 100 with sourceX 8 starts
      // at 92.
      frames[name] = {Rect::at(pair("x", "y"), pair("width", "height")),
                      Rect::at(pair("x", "y") - pair("sourceX", "sourceY"), pair("sourceWidth", "sourceHeight"))};
    }
    return frames;
  }

  static constexpr const char* STEM = JOLO_RESOURCES "/art/animals/animals/animal_sprites";
  std::map<std::string, Frame> frames_ = readFrames();
  Bitmap sheet_ = Bitmap::load(std::string(STEM) + ".png").value();
};

}  // namespace

// Takes the point with the most shown points within 4.5 grid steps, the first of equals. It tries
// each third point as a candidate, but counts all of them as neighbours. With nothing shown it
// gives a default Vector.
Vector Figure::middle() const {
  const auto neighbours = [this](Vector point) {
    return std::ranges::count_if(shown, [&](Vector other) { return point.getDistanceTo(other) < 4.5F * gridStep; });
  };
  std::pair<long, Vector> best;
  for (size_t i = 0; i < shown.size(); i += 3) {
    if (const long count = neighbours(shown[i]); count > best.first) best = {count, shown[i]};
  }
  return best.second;
}

Figure figureOf(Child& child, const std::string& word) {
  static const Artwork ART;
  std::vector<VisibleObject> parts = child.objects();
  std::erase_if(parts, [](const VisibleObject& object) { return !ART.has(object.name); });
  const auto isOwn = [&](const VisibleObject& part) { return part.name.starts_with(word); };
  std::optional<Rect> box;
  for (const VisibleObject& part : parts) {
    if (isOwn(part)) box = box.value_or(part.box).joined(part.box);
  }
  if (!box) return {};

  const Rect screen = Rect::at({}, child.engine().screen.pixelSize);
  // A screen 960 pixels wide is sampled every 12 pixels, down as well as across.
  Figure figure{.gridStep = screen.width() / GRID_STEPS_ACROSS};
  for (Vector point = box->topLeft(); point.y < box->bottom; point.y += figure.gridStep) {
    for (point.x = box->left; point.x < box->right; point.x += figure.gridStep) {
      bool own = false;
      bool inFront = false;
      for (const VisibleObject& part : parts) {
        if (!part.box.contains(point) || !ART.isSolid(part, point)) continue;
        // Overwritten by each solid part, so the front-most decides: the animal's body under
        // another's leaves own true and inFront false, and the point is covered.
        inFront = isOwn(part);
        own = own || inFront;
      }
      if (own) (inFront && screen.contains(point) ? figure.shown : figure.covered).push_back(point);
    }
  }
  return figure;
}

// The underscore and the dot keep a word from matching inside a longer one: "_cat." is not in
// "_cattle.". Empty when the clip names no animal.
std::string animalIn(Child& child, const std::string& clip) {
  for (const VocabEntry& animal : child.app().vocab.animals) {
    if (clip.find("_" + animal.word + ".") != std::string::npos) return animal.word;
  }
  return {};
}

}  // namespace jolo
