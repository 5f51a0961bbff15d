// The touch probe: where a finger that nothing else took comes down, a sensor asks the physics world what is there.
#pragma once

#include <vector>

#include "config/layout.h"
#include "engine/display/group.h"

namespace jolo {

struct Services;

// The probe's reports, on the Manager.
struct CursorCollision {
  std::vector<Handle<DisplayObject>> collisions;  // the objects of the bodies met, once for each contact
  Vector position;                                // in the design space
};
struct CursorNoCollision {};

struct CursorOptions {
  float radius = 10;
  Orientation orientation = Orientation::Landscape;
  bool multipleCollisions = false;  // report all contacts at the end, instead of the first at once
};

// Add it to the group whose bodies it is to find.
class Cursor : public Group {
 public:
  explicit Cursor(Services& app, const CursorOptions& options = {});

 private:
  void beginProbe(Vector position);
  void onContact(DisplayObject& other);
  void endProbe();

  Services& app_;
  CursorOptions options_;
  Handle<DisplayObject> probe_;
  CursorCollision met_;
};

}  // namespace jolo
