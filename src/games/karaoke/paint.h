// Chooses the colour that a tapped word takes, by the class of word that it belongs to.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/color.h"

namespace jolo {
class Topic;
}

namespace jolo::karaoke {

struct WordPaintData {
  Color NORMAL{0.9375F, 0.828125F, 0.1171875F};
  Color VOCAB{0, 0.4609375F, 0.7109375F};
  Color SIGHT{0.9296875F, 0.3515625F, 0};
};

inline constexpr WordPaintData WARM_PAINT{.VOCAB = {0.9375F, 0.5859375F, 0.05859375F}};
inline constexpr WordPaintData BLUE_PAINT{.NORMAL = {0.1171875F, 0.828125F, 0.9375F},
                                          .VOCAB = {0.05859375F, 0.5859375F, 0.9375F},
                                          .SIGHT = {0, 0.3515625F, 0.9296875F}};

// Its words are in lower case, without full stops and commas.
struct WordPainter {
  WordPaintData wordPaintData;
  std::vector<std::string> VOCAB_WORDS;
  std::vector<std::string> SIGHT_WORDS;
  std::function<std::optional<Color>(const std::string& word)> customWordData;  // is asked first

  Color colorOf(const std::string& lyric) const;
};

std::vector<std::string> wordsOf(const Topic& topic);
std::vector<std::string> wordsAndPluralsOf(const Topic& topic);

}  // namespace jolo::karaoke
