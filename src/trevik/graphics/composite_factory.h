// Builds the stack of pictures, and the body, that a CompositeDef describes.
#pragma once

#include "engine/display/group.h"
#include "trevik/graphics/composite_def.h"
#include "trevik/graphics/embody.h"

namespace jolo::trevik {

// Copies the two turning settings out of the def, which need not outlive it.
class Composite : public Group {
 public:
  explicit Composite(const CompositeDef& def) : orient(def.orient), orientSteps(def.orientSteps) {}

  // On every layer that is a sprite.
  void play(std::string_view sequence);

  const Orient orient;
  const int orientSteps;
};

struct CompositeOptions {
  // Leaves out the bodies but still draws the pictures.
  bool noShape = false;
  bool isBullet = false;
};

class CompositeFactory {
 public:
  CompositeFactory(Services& app, const BodyTable& bodies) : app_(app), bodies_(bodies), embody_(app) {}

  // The caller owns the result. If the def names an entity, that object gets the body and the
  // composite is only a picture. The default item is a picture without a word.
  std::unique_ptr<Composite> create(const CompositeDef& def, const Item& item = {}, CompositeOptions options = {});

 private:
  std::unique_ptr<DisplayObject> createPicture(const Layer& layer, const CompositeDef& def, const Item& item);
  std::unique_ptr<DisplayObject> createSprite(const Layer& layer, const CompositeDef& def);
  std::unique_ptr<DisplayObject> createLetter(const Layer& layer, const Item& item);

  Services& app_;
  // Held by reference, so the table must outlive the factory.
  const BodyTable& bodies_;
  Embody embody_;
};

}  // namespace jolo::trevik
