/*
 * Helpers that shrink the director's view, mark a group's origin and print sequences as source
 * text.
 */
#include "debug/utils.h"

#include "config/layout.h"
#include "engine/display/shapes.h"
#include "engine/engine.h"
#include "services/flow/director.h"
#include "services/services.h"

namespace jolo {

void zoomStage(Services& app, float zoom) {
  const bool quarter = zoom == 0.25F;
  // 0.25 is exact in binary, so the comparison is reliable; whatever else is passed gives a half.
  Group& root = app.director.directorView();
  root.scaleBy(quarter ? 0.25F : 0.5F);
  root.moveBy(Vector(0, app.system.height / 4) + (quarter ? Vector(180, 100) : Vector(120, 0)));
}

void showOrigin(Services& app, Group& group, const std::string& label) {
  for (const Vector arm : {Vector(5, 0), Vector(0, 5)}) group.add<Line>(-arm, arm);
  if (!label.empty())
    group.add<Text>(app.engine.systemFont, label, TextStyle{.size = 11, .color = {1, 1, 1, 0.5F}}).setX(30);
}

void dumpNewStyleSequenceData(const std::vector<Sequence>& sequences) {
  for (const Sequence& run : sequences) {
    // Doubled braces print as single ones, giving for example {"walk", 1, 8, 800, 0,
    // LoopDirection::Forward}, with the trailing comma.
    trace(R"({{"{}", {}, {}, {}, {}, LoopDirection::{}}},)", run.name, run.start, run.count, run.time, run.loopCount,
          run.loopDirection == LoopDirection::Bounce ? "Bounce" : "Forward");
  }
}

}  // namespace jolo
