/*
 * Builds the display object for an item of the voice game, with one sprite and one puppet for each
 * spot of a formation. A single animal is treated as a formation of one, so both kinds share the
 * same group class. The sheet is held separately from the groups and can be dropped and loaded
 * again between uses.
 */
#include "animals/voice/compositor.h"

#include <deque>

#include "animals/puppet/sprite_controller.h"
#include "animals/voice/formations.h"
#include "animals/voice/level_generator.h"
#include "config/layout.h"
#include "services/audio/sfx.h"
#include "services/flow/trigger.h"
#include "services/services.h"

namespace jolo::animals_voice {
namespace {

using voice_game::VoiceGameItem;

constexpr float CALL_VOLUME = 0.5F;
constexpr int LONGEST_HESITATION = 1000;  // ms
constexpr double TIME_SPREAD = 0.1;       // half of it either way

class AnimalGroup : public voice_game::ItemGroup {
 public:
  AnimalGroup(Services& app, const VoiceGameItem& shown, const Formation& formation) : ItemGroup(shown), app_(app) {
    for (const Spot& spot : formation) addAnimal(spot);
  }

  // Each starts and stops in its own time, so that they do not move as one.
  void playHappy(Millis time) override {
    app_.sfx.play("vox_" + item.entry->word, CALL_VOLUME);
    const Millis spread = time * TIME_SPREAD;
    for (SpriteController& puppet : puppets_) {
      // With a time of 2000 ms the spread is 200, so each animal laughs for roughly 1900 to 2100
      // ms. The lower limit of 1 keeps the random range from becoming empty when the time is very
      // short.
      const Millis ownTime = time - spread / 2 + app_.random(std::max(1, static_cast<int>(spread)));
      // The timer belongs to the group, as does the puppet it refers to.
      app_.trigger.create(*this, app_.random(LONGEST_HESITATION),
                          [&puppet, ownTime] { puppet.play(PuppetClip::Happy, ownTime); });
    }
  }

 private:
  void addAnimal(const Spot& spot) {
    auto& animal = add(std::make_unique<AnimalSprite>(app_, item.entry->word), spot.offset);
    animal.setScale(spot.scale * app_.system.spriteScale);
    if (spot.facing == Facing::Mirrored) animal.mirror();
    puppets_.emplace_back(app_, animal, Moods{.sad = true});
  }

  Services& app_;
  // A deque builds each controller in place and leaves the earlier ones where they are, so the
  // references held by timers stay valid.
  std::deque<SpriteController> puppets_;  // they cannot move
};

}  // namespace

AnimalCompositor::AnimalCompositor(Services& app) : app_(app), sheet_(std::in_place, app.assets) {}

void AnimalCompositor::preload() {
  // The constructor has already loaded the sheet, so this does something only after unload(), and
  // calling it twice is harmless.
  if (!sheet_) sheet_.emplace(app_.assets);
}

std::unique_ptr<voice_game::ItemGroup> AnimalCompositor::create(const VoiceGameItem& item) {
  if (item.count != ALONE) return std::make_unique<AnimalGroup>(app_, item, formationOf(item.entry->word));
  const Spot eitherWay{.facing = app_.random.coinToss() ? Facing::Mirrored : Facing::AsDrawn};
  // The temporary formation may go after this line, because the group reads it only while it is
  // being constructed.
  return std::make_unique<AnimalGroup>(app_, item, Formation{eitherWay});
}

}  // namespace jolo::animals_voice
