// How a topic describes the pictures that fly over its song. Angles are in degrees.
#pragma once

#include <optional>
#include <string>

#include "engine/display/sprite.h"
#include "engine/time/easing.h"

namespace jolo::karaoke {

inline constexpr const char* ANNOTATOR_SHEET = "annotatorSprites";

// From the bottom up. `Stars` holds the sparkles of taps.
enum class Layer { Back, Center, Front, Stars };

// A scripted flight: from pose 1 to pose 2, a hold, and on to pose 3 if there is one.
// A pose is a position `p`, a scale `s`, a rotation `r` and an alpha `a`; a leg takes the time `t` with the easing `e`.
struct AnimateSpec {
  std::string name;  // of the frame
  std::string sheet = ANNOTATOR_SHEET;
  Sequence sequence;  // counted from that frame
  Layer layer = Layer::Center;

  Vector p1;
  float s1 = 1;
  float r1 = 0;
  float a1 = 1;

  Vector p2;
  float s2 = 1;
  float r2 = 0;
  float a2 = 1;
  Millis t1 = 500;
  Easing e1 = easing::linear;

  Millis d = 0;  // the hold

  std::optional<Vector> p3;
  float r3 = 0;
  Millis t2 = 500;
  Easing e2 = easing::linear;

  bool flip = false;
  int points = 0;  // below 0 for a picture that should be left alone
  bool cannotTouch = false;
  bool donotClean = false;  // it stays after its flight and after a tap
};

// A picture that is given one push and then falls.
struct SpawnSpec {
  std::string name;
  std::string sheet = ANNOTATOR_SHEET;
  Sequence sequence;
  Layer layer = Layer::Center;

  Vector position;
  Vector impulse;
  float impulseOffset = 0;  // how far right of its centre it is pushed, which makes it spin
  float scale = 1;
  bool flip = false;
  std::optional<float> rotation;

  int points = 0;
  bool cannotTouch = false;
  Handle<DisplayObject> shadow;  // goes with the picture when that is tapped
};

struct ThrowOptions {
  bool randomForce = false;
  std::optional<float> impulseOffset;  // by default a small random one
  int points = 50;

  // Of a throw.
  bool flip = false;  // the picture faces the way that it flies
  std::optional<float> rotation;
  float scale = 1;

  // Of a spout.
  bool hasShadow = false;
  std::string sheet = ANNOTATOR_SHEET;  // the shadow's
  Sequence sequence;                    // the shadow's
};

}  // namespace jolo::karaoke
