// The HUD's clock: a stopwatch, or a countdown that warns of its last ten seconds and says when it has run out.
// It does not follow the game's pause by itself; its activity pauses it.
#pragma once

#include <functional>
#include <string>
#include <vector>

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

  // Where the clock lies in its frame when it shows that many whole seconds (3 from 100 s), so that a game can keep
  // its pictures clear of it; also before the clock is made.
  static Rect areaOf(Services& app, const ClockOptions& options, int digits);
  Rect area(int digits) const { return areaOf(app_, options_, digits); }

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
  // A string of digits, right-aligned at its end.
  struct Piece {
    std::string digits;
    float scale;
    Vector end;
  };
  // The whole seconds with their point, and the hundredths when they are shown.
  static std::vector<Piece> piecesOf(const Services& app, const ClockOptions& options, const std::string& text);
  static float scaleOf(const Services& app, const ClockOptions& options);
  static Vector digitsEnd(const Services& app, const ClockOptions& options);
  void onEnterFrame();
  void watchCountdown(Millis left);

  Services& app_;
  ClockOptions options_;
  Stopwatch watch_;
  Fade fade_;
  Group& digits_ = add<Group>();
  Millis length_ = 0;
  Color color_;
  int warnedAt_ = 0;  // whole seconds left
};

}  // namespace jolo
