// The plain shell of a message-driven game. A game's scene calls `build` and then `start`.
#pragma once

#include "trevik/core/context.h"
#include "trevik/core/game_definition.h"

namespace jolo::trevik {

// A base before Scene, so that the context outlives the view, which is one of the scene's children.
struct ContextHolder {
  std::optional<Context> context_;
};

class AbstractScene : protected ContextHolder, public Scene {
 public:
  ~AbstractScene() override;

  void setPortraitMode();
  void build(const GameDefinition& definition);
  void start();
  void exit();

 protected:
  using Scene::Scene;

  // The context is there, and the game's own parts are not yet.
  virtual void addHud(const HudOptions& /*options*/) {}

 private:
  std::string exitScene_;
};

}  // namespace jolo::trevik
