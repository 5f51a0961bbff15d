/*
 * Keeps a list of category pairs and calls the matching handler when two entities touch. Adding
 * and routing both go through find, which first drops the pairs whose owner is gone, so a dead
 * owner never blocks a new registration.
 */
#include "trevik/world/collision_pairs.h"

#include <algorithm>

namespace jolo::trevik {

std::optional<std::string> CollisionPairs::addCollision(const Owner& owner, std::string categoryA,
                                                        std::string categoryB, CollisionHandler handler) {
  if (find(categoryA, categoryB)) return std::nullopt;
  pairs_.push_back({owner.lifeline(), std::move(categoryA), std::move(categoryB), std::move(handler)});
  return pairs_.back().name();
}

void CollisionPairs::removeCollision(std::string_view categoryA, std::string_view categoryB) {
  std::erase_if(pairs_, [&](const CollisionPair& pair) { return pair.joins(categoryA, categoryB); });
}

// The name has an order: a pair added as ball and obstacle is not found under "obstacle_ball".
void CollisionPairs::removeCollisionByName(std::string_view name) {
  std::erase_if(pairs_, [&](const CollisionPair& pair) { return pair.name() == name; });
}

void CollisionPairs::route(Entity& one, Entity& other) {
  const CollisionPair* pair = find(one.category(), other.category());
  if (!pair) return;
  const CollisionHandler handler = pair->handler;  // a copy, because it may remove its own pair
  handler(pair->categoryA == one.category() ? ContactMap{one, other} : ContactMap{other, one});
}

// The pointer leads into the vector, so it holds only until a pair is added or removed.
const CollisionPairs::CollisionPair* CollisionPairs::find(std::string_view one, std::string_view other) {
  std::erase_if(pairs_, [](const CollisionPair& pair) { return !pair.owner.alive(); });
  const auto found = std::ranges::find_if(pairs_, [&](const CollisionPair& pair) { return pair.joins(one, other); });
  return found == pairs_.end() ? nullptr : &*found;
}

}  // namespace jolo::trevik
