// What the parts of a game tell each other through the Manager. An activity may add event types of its own.
#pragma once

namespace jolo {

// Every frame in which the game is neither paused nor being left.
struct EnterFrame {};

enum class Action {
  // The Manager's flow steps.
  Pause,
  Resume,
  Continue,
  Again,
  Replay,
  Menu,
  // From the HUD, and to it.
  ClockStop,
  ClockRunOut,
  NoLivesLeft,
  ListenAgain,
  OK,
};

struct ActionEvent {
  Action action;
};

struct IncrementScore {
  int number;
};

struct ClockIncrementTime {
  double number;  // seconds
  bool showRed = false;
};

struct LastTenSeconds {
  int data;  // whole seconds left
};

// Asks the pause panel to open.
struct PauseTouched {};

struct DeclinedRating {};

}  // namespace jolo
