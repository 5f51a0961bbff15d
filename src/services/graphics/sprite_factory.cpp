/*
 * Creates playing sprites from a sheet and a frame name, and stands in a simple shape when the
 * sheet has no such frame. create shifts the caller's sequences to where the named frame lies,
 * while createFallback builds a FallbackSprite that can be used through the same Sprite interface.
 * convertSequenceData translates older sequence tables into the form that create takes.
 */
#include "services/graphics/sprite_factory.h"

#include "config/switches.h"
#include "engine/display/shapes.h"
#include "engine/engine.h"
#include "services/graphics/assets.h"
#include "services/graphics/bitmap_string.h"
#include "services/graphics/fonts.h"

namespace jolo {
namespace {

constexpr float FALLBACK_SIDE = 150;
constexpr float LETTER_SCALE = 0.7F;
constexpr float DEBUG_NAME_SCALE = 0.5F;

// Answers like a sprite, but shows its own parts whatever it is told.
class FallbackSprite : public Sprite {
 public:
  // The base class gets a sheet with one blank frame and one default sequence; what is seen comes
  // from parts.
  FallbackSprite() : Sprite(std::make_shared<const ImageSheet>(ImageSheet{.frames = {{}}}), {{}}) {}

  Group parts;

  void setFillColor(Color /*color*/) override {}
  Rect localBounds() const override { return parts.localBounds(); }
  std::optional<Description> describe() const override { return std::nullopt; }

 protected:
  bool isAnchored() const override { return false; }
  // The whole bounding box counts as hit, including the corners around a circle.
  bool isHit(Vector localPoint) const override { return localBounds().contains(localPoint); }
  void drawSelf(DrawList& list, const Transform& toPixels, float alpha) const override {
    parts.draw(list, toPixels, alpha);
  }
};

}  // namespace

std::unique_ptr<Sprite> SpriteFactory::create(SpriteOptions options) {
  const auto info = assets_.get(options.sheet);
  const auto first = info->getFrameIndex(options.name);
  if (!first) {
    engine_.journal.missing(options.sheet + ": " + options.name);
    return createFallback(options);
  }

  auto& sequences = options.sequenceData;
  if (sequences.empty()) sequences.push_back({.name = options.name});
  // Both numbers count from 1, hence the - 1: if the named frame is 12, start 1 becomes 12 and
  // start 3 becomes 14.
  for (Sequence& sequence : sequences) sequence.start += *first - 1;

  // The pointer aims at the sheet inside info but shares ownership of info, which keeps the table
  // alive as long as the sprite.
  auto sprite = std::make_unique<Sprite>(ImageSheetPtr(info, &info->getSheet()), std::move(sequences));
  sprite->play("normal");
  sprite->setScale(options.scale);
  return sprite;
}

std::unique_ptr<Sprite> SpriteFactory::createFallback(const SpriteOptions& options) {
  const float halfScale = options.scale / 2;
  // Without a given look, the side is 75 at scale 1 and 150 at scale 2.
  const SpriteFallback look = options.fallback.value_or(SpriteFallback{.size = FALLBACK_SIDE * halfScale});

  auto sprite = std::make_unique<FallbackSprite>();
  Group& parts = sprite->parts;
  if (look.shape == SpriteFallback::Shape::Circle) {
    parts.add<Circle>(look.size * halfScale, parseRGB(look.color));
  } else {
    parts.add<Rectangle>(Vector(look.size, look.size), parseRGB(look.color));
  }
  // size() counts bytes, so this holds for names of a single ASCII character.
  if (options.name.size() == 1) {
    parts.add<BitmapString>(fonts_.white_hand_64, options.name, Align::Center).setScale(LETTER_SCALE);
  }
  if (switches_.DEBUG_SHAPES) parts.add<Text>(engine_.systemFont, options.name).setScale(DEBUG_NAME_SCALE);
  return sprite;
}

std::vector<Sequence> convertSequenceData(const std::map<std::string, OldSequence>& old) {
  std::vector<Sequence> sequences;
  for (const auto& [name, run] : old) {
    // Adding 2 maps -1 to 1 and -2 to 0, the count for endless bouncing. Other counts pass
    // unchanged and run forward.
    const bool bounces = run.loopCount == -1 || run.loopCount == -2;
    sequences.push_back({name, run.start, run.count, run.time, bounces ? run.loopCount + 2 : run.loopCount,
                         bounces ? LoopDirection::Bounce : LoopDirection::Forward});
  }
  return sequences;
}

}  // namespace jolo
