#include "ui/settings/volume_slider.h"

#include "base/math.h"
#include "engine/input/input.h"
#include "services/audio/music.h"
#include "services/flow/trigger.h"
#include "services/graphics/images.h"
#include "services/services.h"
#include "services/store/database.h"

namespace jolo {
namespace {

constexpr Vector BAR_SIZE = Vector(250, 30) * 0.7F;
constexpr Vector NUB_SIZE = Vector(29, 29) * 0.8F;
constexpr float NUB_TRAVEL = 80;          // to either side
constexpr Millis SAVE_INTERVAL = SECOND;  // each save is a write to the disk

}  // namespace

VolumeSlider::VolumeSlider(Services& app)
    : app_(app), nub_(add(app.images.create("images/new/volume_slider_nub.png", NUB_SIZE), {0, 1})) {
  add(app.images.create("images/new/volume_slider.png", BAR_SIZE)).toBack();
  showVolume(app.music.savedVolume());
  touch.connect(*this, [this](const TouchEvent& event) {
    onTouch(event);
    return true;
  });
}

void VolumeSlider::onTouch(const TouchEvent& event) {
  if (event.began()) {
    heldBy_ = event.id;
    app_.input.setFocus(*this, event.id);
  }
  // A finger that came down elsewhere, such as the one that closes the language panel, only passes over.
  if (event.id != heldBy_) return;
  if (event.over()) heldBy_.reset();

  const float volume = normalize(contentToLocal(event.position).x, -NUB_TRAVEL, NUB_TRAVEL);
  showVolume(volume);
  if (event.over() || !rest_.pending()) save(volume);
}

void VolumeSlider::showVolume(float volume) {
  nub_.setX(interpolate(volume, -NUB_TRAVEL, NUB_TRAVEL));
}

void VolumeSlider::save(float volume) {
  app_.db.setOption(option::MUSIC_VOLUME, volume);
  app_.music.setVolume();
  rest_ = app_.trigger.create(*this, SAVE_INTERVAL, [] {});
}

}  // namespace jolo
