// The developers' overlay: edition, device, memory and frame rate, shown while DEBUG_TEXT is set.
#pragma once

#include <array>

#include "engine/display/group.h"
#include "engine/display/text.h"

namespace jolo {

struct Services;

class DebugText : public Group {
 public:
  explicit DebugText(Services& app);

 private:
  Text& addLine(Vector centre, float size);
  void addReferenceFrame(const std::string& label, float height, float labelY, Color color);
  void countFrame();
  double frameRate() const;
  void refresh();

  Services& app_;
  Text& top_;
  Text& bottom_;
  std::array<Millis, 10> intervals_{};
  size_t frames_ = 0;
  Millis lastFrame_;
  bool lowMemoryWarning_ = false;  // since the last refresh
};

}  // namespace jolo
