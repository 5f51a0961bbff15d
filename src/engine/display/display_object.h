// Base of everything on the screen: a place in a group, a look, and touch listeners.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/color.h"
#include "base/signal.h"
#include "engine/display/touch_event.h"
#include "engine/display/transform.h"
#include "engine/time/millis.h"

namespace jolo {

class DrawList;
class Group;

// Something that lives on an object and ends with it, such as a physics body.
class Attachment {
 public:
  virtual ~Attachment() = default;
  virtual void detach() = 0;
};

// What an object shows, for those who read the screen instead of looking at it.
struct Description {
  enum class Kind { Image, Sprite, Text };

  Kind kind;
  std::string name;
  Color tint;
};

enum class BlendMode { Normal, Add };

class DisplayObject : public Owner {
 public:
  virtual ~DisplayObject() = default;

  // Listeners return true to take the touch. A group hears the touches on anything inside it.
  ClaimableSignal<const TouchEvent&> touch;

  // Where the anchor lies in the parent.
  Vector position() const { return position_; }
  float x() const { return position_.x; }
  float y() const { return position_.y; }
  void setPosition(Vector position) { position_ = position; }
  void setX(float x) { position_.x = x; }
  void setY(float y) { position_.y = y; }
  void moveBy(Vector offset) { position_ += offset; }

  // Degrees, clockwise.
  float rotation() const { return rotation_; }
  void setRotation(float degrees) { rotation_ = degrees; }

  Vector scale() const { return scale_; }
  void setScale(Vector scale) { scale_ = scale; }
  void setScale(float scale) { scale_ = {scale, scale}; }
  void scaleBy(float factor) { scale_ *= factor; }
  void mirror() { scale_.x = -scale_.x; }

  // The point of the object's box that stands at its position: (0, 0) is the top left, (0.5, 0.5) the default.
  Vector anchor() const { return anchor_; }
  void setAnchor(Vector anchor) { anchor_ = anchor; }

  float alpha() const { return alpha_; }
  void setAlpha(float alpha);
  bool isVisible() const { return visible_; }
  void setVisible(bool visible) { visible_ = visible; }
  // Lets the object take touches even while it is hidden or fully transparent.
  void setHitTestable(bool hitTestable) { hitTestable_ = hitTestable; }

  // Fills a shape and tints a picture; a group passes it to everything inside.
  virtual void setFillColor(Color color) { fill_ = color; }
  Color fillColor() const { return fill_; }
  void setBlendMode(BlendMode mode) { blendMode_ = mode; }

  // The object's box in its own coordinates, in its parent's, and in content units. Hidden children count.
  virtual Rect localBounds() const = 0;
  Rect bounds() const { return transform().apply(localBounds()); }
  Rect contentBounds() const { return contentTransform().apply(localBounds()); }

  Transform transform() const;
  Transform contentTransform() const;
  Vector localToContent(Vector point) const { return contentTransform().apply(point); }
  Vector contentToLocal(Vector point) const;

  Group* parent() const { return parent_; }
  void toFront();
  void toBack();

  // Takes the object off the screen at once, with its children, body, listeners, timers and transitions.
  // Its storage lasts until the current event is over. Removing it again does nothing.
  void remove();

  // The rest is the engine's side.
  Attachment* attachment() const { return attachment_.get(); }
  void attach(std::unique_ptr<Attachment> attachment);

  // The point of its own coordinates that a body sits on.
  virtual Vector localCentre() const { return localBounds().centre(); }
  virtual std::optional<Description> describe() const { return std::nullopt; }
  virtual void advance(Millis /*elapsed*/) {}
  void draw(DrawList& list, const Transform& parentToPixels, float parentAlpha) const;
  // Appends the leaves under a point of the parent, front to back.
  void collectHits(Vector point, std::vector<Handle<DisplayObject>>& hits);

 protected:
  virtual bool isAnchored() const { return true; }
  virtual void drawSelf(DrawList& list, const Transform& toPixels, float alpha) const = 0;
  virtual void collectOwnHits(Vector localPoint, std::vector<Handle<DisplayObject>>& hits);
  virtual bool isHit(Vector localPoint) const { return localBounds().contains(localPoint); }
  virtual void retire();

  BlendMode blendMode() const { return blendMode_; }

 private:
  friend class Group;

  Group* parent_ = nullptr;
  std::unique_ptr<Attachment> attachment_;
  Vector position_;
  Vector scale_{1, 1};
  Vector anchor_{0.5F, 0.5F};
  float rotation_ = 0;
  float alpha_ = 1;
  Color fill_;
  BlendMode blendMode_ = BlendMode::Normal;
  bool visible_ = true;
  bool hitTestable_ = false;
};

}  // namespace jolo
