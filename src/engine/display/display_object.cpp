/*
 * Places an object in its parent, passes drawing and hit tests down to the subclass, and takes the
 * object out of the tree in two stages. Removal first retires the object, which ends its life for
 * handles and its attachment, then hands its storage to the root group, where it waits for
 * freeRemoved().
 */
#include "engine/display/display_object.h"

#include "base/math.h"
#include "engine/display/group.h"

namespace jolo {

void DisplayObject::setAlpha(float alpha) {
  alpha_ = constrain(alpha, 0, 1);
}

Transform DisplayObject::transform() const {
  Transform placed = Transform::from(position_, rotation_, scale_);
  if (isAnchored()) {
    const Rect box = localBounds();
    // Shifts the origin so that the anchor point, not the local origin, lands on the position. A
    // 100x50 box from (0, 0) with anchor (0.5, 0.5) is moved back by (50, 25), scaled and turned
    // like the object.
    placed.origin -= placed.turn(box.topLeft() + box.size().scaledBy(anchor_));
  }
  return placed;
}

Transform DisplayObject::contentTransform() const {
  return parent_ ? parent_->contentTransform() * transform() : transform();
}

Vector DisplayObject::contentToLocal(Vector point) const {
  const auto back = contentTransform().inverse();
  return back ? back->apply(point) : Vector();
}

void DisplayObject::toFront() {
  // Inserting into the same group releases the object and appends it, and the last child is drawn
  // on top.
  if (parent_) parent_->insert(*this);
}

void DisplayObject::toBack() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  auto self = parent_->release(*this);
  siblings.insert(siblings.begin(), std::move(self));
}

void DisplayObject::remove() {
  if (!alive()) return;
  retire();
  // An object without a parent is only retired; its storage stays with whoever holds it.
  if (Group* parent = std::exchange(parent_, nullptr)) parent->root().removed_.push_back(parent->release(*this));
}

void DisplayObject::retire() {
  // Expiring comes first, so a remove() called while detaching returns at once.
  expire();
  if (attachment_) attachment_->detach();
}

void DisplayObject::attach(std::unique_ptr<Attachment> attachment) {
  attachment_ = std::move(attachment);
  // An attachment that arrives after removal is detached straight away.
  if (!alive()) retire();
}

void DisplayObject::draw(DrawList& list, const Transform& parentToPixels, float parentAlpha) const {
  if (visible_ && alpha_ > 0) drawSelf(list, parentToPixels * transform(), parentAlpha * alpha_);
}

void DisplayObject::collectHits(Vector point, std::vector<Handle<DisplayObject>>& hits) {
  if (!hitTestable_ && (!visible_ || alpha_ <= 0)) return;
  // A transform without an inverse, such as a scale of zero, can't be hit.
  if (const auto toLocal = transform().inverse()) collectOwnHits(toLocal->apply(point), hits);
}

void DisplayObject::collectOwnHits(Vector localPoint, std::vector<Handle<DisplayObject>>& hits) {
  if (isHit(localPoint)) hits.emplace_back(*this);
}

}  // namespace jolo
