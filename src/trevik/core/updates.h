// The updates that every game's controller can handle.
#pragma once

#include <string_view>

namespace jolo::trevik {

// What the waiting routine was waiting for has happened.
struct Done {
  static constexpr std::string_view NAME = "done";
};

// The Manager's flow steps.
struct GamePause {
  static constexpr std::string_view NAME = "gamePause";
};
struct GameResume {
  static constexpr std::string_view NAME = "gameResume";
};
struct GameContinue {
  static constexpr std::string_view NAME = "gameContinue";
};
struct GameAgain {
  static constexpr std::string_view NAME = "gameAgain";
};
struct GameReplay {
  static constexpr std::string_view NAME = "gameReplay";
};
struct GameExit {
  static constexpr std::string_view NAME = "gameExit";
};

// The two in-game buttons.
struct ListenAgain {
  static constexpr std::string_view NAME = "listenAgain";
};
struct OK {
  static constexpr std::string_view NAME = "OK";
};

}  // namespace jolo::trevik
