/*
 * Goes through the layers of a def from back to front and turns each into a picture, a body shape,
 * both or neither. The item decides which kind of picture a layer shows and fills in the
 * placeholders in its names. Pictures become children of the composite, while shapes go to the
 * composite or to the entity that the def names. Sprites and shapes both take their details from
 * the body table.
 */
#include "trevik/graphics/composite_factory.h"

#include "base/random.h"
#include "base/text.h"
#include "services/graphics/bmf.h"
#include "services/graphics/fonts.h"

namespace jolo::trevik {
namespace {

// Letters whose ink is not in the middle of their box.
constexpr std::pair<std::string_view, Vector> LETTER_NUDGES[] = {
    {"A", {10, 0}},  {"M", {10, 0}},  {"N", {-3, 0}},  {"O", {5, 0}},   {"d", {-8, 0}}, {"b", {7, 0}}, {"h", {4, 0}},
    {"g", {0, -15}}, {"j", {0, -15}}, {"p", {0, -15}}, {"q", {0, -15}}, {"i", {0, 5}},  {"k", {0, 5}},
};
constexpr float UPSIDE_DOWN = 180;

// The offset shrinks and grows with the letter, and its vertical part is mirrored when the layer
// is upside down. For "g" at scale 0.5, {0, -15} becomes {0, -7.5}, or {0, 7.5} when the rotation
// is exactly 180. Letters without an entry get no offset.
Vector nudgeOf(std::string_view letter, const Layer& layer) {
  for (const auto& [nudged, offset] : LETTER_NUDGES) {
    if (nudged == letter) return offset.scaledBy({1, layer.rotation == UPSIDE_DOWN ? -1 : 1}) * layer.scale;
  }
  return {};
}

std::string withWord(const std::string& pattern, const Item& item) {
  // For an item without a word the pattern comes back unchanged, with any "{word}" still in it.
  return item.word.empty() ? pattern : replaceAll(pattern, "{word}", item.word);
}

}  // namespace

void Composite::play(std::string_view sequence) {
  // Looks at direct children only, so a sprite inside a nested group is not reached.
  for (size_t index = 0; index < numChildren(); ++index) {
    if (auto* sprite = dynamic_cast<Sprite*>(&child(index))) sprite->play(sequence);
  }
}

std::unique_ptr<Composite> CompositeFactory::create(const CompositeDef& def, const Item& item,
                                                    CompositeOptions options) {
  auto composite = std::make_unique<Composite>(def);
  for (const Layer& layer : def.layers) {
    if (auto picture = createPicture(layer, def, item)) {
      // Moves the picture instead of placing it, because createLetter may already have set a nudge
      // that must be kept.
      picture->moveBy({layer.x, layer.y});
      picture->setAlpha(layer.alpha);
      picture->setRotation(layer.rotation);
      composite->add(std::move(picture));
    }
    // Checked apart from the picture, so a layer that draws nothing can still give a shape.
    if (layer.shape.empty() || options.noShape) continue;
    const std::string name = withWord(layer.shape, item);
    // Runs once for each layer with a shape, so several layers may decorate the same object.
    embody_.decorate(def.entity ? *def.entity : *composite, findBody(bodies_, name),
                     {name, layer.sheet + "Shapes", layer.scale, def.filter, options.isBullet});
  }
  return composite;
}

std::unique_ptr<DisplayObject> CompositeFactory::createPicture(const Layer& layer, const CompositeDef& def,
                                                               const Item& item) {
  const bool alphabet = item.content == Item::Content::Alphabet;
  // The item's content picks the field to use, and a layer that leaves that field empty falls back
  // to its sprite. An alphabet item therefore never uses `item`, nor a picture item `letter`.
  if (alphabet && !layer.letter.empty()) return createLetter(layer, item);
  if (!alphabet && !layer.item.empty()) {
    return app_.sprites.create({withWord(layer.item, item), layer.sheet + "Sheet", layer.scale, {Sequence{}}});
  }
  // Null tells create to add no child for this layer.
  return layer.sprite.empty() ? nullptr : createSprite(layer, def);
}

std::unique_ptr<DisplayObject> CompositeFactory::createSprite(const Layer& layer, const CompositeDef& def) {
  const BodyRecord row = findBody(bodies_, layer.sprite);
  // Each layer draws separately, so with a range two layers of one composite can differ. A fixed
  // Variation(3) has 3 at both ends.
  const auto [low, high] = def.variation.value_or(Variation(1, row.variations));
  // A row with a single variation makes no random draw, and frameNameOf then ignores the number.
  return app_.sprites.create({.name = frameNameOf(row, row.variations > 1 ? app_.random(low, high) : 1),
                              .sheet = layer.sheet + "Sheet",
                              .scale = layer.scale,
                              .sequenceData = sequencesOf(row),
                              .fallback = SpriteFallback{row.wireShape, row.wireSize, row.wireColor}});
}

std::unique_ptr<DisplayObject> CompositeFactory::createLetter(const Layer& layer, const Item& item) {
  BitmapFont& font = layer.font ? *layer.font : app_.fonts.white_128;
  auto text = app_.bmf.newString(font, replaceAll(layer.letter, "{letter}", item.letter), Align::Center);
  // This position is relative to the layer's own x and y, which create adds afterwards.
  text->setPosition(nudgeOf(item.letter, layer));
  text->setScale(layer.scale);
  return text;
}

}  // namespace jolo::trevik
