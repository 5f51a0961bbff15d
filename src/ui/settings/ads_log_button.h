// A developer's aid: shows the latest events of the advert plug-in until the next tap.
#pragma once

#include "engine/display/group.h"

namespace jolo {

struct Services;

class AdsLogButton : public Group {
 public:
  AdsLogButton(Services& app, Vector position);

 private:
  void showLog();

  Services& app_;
};

}  // namespace jolo
