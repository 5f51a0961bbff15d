// Base of the settings screen and the parents' page: a panel with a column of buttons, the way back and the version.
#pragma once

#include "scenes/framed_scene.h"

namespace jolo {

class GrownUpsPage : public FramedScene {
 protected:
  explicit GrownUpsPage(Services& app);

  // The centre of the icon in that row of the column, counted from 0.
  Vector rowPosition(float firstY, int row) const;
  Image& panel() { return panel_; }
  // Leaves that much free at the foot. Calls do not add up.
  void accomodateBanner(float height);

 private:
  Image& background_;
  Image& panel_;
  Group& footer_ = add<Group>();
};

}  // namespace jolo
