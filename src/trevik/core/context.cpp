/*
 * Builds the three parts of a game, connects them to the engine and takes them down again. The
 * model and controller belong to the context, while the view belongs to the shell.
 */
#include "trevik/core/context.h"

#include <stdexcept>

#include "trevik/core/game_definition.h"

namespace jolo::trevik {

Context::Context(Services& services, Config settings) : app(services), config(std::move(settings)) {
  // A throw here skips the destructor, so the running game's pointer stays in place.
  if (app.context) throw std::logic_error("one message-driven game runs at a time");
  app.context = this;
  app.contextNames = {"Engine", "Config", "Model", "sendUpdate", "done", "tellViews", "wait", "stop"};
}

Context::~Context() {
  controller_.reset();
  model_.reset();
  app.context = nullptr;
  app.contextNames.clear();
}

void Context::init(const GamePaths& paths, Group& shell) {
  model_ = paths.model(*this);
  controller_ = paths.controller(*this);
  view_ = &shell.add(paths.view(*this));
  view_->toBack();

  engine.registerController(*controller_, "");
  engine.registerView(*view_, "View");

  // Registration comes first, so an update or command sent from one of these calls already finds
  // its receivers.
  model_->init();
  controller_->init();
  view_->init();
}

void Context::close() {
  // Without a finished init there is nothing to unregister.
  if (!view_) return;
  engine.unregisterView(*view_);
  engine.unregisterController(*controller_);
}

}  // namespace jolo::trevik
