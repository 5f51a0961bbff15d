// Sets the music's volume. Its origin is the middle of its bar.
#pragma once

#include <optional>

#include "engine/display/group.h"
#include "engine/time/timers.h"

namespace jolo {

struct Services;

class VolumeSlider : public Group {
 public:
  explicit VolumeSlider(Services& app);

 private:
  void onTouch(const TouchEvent& event);
  void showVolume(float volume);
  void save(float volume);

  Services& app_;
  DisplayObject& nub_;
  std::optional<int> heldBy_;
  Timer rest_;  // runs after each save
};

}  // namespace jolo
