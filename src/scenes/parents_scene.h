// The links that lead out of the app. The page as a whole lies behind the parental gate.
#pragma once

#include "scenes/grown_ups_page.h"

namespace jolo {

class ParentsScene : public GrownUpsPage {
 public:
  explicit ParentsScene(Services& app);

 private:
  void addTitle();
  void addButtons();
};

}  // namespace jolo
