/*
 * Builds the context, then the HUD, then the rest of the game, and changes to the exit scene on
 * ExitMessage. build must come before start, which throws without a context.
 */
#include "trevik/core/abstract_scene.h"

#include "components/activity.h"
#include "services/flow/director.h"

namespace jolo::trevik {

AbstractScene::~AbstractScene() {
  // A scene that was never built has no context to close.
  if (context_) context_->close();
}

void AbstractScene::setPortraitMode() {
  turnToPortrait(app_, *this);
}

void AbstractScene::build(const GameDefinition& definition) {
  exitScene_ = definition.paths.exitScene;
  context_.emplace(app_, definition.config);
  addHud(definition.components);
  context_->init(definition.paths, *this);
}

void AbstractScene::start() {
  app_.bus.addListener<ExitMessage>(*this, [this](const ExitMessage&) { exit(); });
  context_.value().start();
}

void AbstractScene::exit() {
  app_.director.changeScene(exitScene_);
}

}  // namespace jolo::trevik
