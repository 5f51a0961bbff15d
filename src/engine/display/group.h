// A display object that owns others and draws them from the first to the last.
#pragma once

#include <concepts>
#include <memory>
#include <vector>

#include "engine/display/display_object.h"

namespace jolo {

class Group : public DisplayObject {
 public:
  ~Group() override;

  // Each `add` puts the child in front of the others.
  template <std::derived_from<DisplayObject> T>
  T& add(std::unique_ptr<T> child) {
    T& added = *child;
    adopt(std::move(child));
    return added;
  }

  template <std::derived_from<DisplayObject> T>
  T& add(std::unique_ptr<T> child, Vector position) {
    child->setPosition(position);
    return add(std::move(child));
  }

  template <std::derived_from<DisplayObject> T, typename... Args>
  T& add(Args&&... args) {
    return add(std::make_unique<T>(std::forward<Args>(args)...));
  }

  // Takes an object from another group; its position keeps its numbers.
  void insert(DisplayObject& object);
  // Removes every child, from the last to the first.
  void clear();

  size_t numChildren() const { return children_.size(); }
  DisplayObject& child(size_t index) const { return *children_.at(index); }

  // By default children lie round the group's origin. With this, the anchor places the box of all of them.
  void setAnchorChildren(bool anchorChildren) { anchorChildren_ = anchorChildren; }

  void setFillColor(Color color) override;
  Rect localBounds() const override;
  Vector localCentre() const override { return anchorChildren_ ? localBounds().centre() : Vector(); }
  void advance(Millis elapsed) override;

  // Frees what has been removed anywhere below this group, which must be a root. Only safe between events.
  void freeRemoved();

 protected:
  bool isAnchored() const override { return anchorChildren_; }
  void drawSelf(DrawList& list, const Transform& toPixels, float alpha) const override;
  void collectOwnHits(Vector localPoint, std::vector<Handle<DisplayObject>>& hits) override;
  void retire() override;

 private:
  friend class DisplayObject;
  using Objects = std::vector<std::unique_ptr<DisplayObject>>;

  void adopt(std::unique_ptr<DisplayObject> object);
  std::unique_ptr<DisplayObject> release(DisplayObject& object);
  Group& root();

  Objects children_;
  Objects removed_;
  bool anchorChildren_ = false;
};

}  // namespace jolo
