/*
 * Ties a controller to its context and answers two messages by default: Done goes to the routine
 * stack, GameExit to the director.
 */
#include "trevik/core/abstract_controller.h"

#include "services/flow/director.h"
#include "trevik/core/context.h"

namespace jolo::trevik {

AbstractController::AbstractController(Context& context) : context_(context), routines_(context.app.trigger) {
  on<Done>([this] { done(); });
  on<GameExit>([this] { context_.app.director.changeScene(LESSON_SCENE); });
}

}  // namespace jolo::trevik
