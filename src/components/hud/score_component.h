// The HUD's points counter. It adds up the IncrementScore events of the game.
#pragma once

#include <functional>

#include "config/colors.h"
#include "config/layout.h"
#include "engine/display/group.h"
#include "ui/fade.h"

namespace jolo {

struct Services;

struct ScoreOptions {
  // A fraction and a percentage count successes against a total of attempts.
  enum class Form { Points, Fraction, Percent, Seconds };

  Orientation orientation = Orientation::Landscape;
  bool bottom = false;
  bool left = false;
  std::optional<float> x;  // with either of these the text is centred
  std::optional<float> y;
  float rotation = 0;
  float alpha = 1;  // when shown
  std::optional<float> scale;
  Color rgb = COLORS::ORANGE;
  std::string prefix;
  Form form = Form::Points;
  bool underlay = false;
};

class ScoreComponent : public Group {
 public:
  explicit ScoreComponent(Services& app, ScoreOptions options = {});

  // Where a score of that many digits lies in its frame, so that a game can keep its pictures clear of it; also
  // before the score is made.
  static Rect areaOf(Services& app, const ScoreOptions& options, int digits);
  Rect area(int digits) const { return areaOf(app_, options_, digits); }

  // The value, or in the percent form the percentage.
  double score() const { return options_.form == ScoreOptions::Form::Percent ? getPercent() : value_; }
  double total() const { return total_; }
  double getPercent() const;

  void reset(double value = 0, double total = 0);
  void increment(double value, double total = 0);
  // Rolls the digits to the target, in game time.
  void animate(double target, Millis time, std::function<void()> onComplete = {});
  void animateBy(double difference, Millis time, std::function<void()> onComplete = {}) {
    animate(value_ + difference, time, std::move(onComplete));
  }

  void show(Pace pace = Pace::Fade) { fade_.to(options_.alpha, pace); }
  void hide(Pace pace = Pace::Fade) { fade_.to(0, pace); }
  // Like `show` and `hide`, in game time.
  void enter();
  void exit();

 private:
  static float scaleOf(const Services& app, const ScoreOptions& options);
  static Vector textPosition(const Services& app, const ScoreOptions& options);
  std::string text() const;
  void update();

  Services& app_;
  ScoreOptions options_;
  float scale_;
  Fade fade_;
  Handle<DisplayObject> text_;
  double value_ = 0;
  double total_ = 0;
};

}  // namespace jolo
