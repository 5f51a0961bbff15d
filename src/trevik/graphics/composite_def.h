// The recipe of a layered game object, and the vocabulary item that it may show.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/physics/body.h"

namespace jolo {
class BitmapFont;
}

namespace jolo::trevik {

struct Item {
  enum class Content { Picture, Alphabet };

  std::string word;
  std::string letter;
  Content content = Content::Picture;

  bool operator==(const Item&) const = default;
};

// Draws one of `sprite`, `item` and `letter` (the last that applies), and may give the body too.
struct Layer {
  std::string sprite;  // a body row
  std::string item;    // a frame name with "{word}" in it, for a picture item
  std::string letter;  // a text with "{letter}" in it, for an alphabet item
  std::string shape;   // a body row, perhaps with "{word}" in it
  std::string sheet;   // "world" means the assets "worldSheet" and "worldShapes"
  float scale = 1;
  float x = 0;
  float y = 0;
  float alpha = 1;
  float rotation = 0;
  BitmapFont* font = nullptr;  // white_128 when there is none
};

// One art variation, from 1 to 8, or a range from which each layer draws.
struct Variation {
  Variation(int only) : low(only), high(only) {}
  Variation(int from, int to) : low(from), high(to) {}

  int low;
  int high;
};

// Which way an orb turns its top.
enum class Orient { None, Up, Path, PathBack };

struct CompositeDef {
  std::vector<Layer> layers;  // from back to front
  Orient orient = Orient::None;
  int orientSteps = 4;              // a frame covers one in this many of the turn that is left
  DisplayObject* entity = nullptr;  // gets the body in the composite's place
  CollisionFilter filter;
  std::optional<Variation> variation;  // by default any that the row has
};

}  // namespace jolo::trevik
