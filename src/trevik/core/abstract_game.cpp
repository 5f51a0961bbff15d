/*
 * Fits a game to the screen before building it: build writes the orientation and size into its own
 * copy of the definition, and AbstractScene::build makes the context from that. The base then
 * calls addHud, which fills the HUD slots in that context.
 */
#include "trevik/core/abstract_game.h"

#include "components/hud/hiscores_component.h"

namespace jolo::trevik {

void AbstractGame::build(GameDefinition definition, Orientation orientation) {
  const bool turned = orientation == Orientation::Portrait && app_.system.APP_ORIENTATION == Orientation::Landscape;
  if (turned) setPortraitMode();

  Config& config = definition.config;
  config.orientation = turned ? Orientation::Portrait : Orientation::Landscape;
  const Vector size = app_.system.size(config.orientation);
  config.width = size.x;
  config.height = size.y;
  AbstractScene::build(definition);
}

template <typename Component, typename Options>
void AbstractGame::addComponent(std::string_view name, Handle<Component>& slot, const std::optional<Options>& options) {
  // Options left empty add no component and no name, and the slot stays as it was.
  if (!options) return;
  slot = add<Component>(app_, *options);
  app_.contextNames.push_back(name);
}

void AbstractGame::addHud(const HudOptions& options) {
  Hud& hud = context_->hud;
  addComponent("Clock", hud.clock, options.clock);
  addComponent("Score", hud.score, options.score);
  addComponent("Ammo", hud.ammo, options.ammo);
  addComponent("Lives", hud.lives, options.lives);
  addComponent("Title", hud.title, options.title);
  addComponent("Panel", hud.panel, options.panel);
  addComponent("Hiscores", hud.hiscores, options.hiscores);
}

}  // namespace jolo::trevik
