// What a game hands to its shell: its settings, the makers of its three parts, and the HUD that it wants.
#pragma once

#include "components/hud/clock_component.h"
#include "components/hud/lives_component.h"
#include "components/hud/panel_component.h"
#include "components/hud/score_component.h"
#include "components/hud/title_component.h"
#include "services/flow/scene.h"
#include "trevik/core/abstract_controller.h"
#include "trevik/core/config.h"
#include "trevik/core/model.h"
#include "trevik/core/view.h"

namespace jolo::trevik {

template <typename Part>
using PartMaker = std::function<std::unique_ptr<Part>(Context&)>;

// `.view = make<BallView>`
template <typename Part>
std::unique_ptr<Part> make(Context& context) {
  return std::make_unique<Part>(context);
}

struct GamePaths {
  PartMaker<Model> model;
  PartMaker<AbstractController> controller;
  PartMaker<View> view;
  std::string exitScene{LESSON_SCENE};
};

// A component is made for each that is present.
struct HudOptions {
  std::optional<ClockOptions> clock;
  std::optional<ScoreOptions> score;
  std::optional<ScoreOptions> ammo;
  std::optional<LivesOptions> lives;
  std::optional<TitleOptions> title;
  std::optional<PanelOptions> panel;
  std::optional<Orientation> hiscores;
};

struct GameDefinition {
  Config config;
  GamePaths paths;
  HudOptions components;
};

}  // namespace jolo::trevik
