// A board of flags that slides in over a darkened screen, to choose the interface language.
#pragma once

#include <functional>
#include <optional>

#include "engine/display/group.h"
#include "services/flow/back_key.h"
#include "ui/fade.h"
#include "ui/veil.h"

namespace jolo {

struct Services;
struct UiLanguage;

class LangPanel : public Group {
 public:
  // It covers `frame`, and waits beyond its left edge. `onComplete` is called after a language has been chosen.
  LangPanel(Services& app, const Rect& frame, std::function<void()> onComplete = {});

  void enter();
  void exit();
  void show(Pace pace = Pace::Fade) { fade_.to(1, pace); }
  void hide(Pace pace = Pace::Fade) { fade_.to(0, pace); }

 private:
  void addChoice(const UiLanguage& language, Vector top);
  void choose(std::string_view code);
  void slideTo(float x, Easing easing);
  float hiddenX() const { return -frame_.width() / 2; }

  Services& app_;
  const Rect frame_;
  const std::function<void()> onComplete_;
  Veil& veil_;
  Group& board_ = add<Group>();
  Fade fade_;
  Transition slide_;
  std::optional<BackKey::Slot> screensBackKey_;  // while the panel is open, the key closes it
};

}  // namespace jolo
