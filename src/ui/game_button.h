// A corner that slides between a listen-again button and an OK button.
#pragma once

#include "ui/action_button.h"

namespace jolo {

// Owns one ActionButton at a time. A swap destroys it and builds another, so nothing outside
// should hold on to it.
class GameButton : public Group {
 public:
  explicit GameButton(Services& app, const CornerOptions& corner = {});

  void show(Pace pace = Pace::Fade) { button_->show(pace); }
  void hide(Pace pace = Pace::Fade) { button_->hide(pace); }
  void exit(std::function<void()> onComplete = {});

  void becomeListenButton() { swap(ActionButton::Kind::ListenAgain); }
  void becomeOKButton() { swap(ActionButton::Kind::OK); }

 private:
  void swap(ActionButton::Kind kind);
  void enter(ActionButton::Kind kind);
  void slideTo(float x, std::function<void()> onComplete);

  Services& app_;
  CornerOptions corner_;
  // Set by enter(), first from the constructor, and a child of this group.
  ActionButton* button_ = nullptr;
  // The resting x of the current button, not where a slide has brought it.
  float place_ = 0;
  Transition slide_;
};

}  // namespace jolo
