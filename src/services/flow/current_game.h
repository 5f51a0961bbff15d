// The activity being played, as the lesson screen launched it.
#pragma once

#include <string>

#include "config/colors.h"

namespace jolo {

struct CurrentGame {
  std::string gameID = "DUMMY";  // "animals_whack": the name of its high scores
  std::string gameName = "Dummy Title";
  Color gameNameRGB = COLORS::TEAL;
};

}  // namespace jolo
