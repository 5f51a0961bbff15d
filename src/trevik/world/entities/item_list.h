// The game's stock of vocabulary items, from which orbs are made and to which they go back.
#pragma once

#include "trevik/graphics/composite_def.h"

namespace jolo::trevik {

class ItemList {
 public:
  virtual ~ItemList() = default;

  virtual int count() const = 0;
  bool isEmpty() const { return count() == 0; }
  virtual Item pop() = 0;
  virtual void push(const Item& item) = 0;
  // Only an orb whose item the list owns up to is recycled.
  virtual bool contains(const Item& item) const = 0;
};

}  // namespace jolo::trevik
