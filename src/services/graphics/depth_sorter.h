// Restacks a group's children by a value of each, such as how low they stand.
#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/display/group.h"

namespace jolo::DepthSorter {

// The child with the largest value ends in front; with std::greater, the one with the smallest.
template <typename Field, typename Order = std::less<>>
void sort(Group& group, Field field, Order order = {}) {
  std::vector<DisplayObject*> children;
  for (size_t i = 0; i < group.numChildren(); ++i) children.push_back(&group.child(i));
  std::ranges::stable_sort(children, order, [&](const DisplayObject* child) { return std::invoke(field, *child); });
  for (DisplayObject* child : children) child->toFront();
}

}  // namespace jolo::DepthSorter
