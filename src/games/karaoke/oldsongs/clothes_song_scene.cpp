// In the clothes song one more garment is hung out with every verse, until the rain comes and Grandma takes them in.
#include "config/layout.h"
#include "config/vocab.h"
#include "games/karaoke/oldsongs/line.h"
#include "games/karaoke/oldsongs/old_songs.h"
#include "games/karaoke/oldsongs/weather.h"
#include "games/karaoke/word.h"
#include "services/services.h"

namespace jolo::karaoke::oldsongs {
namespace {

// The hyphen is among the marks so that "t-shirt" in the lyrics becomes the "tshirt" listed in
// DYES.
constexpr std::string_view MARKS = ".-,!?";
constexpr Millis END_DELAY = 5000;
constexpr Color BEFORE_COLOR{0.34375F, 0.6875F, 0.99609375F};
constexpr Color AFTER_COLOR = Color::gray(0.87890625F);

// The order is the order of hanging, because the yard takes garments from the front of this list.
constexpr Garment WASHING[] = {{"shirt", -20}, {"sweater", -10}, {"shorts", -53}, {"skirt", -41}, {"pants", 0}};

struct Dye {
  std::string_view color;
  std::string_view garment;
};
constexpr Dye DYES[] = {
    {"white", "tshirt"}, {"red", "sweater"}, {"green", "shorts"}, {"pink", "skirt"}, {"blue", "pants"}};

// A colour and its garment share one dye, so "red" and "sweater" both turn red. Other words, and
// those whose colour the vocabulary lacks, get AFTER_COLOR.
Color colorOfWord(const Vocabulary& vocab, const std::string& word) {
  for (const auto& [color, garment] : DYES) {
    const VocabEntry* dye = vocab.colors.at(color);
    if (dye && (word == color || word == garment)) return dye->color;
  }
  return AFTER_COLOR;
}

// The scenery of the song, driven by the words as they swell. It keeps count of the verses in
// hung_, and reset() must clear that count along with the line and the weather, or a replay would
// begin with several garments.
class Yard : public Group {
 public:
  explicit Yard(Services& app) : weather_(add<Weather>(app.tween, app.system.size())), line_(add<Line>(app)) {}

  void reset() {
    hung_ = 0;
    line_.removeItems();
    weather_.reset();
  }

  void onWord(const std::string& word) {
    if (word == "line") {
      // Stops at the size of the list, since first() must not be asked for more than there is. The
      // third "line" passes on shirt, sweater and shorts; a sixth would still pass on five
      // garments.
      hung_ = std::min(hung_ + 1, std::size(WASHING));
      line_.enterItems(std::span(WASHING).first(hung_));
    } else if (word == "Ooooh") {
      weather_.rain();
      line_.rain();
    } else if (word == "Grandma") {
      line_.exitItems();
    }
  }

 private:
  Weather& weather_;
  Line& line_;
  size_t hung_ = 0;
};

}  // namespace

KaraokeParams clothesSong(Services& app) {
  auto background = std::make_unique<Yard>(app);
  // Taken before the pointer is moved away. Moving it changes the owner but not the address, so
  // the callbacks below can keep this reference for as long as the scene holds its background.
  Yard& yard = *background;

  KaraokeParams params = scoredSong(app, "clothes", {});
  // Replaces the plain rectangle from scoredSong(), which is why no real colour was passed to it.
  params.background = std::move(background);
  params.sheetName = CLOTHES_SHEET;
  params.endDelay = END_DELAY;
  params.hideBaize = true;
  params.beforeColor = BEFORE_COLOR;
  params.painter.customWordData = [&vocab = app.vocab](const std::string& word) {
    return colorOfWord(vocab, withoutMarks(word, MARKS));
  };
  params.reset = [&yard] { yard.reset(); };
  // Without its marks, "line," or "Ooooh," matches the bare word that the yard compares with. Case
  // still counts.
  params.onWord = [&yard](const Word& word, Annotator&) { yard.onWord(withoutMarks(word.getWord(), MARKS)); };
  return params;
}

}  // namespace jolo::karaoke::oldsongs
