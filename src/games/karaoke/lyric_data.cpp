/*
 * Makes the text of a regions file out of plain lyrics by giving each token the next beat.
 * regions() splits the lyrics at spaces and row() formats each token, so a "/" or "|" counts as a
 * break only when it stands alone between spaces.
 */
#include "games/karaoke/lyric_data.h"

#include <fmt/core.h>

#include "base/text.h"

namespace jolo::karaoke {
namespace {

constexpr int BEAT = 500;  // milliseconds of each word and each marker

constexpr LyricData SONGS[] = {
    {"M03A", "One little duck, / two little ducks, | three little ducks / go quack!"},
    {"M04A", "I have a nose, / I have two ears. | Teddy has a tummy / and it wobbles!"},
    {"M04B", "Tap your head, / clap your hands, | stamp your feet / and off to bed."},
    {"M05A", "The bus is slow, / the train is fast. | We wave at them / as they go past."},
    {"M05B", "Up goes the plane, / down goes the boat. | One can fly / and one can float."},
    {"M07A", "An apple for me, / two pears for you. | We all love fruit, / and bananas!"},
    {"M10A", "Bread and butter, / cheese for tea. | A pencil? A ball? / Not for me! | Just doughnuts / and candy."},
    {"clothes", "A white t-shirt / on the line, | a red sweater / on the line. | Ooooh, it rains! / Run, Grandma!"},
    {"sea_song",
     "The octopus is big, / the seal is bigger. | The seal is big, / the whale is bigger. | Hello, shrimp."},
};

// Minutes, seconds and thousandths, so 75,250 becomes 00:01:15.250. The hours are fixed at zero,
// which suits times under an hour.
std::string timeField(int millis) {
  return fmt::format("00:{:02}:{:02}.{:03}", millis / 60'000, millis / 1000 % 60, millis % 1000);
}

// A break has just one time, while a word has its start, its end and its length. A word at 1000
// gets 00:00:01.000, 00:00:01.500 and 00:00:00.500.
std::string row(std::string_view token, int time) {
  if (token == "|" || token == "/") return fmt::format("{:28}{}", token == "|" ? "xxx" : "---", timeField(time));
  return fmt::format("{:28}{}  {}  {}", token, timeField(time), timeField(time + BEAT), timeField(BEAT));
}

}  // namespace

std::string LyricData::regions() const {
  std::string text = R"(1\n2\n3\n4)";
  int time = 0;
  // The added bars open the first sentence and close the last. Time moves on before each row, so
  // the opening bar falls at 500 and the first word at 1000; breaks take up a beat like words.
  for (const std::string& token : split(fmt::format("| {} |", lyrics), " ")) text += R"(\n)" + row(token, time += BEAT);
  return text;
}

std::span<const LyricData> lyricData() {
  return SONGS;
}

}  // namespace jolo::karaoke
