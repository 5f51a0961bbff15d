// Developer switches. All are off in the app as it ships; the simulator and the developer menu set them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace jolo {

struct Switches {
  bool ADSLOG = false;
  bool BETA_LESSONS = false;
  bool DEBUG = false;
  bool DEBUG_ASPECT_RATIO = false;
  bool DEBUG_ENGINE = false;
  bool DEBUG_GLOBALS = false;
  bool DEBUG_SHAPES = false;
  bool DEBUG_TEXT = false;
  bool DEBUG_TRANSLATION = false;
  bool DISABLE_PARTICLES = false;
  bool DISABLE_TITLES = false;
  bool ENABLE_ANALYTICS = false;
  bool IGNORE_CHILD_LOCK = false;
  bool LOAD_TRANSLATION_FROM_SPREADSHEET = false;
  bool PLAY_WAV_AUDIO = false;
  bool SCREEN_PRINT = false;
  bool SHOW_RUNTIME_ERRORS = false;
  bool SHOW_SONGS_LESSON = false;
  bool blue = false;                       // the other-apps screen on the usual dark pattern
  std::optional<double> DEBUG_SONG_START;  // seconds into the song
  std::optional<std::string> DEV_APPSTORE;

  // Takes "NAME" or "NAME=VALUE". Throws std::invalid_argument for an unknown name or an unfit value.
  void set(std::string_view assignment);
};

}  // namespace jolo
