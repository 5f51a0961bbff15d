// The app's named colours.
#pragma once

#include "base/color.h"

namespace jolo::COLORS {

// Channels are red, green and blue, from 0 to 1: here 252 / 255 = 0.9882 and 190 / 255 = 0.7451.
inline constexpr Color YELLOW{0.9882F, 0.7451F, 0};
inline constexpr Color BEIGE{0.702F, 0.4824F, 0.051F};
inline constexpr Color CYAN{0.1216F, 0.6431F, 0.9098F};
inline constexpr Color TEAL{0.0471F, 0.4431F, 0.5294F};
inline constexpr Color BLUE{0.2863F, 0.3255F, 1};
inline constexpr Color PURPLE{0.5451F, 0.1922F, 0.7843F};
inline constexpr Color INDIGO{0.3451F, 0.1922F, 0.9843F};
// Not pure black but a very dark grey, 20 / 255 in each channel; DARK_GRAY is 60 / 255.
inline constexpr Color BLACK{0.0784F, 0.0784F, 0.0784F};
inline constexpr Color DARK_GRAY{0.2353F, 0.2353F, 0.2353F};
inline constexpr Color RED{1, 0, 0};
inline constexpr Color BROWN{0.6353F, 0.349F, 0.1882F};
inline constexpr Color ORANGE{0.9882F, 0.5961F, 0};
inline constexpr Color PINK{1, 0.5555F, 0.5555F};
inline constexpr Color GREEN{0.0549F, 0.6314F, 0.0039F};
inline constexpr Color GRAY{0.6275F, 0.6275F, 0.6275F};

}  // namespace jolo::COLORS
