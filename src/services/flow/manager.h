// The game-flow hub: pauses, replays and leaves a game as a whole, and carries the events of its parts.
#pragma once

#include <optional>
#include <string>

#include "engine/time/millis.h"
#include "services/flow/event_hub.h"
#include "services/flow/events.h"
#include "services/flow/message_bus.h"

namespace jolo {

class CommandQueue;
class Engine;
class Timers;
class Trigger;
class Tween;

class Manager : public Owner, public EventHub {
 public:
  Manager(Engine& engine, Trigger& trigger, Tween& tween, CommandQueue& queue, MessageBus& bus);

  // Pauses nest: only the outermost pause and its resume act.
  void pause();
  void resume();
  void continueGame();
  void again();
  // These two cancel before they announce, so a listener may set new timers and tweens at once.
  void replay();
  void exit();
  // Pauses in a moment, and for `time` when that is given.
  void freeze(std::optional<Millis> time = {});

  void cleanUp();
  void cleanPause();
  void didExit();

  bool paused() const { return paused_; }
  bool exiting() const { return exiting_; }

  void send(Action action) { dispatchEvent(ActionEvent{action}); }
  void onAction(const Owner& owner, Action action, std::function<void()> listener);

  std::optional<std::string> lastLesson;  // the key of the lesson last shown

 private:
  void announce(Action action, FlowMessage message);

  Timers& timers_;
  Trigger& trigger_;
  Tween& tween_;
  CommandQueue& queue_;
  MessageBus& bus_;
  int pauseDepth_ = 0;
  bool paused_ = false;
  bool exiting_ = false;
};

}  // namespace jolo
