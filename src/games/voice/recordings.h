// Makes the child's recordings and plays them back. The microphone is off whenever the game is not running.
#pragma once

#include <optional>
#include <string>

#include "base/owner.h"

namespace jolo {
struct Services;
}

namespace jolo::voice_game {

class Recordings : public Owner {
 public:
  explicit Recordings(Services& app);
  ~Recordings() { stop(); }

  // After a pause or a suspension the take starts afresh, so the file holds only what was heard since.
  void start(std::string name);
  void stop();

  // A recording that was never made plays nothing.
  void play(const std::string& name);

 private:
  void openMicrophone();
  void closeMicrophone();

  Services& app_;
  std::optional<std::string> current_;
  Scope playback_;
  std::optional<int> playingOn_;
};

}  // namespace jolo::voice_game
