// The HUD's clock: a stopwatch, or a countdown that warns of its last ten seconds and says when it has run out.
// It does not follow the game's pause by itself; its activity pauses it.
#pragma once

#include <functional>

#include "components/hud/stopwatch.h"
#include "config/layout.h"
#include "engine/display/group.h"
#include "ui/fade.h"

namespace jolo {

struct Services;

struct ClockOptions {
  enum class Mode { Elapsed, Countdown };
  enum class Units { Hundredths, Seconds };

  Orientation orientation = Orientation::Landscape;
  bool bottom = false;
  Units units = Units::Hundredths;
  Mode mode = Mode::Elapsed;
  std::optional<float> scale;
  std::optional<double> offset;  // seconds added to the digits, and only to them
  // A dumb clock reads its time from here, and redraws only when it is told to.
  std::function<Millis()> dumb;
  bool underlay = false;
};

class ClockComponent : public Group {
 public:
  explicit ClockComponent(Services& app, ClockOptions options = {});

  // The time gone, or for a countdown the time left.
  Millis getTime() const;
  void update(std::optional<Millis> time = {});

  // Leaves the clock shown and stopped: at that many seconds, or with that many left.
  void reset(double seconds = 0);
  void start() { watch_.start(); }
  void stop() { watch_.stop(); }
  void pause() { watch_.pause(); }
  void resume() { watch_.resume(); }
  bool isPaused() const { return watch_.isPaused(); }
  bool isStopped() const { return watch_.isStopped(); }

  // A stopwatch jumps forward; a countdown gains the time.
  void addTime(double seconds, bool showRed = false);

  void show(Pace pace = Pace::Fade);
  void hide(Pace pace = Pace::Fade);

 private:
  bool isCountdown() const { return options_.mode == ClockOptions::Mode::Countdown; }
  Vector digitsEnd() const;
  void onEnterFrame();
  void watchCountdown(Millis left);

  Services& app_;
  ClockOptions options_;
  float scale_;
  Stopwatch watch_;
  Fade fade_;
  Group& digits_ = add<Group>();
  Millis length_ = 0;
  Color color_;
  int warnedAt_ = 0;  // whole seconds left
};

}  // namespace jolo
