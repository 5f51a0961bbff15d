// The pause button of a game and the panel that it opens: resume, replay and menu. The back key opens it too.
#pragma once

#include <array>

#include "config/layout.h"
#include "ui/button.h"
#include "ui/veil.h"

namespace jolo {

class MuteButton;

struct PanelOptions {
  enum class Corner { BottomLeft, TopLeft };

  Orientation orientation = Orientation::Landscape;
  Corner pause_button_location = Corner::BottomLeft;
  bool hidePauseButton = false;
  Group* pause_button_layer = nullptr;  // of the activity, in place of the panel's own
};

class PanelComponent : public Group {
 public:
  explicit PanelComponent(Services& app, const PanelOptions& options = {});
  // The game's timers and tweens end with its panel.
  ~PanelComponent() override;

  // Only an enabled panel opens. Showing enables it and hiding disables it.
  void enable() { enabled_ = true; }
  void disable() { enabled_ = false; }
  void show(Pace pace = Pace::Fade);
  void hide(Pace pace = Pace::Fade);

  // Where the pause button lies in its frame, so that a game can keep its pictures clear of it; also before the
  // panel is made.
  static Rect pauseButtonAreaOf(const Layout& system, const PanelOptions& options);
  Rect pauseButtonArea() const;

  bool isOpen() const { return open_; }
  Button& getPauseButton() { return *pauseButton_; }

 private:
  Button& addPauseButton();
  void buildBar();
  Button& createButton(Vector position, const std::string& name, void (PanelComponent::*onRelease)());
  Vector closedPosition() const;

  void onPauseTouched();
  void onResumeTouched();
  void onReplayTouched();
  void onMenuTouched();
  void enter();
  void exit();
  void setOpen(bool open);

  Services& app_;
  PanelOptions options_;
  Fade fade_;
  Handle<Button> pauseButton_;
  Veil& veil_;
  Group& dolly_ = add<Group>();
  std::array<Button*, 3> buttons_{};
  MuteButton* musicSwitch_ = nullptr;
  Transition slide_;
  Timer advert_;
  bool open_ = false;
  bool enabled_ = true;
};

}  // namespace jolo
