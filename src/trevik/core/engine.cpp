/*
 * Takes flow steps, updates and commands from the bus and passes them to the registered receivers
 * that have a handler for the message's type. A flow step is first turned into an update, so
 * controllers handle both in the same way. Each delivery works on its own list, drawn up
 * beforehand, and entries whose object has gone are weeded out on the way. When nobody answers,
 * the engine does no more than trace it.
 */
#include "trevik/core/engine.h"

#include "base/console.h"
#include "base/lists.h"
#include "base/text.h"
#include "config/switches.h"

namespace jolo::trevik {

Engine::Engine(Services& app) : app_(app) {
  app.bus.addListener<FlowMessage>(*this, [this](FlowMessage step) { onFlow(step); });
  app.bus.addListener<UpdateMessage>(*this, [this](const auto& update) { onUpdate(update); });
  app.bus.addListener<CommandMessage>(*this, [this](const auto& command) { onCommand(command); });
}

std::string Engine::createCommandName(std::string_view message) {
  // The check for an empty name is needed because substr(1) on an empty string throws. "OK" gives
  // "onOK".
  return "on" + toUpper(message.substr(0, 1)) + std::string(message.substr(message.empty() ? 0 : 1));
}

void Engine::addController(Registration controller) {
  if (tracing()) trace("Engine registering {}", controller.name);
  controllers_.push_back(std::move(controller));
}

void Engine::addView(Registration view) {
  // The number tells apart views registered under the same name: two called "View" may show as
  // "[1]View" and "[2]View".
  view.name = fmt::format("[{}]{}", getUniqueID(), view.name);
  if (tracing()) trace("Engine registering view {}", view.name);
  views_.push_back(std::move(view));
}

void Engine::drop(Registrations& from, const Receiver& receiver, std::string_view role) {
  // Matches by the address of the Receiver part, not by name, since names may repeat.
  const auto found = std::ranges::find(from, &receiver, &Registration::receiver);
  // Unregistering something that is not in the list, perhaps because its entry was already weeded
  // out, changes nothing.
  if (found == from.end()) {
    if (tracing()) trace("Engine couldn't find {} to unregister!", role);
    return;
  }
  if (tracing()) trace("Engine unregistering {} {}", role, found->name);
  from.erase(found);
}

// Collected before any is called, so that a handler may change the registrations.
Engine::Registrations Engine::answering(Registrations& all, const Envelope& message) {
  // Dead entries must go before the search below, which calls answers through the plain pointer.
  std::erase_if(all, [](const Registration& entry) { return !entry.owner.alive(); });
  Registrations found;
  std::ranges::copy_if(all, std::back_inserter(found),
                       [&](const Registration& entry) { return entry.receiver->answers(message); });
  return found;
}

void Engine::onFlow(FlowMessage step) {
  switch (step) {
    // The envelope only points to its message. The temporary lives until onUpdate returns, which
    // is long enough because delivery is finished by then.
    case FlowMessage::GamePause: return onUpdate(UpdateMessage(GamePause{}));
    case FlowMessage::GameResume: return onUpdate(UpdateMessage(GameResume{}));
    case FlowMessage::GameContinue: return onUpdate(UpdateMessage(GameContinue{}));
    case FlowMessage::GameAgain: return onUpdate(UpdateMessage(GameAgain{}));
    case FlowMessage::GameReplay: return onUpdate(UpdateMessage(GameReplay{}));
    case FlowMessage::GameExit: return onUpdate(UpdateMessage(GameExit{}));
    case FlowMessage::ListenAgain: return onUpdate(UpdateMessage(ListenAgain{}));
    case FlowMessage::OK: return onUpdate(UpdateMessage(OK{}));
  }
}

void Engine::onUpdate(const UpdateMessage& update) {
  const Registrations controllers = answering(controllers_, update);
  if (controllers.empty() && traces(update)) {
    trace("Engine couldn't find controller to handle {}", createCommandName(update.name));
  }
  for (const auto& [controller, owner, name] : controllers) {
    // An earlier handler in this loop may have destroyed this controller. The copied entry still
    // holds its address, so the lifeline is asked again before the call.
    if (!owner.alive()) continue;
    if (traces(update)) trace("Engine:onUpdate {} executing {}.{}", update.name, name, createCommandName(update.name));
    controller->receive(update);
  }
}

void Engine::onCommand(const CommandMessage& command) {
  const Registrations views = answering(views_, command);
  if (views.empty() && traces(command)) trace("Engine couldn't find handler for command {}", command.name);
  // A view that a handler registers during this loop is not in the copy, so it first hears the
  // next command.
  for (const auto& [view, owner, name] : views) {
    if (!owner.alive()) continue;
    if (traces(command)) trace("Engine calling {}:{}", name, command.name);
    view->receive(command);
  }
}

bool Engine::tracing() const {
  return app_.switches.DEBUG_ENGINE;
}

bool Engine::traces(const Envelope& message) const {
  // Muting hides a message from the trace alone; its delivery does not depend on this.
  return tracing() && !contains(muted_, message.name);
}

}  // namespace jolo::trevik
