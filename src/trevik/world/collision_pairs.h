// Brings each contact to the one handler that is registered for its two categories.
#pragma once

#include "trevik/world/entity.h"

namespace jolo::trevik {

// The two entities, in the order in which their pair names the categories.
struct ContactMap {
  Entity& first;
  Entity& second;
};

using CollisionHandler = std::function<void(const ContactMap&)>;

class CollisionPairs {
 public:
  // Gives the pair's name, "ball_obstacle"; nothing when the two already have a handler, which stays.
  std::optional<std::string> addCollision(const Owner& owner, std::string categoryA, std::string categoryB,
                                          CollisionHandler handler);
  // In either order.
  void removeCollision(std::string_view categoryA, std::string_view categoryB);
  void removeCollisionByName(std::string_view name);

 protected:
  ~CollisionPairs() = default;
  void route(Entity& one, Entity& other);

 private:
  struct CollisionPair {
    std::string name() const { return categoryA + "_" + categoryB; }
    bool joins(std::string_view one, std::string_view other) const {
      return (categoryA == one && categoryB == other) || (categoryA == other && categoryB == one);
    }

    Lifeline owner;
    std::string categoryA;
    std::string categoryB;
    CollisionHandler handler;
  };

  const CollisionPair* find(std::string_view one, std::string_view other);

  std::vector<CollisionPair> pairs_;
};

}  // namespace jolo::trevik
