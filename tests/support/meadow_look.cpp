#include "support/meadow_look.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/display/texture.h"

namespace jolo {
namespace {

constexpr float DESIGN_WIDTH = 162;  // of a hole's pictures
// At either side, what neighbours in a row share, as they stand 160 apart, and a little more for the smoothed edge.
constexpr float SHARED_EDGE = 3;
constexpr float RIM_BAND = 0.35F;  // of their height, from the top: the ring, the opening and the lip
constexpr std::uint8_t OPAQUE = 128;
constexpr int RING[] = {0x6b, 0x8b, 0x31};  // the darker green round a hole
constexpr int LIKE_RING = 12;               // how far each of red, green and blue may stray from it
// The browns of the earth: red over green over blue, by less than a toadstool's red or a flower's yellow, and none as
// bright as the flowers' petals.
constexpr int EARTH_REDDER = 22;
constexpr int EARTH_GREENER = 12;
constexpr int EARTH_MOST = 60;
constexpr int EARTH_BRIGHTEST = 230;

struct Picture {
  const VisibleObject* object;
  const Bitmap* outline;
  int hole;
};

// The ring and the earth of a rim; not the meadow's grass, nor the plants on it.
bool isRim(const std::uint8_t* pixel) {
  const int red = pixel[0];
  const int green = pixel[1];
  const int blue = pixel[2];
  const bool ring = std::abs(red - RING[0]) <= LIKE_RING && std::abs(green - RING[1]) <= LIKE_RING &&
                    std::abs(blue - RING[2]) <= LIKE_RING;
  const auto over = [](int more, int less, int least) { return more - less >= least && more - less <= EARTH_MOST; };
  return ring || (over(red, green, EARTH_REDDER) && over(green, blue, EARTH_GREENER) && red <= EARTH_BRIGHTEST);
}

// The pixels of the picture at a point of the screen, as it is drawn and as its mirror image, which some holes are:
// none where it does not cover that point.
std::vector<const std::uint8_t*> pixelsAt(const Picture& picture, Vector point) {
  const Rect& box = picture.object->box;
  if (!box.contains(point) || point.x >= box.right || point.y >= box.bottom) return {};
  const Bitmap& outline = *picture.outline;
  const auto x = static_cast<int>((point.x - box.left) / box.width() * static_cast<float>(outline.width));
  const auto y = static_cast<int>((point.y - box.top) / box.height() * static_cast<float>(outline.height));
  return {outline.at(x, y), outline.at(outline.width - 1 - x, y)};
}

// The pictures of the holes, back to front, and the boxes of the holes: a back and a front share theirs.
struct Holes {
  explicit Holes(const std::vector<VisibleObject>& objects) {
    for (const VisibleObject& object : objects) {
      if (object.name.find("/hole_") == std::string::npos) continue;
      auto box = std::ranges::find(boxes, object.box);
      if (box == boxes.end()) box = boxes.insert(box, object.box);
      auto outline = outlines.find(object.name);
      if (outline == outlines.end())
        outline =
            outlines.emplace(object.name, Bitmap::load(std::filesystem::path(JOLO_RESOURCES) / object.name).value())
                .first;
      pictures.push_back({&object, &outline->second, static_cast<int>(box - boxes.begin())});
    }
  }

  std::map<std::string, Bitmap> outlines;
  std::vector<Picture> pictures;
  std::vector<Rect> boxes;
};

float hiddenShare(const std::vector<Picture>& pictures, int hole, const Rect& box) {
  const float step = box.width() / DESIGN_WIDTH;
  int rims = 0;
  int hidden = 0;
  for (float y = box.top + step / 2; y < box.top + box.height() * RIM_BAND; y += step) {
    for (float x = box.left + step * SHARED_EDGE; x < box.right - step * SHARED_EDGE; x += step) {
      const Vector point{x, y};
      // Whether the hole draws its rim there, and whose picture is on top, whichever way round each is.
      bool rim = false;
      std::optional<int> top;
      for (const Picture& picture : pictures) {
        const auto pixels = pixelsAt(picture, point);
        const auto opaque = [](const std::uint8_t* pixel) { return pixel[3] >= OPAQUE; };
        if (pixels.empty() || !std::ranges::all_of(pixels, opaque)) continue;
        rim = rim || (picture.hole == hole && std::ranges::any_of(pixels, isRim));
        top = picture.hole;
      }
      rims += rim;
      hidden += rim && top != hole;
    }
  }
  return rims == 0 ? 0 : static_cast<float>(hidden) / static_cast<float>(rims);
}

}  // namespace

float worstHiddenRim(const std::vector<VisibleObject>& objects) {
  const Holes holes(objects);
  float worst = 0;
  for (size_t hole = 0; hole < holes.boxes.size(); ++hole)
    worst = std::max(worst, hiddenShare(holes.pictures, static_cast<int>(hole), holes.boxes[hole]));
  return worst;
}

void RimWatch::look(const std::vector<VisibleObject>& objects) {
  const long holes =
      std::ranges::count_if(objects, [](const auto& it) { return it.name.find("/hole_back") != std::string::npos; });
  if (!hiddenByHoles.contains(holes)) hiddenByHoles[holes] = worstHiddenRim(objects);
}

void RimWatch::expectWhole(const std::string& where) const {
  EXPECT_EQ(hiddenByHoles.size(), 5U) << where;
  for (const auto& [holes, hidden] : hiddenByHoles) EXPECT_EQ(hidden, 0) << "with " << holes << " holes on " << where;
}

}  // namespace jolo
