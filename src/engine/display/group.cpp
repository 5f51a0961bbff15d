/*
 * Owns its children in drawing order and passes drawing, time, colour, hit tests and retirement on
 * to them. A child enters through adopt() and leaves through release(), which hands its ownership
 * over. Removed objects collect in the list of the topmost group, and freeRemoved() there destroys
 * them.
 */
#include "engine/display/group.h"

#include <algorithm>
#include <iterator>

namespace jolo {

Group::~Group() {
  // Like members, children go in the reverse order of their making.
  while (!children_.empty()) {
    // Taken out of the list before it is destroyed, so its destructor doesn't meet a
    // half-destroyed child there.
    const auto last = std::move(children_.back());
    children_.pop_back();
  }
}

void Group::adopt(std::unique_ptr<DisplayObject> object) {
  // What a group removed while it was a root of its own now waits with everything else.
  if (auto* group = dynamic_cast<Group*>(object.get())) {
    // Only the root's list is emptied, so leftovers in a nested group would stay until that group
    // died.
    std::ranges::move(std::exchange(group->removed_, {}), std::back_inserter(root().removed_));
  }
  // A child added to a group already removed is retired at once, like the children it had then.
  if (!alive()) object->retire();
  object->parent_ = this;
  children_.push_back(std::move(object));
}

std::unique_ptr<DisplayObject> Group::release(DisplayObject& object) {
  // The object must be a child of this group, because the result of the search is used unchecked.
  const auto place = std::ranges::find(children_, &object, &std::unique_ptr<DisplayObject>::get);
  auto released = std::move(*place);
  children_.erase(place);
  return released;
}

Group& Group::root() {
  return parent() ? parent()->root() : *this;
}

void Group::insert(DisplayObject& object) {
  if (object.alive() && object.parent_) adopt(object.parent_->release(object));
}

void Group::clear() {
  while (alive() && !children_.empty()) children_.back()->remove();
}

void Group::freeRemoved() {
  // A destructor may remove more.
  while (!removed_.empty()) std::exchange(removed_, {}).clear();
}

// The children stay in the list and are freed along with the group.
void Group::retire() {
  DisplayObject::retire();
  for (const auto& child : children_) child->retire();
}

void Group::setFillColor(Color color) {
  DisplayObject::setFillColor(color);
  for (const auto& child : children_) child->setFillColor(color);
}

Rect Group::localBounds() const {
  std::optional<Rect> all;
  for (const auto& child : children_) {
    const Rect box = child->bounds();
    // Empty boxes, such as an emitter's, would otherwise stretch the result to their position.
    if (!box.size().isZero()) all = all ? all->joined(box) : box;
  }
  return all.value_or(Rect());
}

void Group::advance(Millis elapsed) {
  // Backwards, because a child may remove itself.
  for (size_t index = children_.size(); index-- > 0;) children_[index]->advance(elapsed);
}

void Group::drawSelf(DrawList& list, const Transform& toPixels, float alpha) const {
  for (const auto& child : children_) child->draw(list, toPixels, alpha);
}

void Group::collectOwnHits(Vector localPoint, std::vector<Handle<DisplayObject>>& hits) {
  // From last to first, so the child drawn on top is hit first.
  for (size_t index = children_.size(); index-- > 0;) children_[index]->collectHits(localPoint, hits);
}

}  // namespace jolo
