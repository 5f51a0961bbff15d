// The shell of a message-driven game with a HUD, which also fits the play area to the screen.
#pragma once

#include "trevik/core/abstract_scene.h"

namespace jolo::trevik {

class AbstractGame : public AbstractScene {
 public:
  void build(GameDefinition definition, Orientation orientation = Orientation::Landscape);

 protected:
  using AbstractScene::AbstractScene;

 private:
  void addHud(const HudOptions& options) override;

  template <typename Component, typename Options>
  void addComponent(std::string_view name, Handle<Component>& slot, const std::optional<Options>& options);
};

}  // namespace jolo::trevik
