/*
 * Turns each flow step into a change of the pause and exit state, a sweep over the game's
 * triggers, tweens and queued commands where the step needs one, and an announcement on both event
 * channels. Frame events are held back while the game is paused or leaving; leaving lasts from
 * exit until didExit.
 */
#include "services/flow/manager.h"

#include "engine/engine.h"
#include "services/flow/command_queue.h"
#include "services/flow/tween.h"

namespace jolo {

Manager::Manager(Engine& engine, Trigger& trigger, Tween& tween, CommandQueue& queue, MessageBus& bus)
    : timers_(engine.timers), trigger_(trigger), tween_(tween), queue_(queue), bus_(bus) {
  engine.enterFrame.connect(*this, [this] {
    if (!paused_ && !exiting_) dispatchEvent(EnterFrame{});
  });
}

void Manager::pause() {
  // Two pauses and two resumes take the depth through 1, 2, 1, 0, and only the first and the last
  // call get past these checks.
  if (++pauseDepth_ > 1) return;
  paused_ = true;
  trigger_.pauseAll();
  tween_.pauseAll();
  announce(Action::Pause, FlowMessage::GamePause);
}

void Manager::resume() {
  if (--pauseDepth_ > 0) return;
  paused_ = false;
  trigger_.resumeAll();
  tween_.resumeAll();
  announce(Action::Resume, FlowMessage::GameResume);
}

void Manager::continueGame() {
  pauseDepth_ = 0;
  announce(Action::Continue, FlowMessage::GameContinue);
}

void Manager::again() {
  pauseDepth_ = 0;
  announce(Action::Again, FlowMessage::GameAgain);
}

void Manager::replay() {
  cleanUp();
  cleanPause();
  announce(Action::Replay, FlowMessage::GameReplay);
}

void Manager::exit() {
  exiting_ = true;
  cleanUp();
  announce(Action::Menu, FlowMessage::GameExit);
}

void Manager::freeze(std::optional<Millis> time) {
  trigger_.create(*this, 1, [this] { pause(); });
  // This one must not come from the trigger: the pause would stop it too, and the game would not
  // resume by itself.
  if (time) timers_.after(*this, *time, [this] { resume(); });
}

void Manager::cleanUp() {
  trigger_.cancelAll();
  tween_.cancelAll();
  queue_.clear();
}

void Manager::cleanPause() {
  pauseDepth_ = 0;
  paused_ = false;
}

void Manager::didExit() {
  cleanPause();
  exiting_ = false;
}

void Manager::onAction(const Owner& owner, Action action, std::function<void()> listener) {
  addEventListener<ActionEvent>(owner, [action, listener = std::move(listener)](const ActionEvent& event) {
    if (event.action == action) listener();
  });
}

void Manager::announce(Action action, FlowMessage message) {
  send(action);
  bus_.dispatch(message);
}

}  // namespace jolo
