// The row of app cards. It glides in from the right, and a finger drags it sideways.
#pragma once

#include <string>
#include <vector>

#include "engine/display/group.h"
#include "ui/scroller.h"

namespace jolo {

struct AdSliderOptions {
  std::vector<std::string> ads;  // app ids; one without a record leaves its place empty
  float scale = 1;
  float restX = 0;  // where the first card rests: the left edge of the screen's frame
  bool darkBackground = false;
};

class AdSliderComponent : public Group {
 public:
  AdSliderComponent(Services& app, const AdSliderOptions& options);

 private:
  void addCatcher(size_t places);
  // False when no id has a record.
  bool addCards(const std::vector<std::string>& ads);
  void addMakersLabel(bool darkBackground);

  Services& app_;
  Scroller scroller_;
};

}  // namespace jolo
