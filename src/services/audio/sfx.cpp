/*
 * Turns an effect's name into a clip and plays it on a free or a given channel. A marked name is
 * first settled on one of its numbered recordings, then loaded through the cache, and only then
 * are the channel's volume and pitch set and the clip started. Mute is checked at that last step,
 * so a muted effect still gets its channel.
 */
#include "services/audio/sfx.h"

#include <algorithm>

#include "base/text.h"
#include "config/layout.h"

namespace jolo {
namespace {

constexpr float MASTER_SCALE = 0.5F;  // keeps the effects under the voices
constexpr float CLICK_VOLUME = 0.5F;
constexpr int CLICKS = 4;
constexpr size_t VARIANT_DIGITS = 2;

bool isVariantCount(std::string_view text) {
  return text.size() == VARIANT_DIGITS && text != "00" &&
         std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

// With "bling_#04" the mark is at 6 and the count is "04"; a draw of 3 replaces "#04" with "03",
// giving "bling_03". A '#' without two digits after it, or with "00", stays in the name.
std::string pickVariants(std::string name, Random& random) {
  for (size_t mark = name.find('#'); mark != std::string::npos; mark = name.find('#', mark + 1)) {
    const std::string count = name.substr(mark + 1, VARIANT_DIGITS);
    if (isVariantCount(count)) name.replace(mark, 1 + VARIANT_DIGITS, zfill(random(std::stoi(count)), VARIANT_DIGITS));
  }
  return name;
}

}  // namespace

Sfx::Sfx(Audio& audio, Channels& channels, Random& random, const Layout& system)
    : audio_(audio), channels_(channels), random_(random), isApple_(system.isApple), cache_(audio) {}

std::optional<int> Sfx::play(std::string_view name, const SfxOptions& options) {
  if (name.empty()) return std::nullopt;
  const std::optional<int> channel = options.channel ? options.channel : audio_.findFreeChannel();
  const ClipPtr clip = load(pickVariants(std::string(name), random_), options.format);
  if (!clip || !channel) return channel;

  audio_.setVolume(*channel, options.volume * MASTER_SCALE);
  audio_.setPitch(*channel, options.pitch);
  if (!muted_) audio_.play(*this, clip, {.channel = channel, .loops = options.loops});
  return channel;
}

void Sfx::playClick() {
  // Counts 1, 2, 3, 4 and then 1 again, since 4 % 4 + 1 is 1; the initial 0 makes the first click
  // number 1.
  lastClick_ = lastClick_ % CLICKS + 1;
  play("clickord" + std::to_string(lastClick_), {.volume = CLICK_VOLUME, .channel = channels_.getConstantChannel()});
}

void Sfx::stop() {
  for (int channel = RESERVED_CHANNELS; channel <= Audio::CHANNELS; ++channel) audio_.stop(channel);
}

ClipPtr Sfx::load(std::string_view name, std::optional<std::string_view> format) {
  return cache_.load(name, {clipFile("audio/sfx/", isApple_ && format ? *format : clipFormat(isApple_), name)});
}

void Sfx::load(std::initializer_list<std::string_view> names) {
  for (const std::string_view name : names) load(name);
}

}  // namespace jolo
