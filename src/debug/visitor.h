// A soak test: walks through every lesson, activity and menu screen in turn. Pausing a game calls it off.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "config/lesson_data.h"
#include "engine/display/text.h"

namespace jolo {

struct Services;

struct VisitorStep {
  enum class Kind { Scene, Replay, Exit, Language };

  Kind kind;
  std::string name;    // the scene's module, or the language's code
  std::string lesson;  // the scene's parameter
};

// With `only`, just those lessons.
std::vector<VisitorStep> lessonSteps(const Services& app, const std::vector<std::string>& only = {});
std::vector<VisitorStep> menuSteps(const Services& app);

// The visitor is its own label, over every scene, and goes when the walk is over.
class Visitor : public Text {
 public:
  Visitor(Services& app, Millis delay);

  void visit();

 private:
  void take(const VisitorStep& step);
  void finish(std::string text);

  Services& app_;
  Millis delay_;
  std::deque<VisitorStep> steps_;
  bool cancelled_ = false;
};

void startVisitor(Services& app, Millis delay = SECOND);

}  // namespace jolo
