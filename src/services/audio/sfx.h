// Short sound effects, by name.
#pragma once

#include <optional>
#include <string_view>

#include "base/owner.h"
#include "base/random.h"
#include "services/audio/channels.h"
#include "services/audio/clip_cache.h"

namespace jolo {

struct Layout;

struct SfxOptions {
  float volume = 1;
  std::optional<int> channel;  // by default a free one
  int loops = 0;
  float pitch = 1;
  std::optional<std::string_view> format;  // honoured on Apple devices only
};

class Sfx : public Owner {
 public:
  Sfx(Audio& audio, Channels& channels, Random& random, const Layout& system);

  // "bling_#04" is one of "bling_01" to "bling_04". Gives the channel even when nothing played, unless none was free.
  std::optional<int> play(std::string_view name, const SfxOptions& options = {});
  std::optional<int> play(std::string_view name, float volume) { return play(name, SfxOptions{.volume = volume}); }
  void playClick();

  void stop(int channel) { audio_.stop(channel); }
  // Stops the effects and the voices; the music and the constant channels play on.
  void stop();

  ClipPtr load(std::string_view name, std::optional<std::string_view> format = {});
  void load(std::initializer_list<std::string_view> names);
  void unload(std::string_view name) { cache_.unload(name); }
  void unload() { cache_.unload(); }

  void mute() { muted_ = true; }
  void unmute() { muted_ = false; }

 private:
  Audio& audio_;
  Channels& channels_;
  Random& random_;
  const bool isApple_;
  ClipCache cache_;
  int lastClick_ = 0;
  bool muted_ = false;
};

}  // namespace jolo
