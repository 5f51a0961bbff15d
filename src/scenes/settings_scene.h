// High scores, music and language. Nothing here leads out of the app, so it needs no gate.
#pragma once

#include "scenes/grown_ups_page.h"

namespace jolo {

class SettingsScene : public GrownUpsPage {
 public:
  explicit SettingsScene(Services& app);
  ~SettingsScene() override;

 private:
  void addRows();
  void addMusicRow(Vector position);
};

}  // namespace jolo
