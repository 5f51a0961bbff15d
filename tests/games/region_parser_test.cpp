/*
 * Feeds the lyrics parser small files made from a short notation and compares the result,
 * flattened to text, with what is expected. fileOf turns words and seconds into the columns of a
 * regions file, parseRegions builds sentences of lines and words from them, and outline writes
 * those with their times in milliseconds. Other tests go through loadRegions, which finds a song's
 * file by name and reports faults to the journal, or damage the text and check that the sentences
 * left are still well formed.
 */
#include "games/karaoke/region_parser.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <fstream>

#include "base/text.h"
#include "engine/device/temp_dir.h"
#include "games/karaoke/lyric_data.h"
#include "support/test_engine.h"

namespace jolo::karaoke {
namespace {

// "xxx@1 one@1.2" gives a file of two rows, at those seconds. Every word lasts 100 ms.
std::string fileOf(std::string_view rows, std::string_view lineEnd = "\n") {
  // A head of four lines that the parser passes over. Its xxx opens no sentence, which is why the
  // word "early" in a case below belongs to none.
  std::string file = replaceAll("1\n\n3\nxxx                         00:00:00.001\n", "\n", lineEnd);
  for (const std::string& row : split(rows, " ")) {
    const auto parts = split(row, "@");
    const double time = parseNumber(parts[1]).value();
    // The word fills 28 columns and each time has three decimals, so 1.2 becomes 00:00:01.200 and
    // 00:00:01.300. Minutes are fixed at zero, so the seconds have to stay below 60.
    file += fmt::format("{:28}00:00:{:06.3f}  00:00:{:06.3f}{}", parts[0], time, time + 0.1, lineEnd);
  }
  return file;
}

std::string outline(const Lyrics& lyrics) {
  std::string text;
  for (const RegionSentence& sentence : lyrics) {
    // A slash opens each line, so a line without words shows up as a slash alone. The number
    // behind a word is its count.
    text += fmt::format("[{}-{}", sentence.appear, sentence.disappear);
    for (const RegionLine& line : sentence.lines) {
      text += " /";
      for (const RegionWord& word : line) text += fmt::format(" {}{}", word.word, word.count);
    }
    text += "]";
  }
  return text;
}

TEST(RegionParser, GroupsRowsIntoSentences) {
  // Rows are sorted by time, and equal times keep the order of the file. An xxx closes one
  // sentence and opens the next, ooo only closes, --- begins a line, and ^^^ inside a sentence
  // changes nothing. Counts run on across sentences. After ooo a word still takes a number, and a
  // --- that follows adds it to the closed sentence. Words are cut to 21 letters, and a sentence
  // that is never closed is dropped.
  const std::pair<const char*, const char*> CASES[] = {
      {"xxx@1 a@1.2 b@1.6 ---@2 c@2.1 xxx@3 d@3.2 ooo@4 xxx@5 e@6", "[1000-3000 / a1 b2 / c3][3000-4000 / d4]"},
      {"a@2 xxx@3 xxx@1", "[1000-3000 / a1]"},
      {"xxx@1 c@2 a@2 b@2 xxx@2 d@2 xxx@3", "[1000-2000 / c1 a2 b3][2000-3000 / d4]"},
      {"xxx@1 a@2 ^^^@3 b@4 xxx@5", "[1000-5000 / a1 b2]"},
      {"xxx@1 a@2 ooo@3 b@4 ^^^@5 xxx@6 c@7 xxx@8", "[1000-3000 / a1][6000-8000 / c3]"},
      {"xxx@1 a@2 ooo@3 b@4 ---@5 c@6 ---@7 xxx@8", "[1000-3000 / a1 b2]"},
      {"xxx@1 a@2 ---@3 xxx@4", "[1000-4000 / a1 /]"},
      {"early@1 ---@2 ooo@3 xxx@4 a@5 xxx@6", "[4000-6000 / a1]"},
      {"xxx@1 abcdefghijklmnopqrstuvwxy@2 xxx@3", "[1000-3000 / abcdefghijklmnopqrstu1]"},
      {"xxx@1 a@2", ""},
  };
  for (const auto& [rows, expected] : CASES) {
    EXPECT_EQ(outline(parseRegions(fileOf(rows))), expected) << rows;
    // Windows line ends must give the same result, with no carriage return left on a word or a
    // time.
    EXPECT_EQ(outline(parseRegions(fileOf(rows, "\r\n"))), expected) << rows;
  }
}

TEST(RegionParser, SkipsRowsWithoutATimeAndReadsTheRest) {
  const std::string file = fileOf("xxx@1 a@2") +
                           "short\n"
                           "\n"
                           "letters                     00:00:0x.000  00:00:03.000\n"
                           "endless                     00:00:03.000\n"
                           "xxx                         01:02:03.004";
  // The last row has neither an end time nor a line break and still closes the sentence, since a
  // marker needs only one time: 3600 + 120 + 3 seconds and 4 ms make 3723004. The word "endless"
  // lacks its end time and is skipped.
  EXPECT_EQ(outline(parseRegions(file)), "[1000-3723004 / a1]");
}

TEST(RegionParser, OffsetsEveryTimeButAnInTimeOfZero) {
  const Lyrics lyrics = parseRegions(fileOf("xxx@0 a@0 b@1 xxx@2"), 1400);
  EXPECT_EQ(outline(lyrics), "[0-3400 / a1 b2]");
  const RegionLine& line = lyrics.at(0).lines.at(0);
  // The word at 0 keeps its start, but its end moves from 100 to 1500. The second moves from 1000
  // and 1100 to 2400 and 2500.
  EXPECT_THAT(line, testing::ElementsAre(testing::FieldsAre("a", 0, 1500, 1), testing::FieldsAre("b", 2400, 2500, 2)));

  TestEngine engine;
  const auto firstAppears = [&](Millis offset, bool isApple) {
    return loadRegions(engine.files, engine.journal, "song_animals", offset, isApple).at(0).appear;
  };
  // The difference is 1400 although the offsets differ by 1150, so loading with isApple false adds
  // another 250 ms.
  EXPECT_EQ(firstAppears(1150, false) - firstAppears(0, true), 1400);
  EXPECT_TRUE(loadRegions(engine.files, engine.journal, "no_such_song", 0, false).empty());
}

TEST(RegionParser, AnEmptyMissingOrUselessFileIsReported) {
  const TempDir resources;
  const auto folder = resources.path() / "_games/karaoke/regions";
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "empty_regions.txt").flush();
  std::ofstream(folder / "garbled_regions.txt") << "1\n2\n3\n4\nxxx  00:00:01\nHello,   1.2   1.5\n";
  TestEngine engine({.resources = resources.path()});
  for (const char* song : {"empty", "deleted", "garbled"}) {
    EXPECT_TRUE(loadRegions(engine.files, engine.journal, song, 0, false).empty());
  }
  EXPECT_THAT(
      engine.names(JournalEntry::Type::Missing),
      testing::ElementsAre("_games/karaoke/regions/empty_regions.txt", "_games/karaoke/regions/deleted_regions.txt",
                           "_games/karaoke/regions/garbled_regions.txt: skipped line 5, which has no valid time",
                           "_games/karaoke/regions/garbled_regions.txt: skipped line 6, which has no valid time",
                           "_games/karaoke/regions/garbled_regions.txt: no sentence in it"));
}

// A song's file cut in the middle of a line still shows every sentence that it closes, and says what it lost.
TEST(RegionParser, AFileCutShortIsReportedAndTheRestShown) {
  const std::string whole = TestEngine().files.readResource("_games/karaoke/regions/song_animals_regions.txt").value();
  const Lyrics sung = parseRegions(whole);
  // Goes to a line break past two thirds of the file and then 20 characters on, which ends inside
  // the word column, so the last row has lost its times.
  const size_t middleOfALine = whole.find('\n', whole.size() * 2 / 3) + 20;
  std::vector<std::string> faults;
  const Lyrics cut =
      parseRegions(whole.substr(0, middleOfALine), 0, [&](const std::string& what) { faults.push_back(what); });
  ASSERT_GT(cut.size(), 1U);
  EXPECT_LT(cut.size(), sung.size());
  // The cut text must give the same sentences as the start of the whole one, with nothing invented
  // from the open sentence at the end.
  EXPECT_EQ(outline(cut), outline(Lyrics(sung.begin(), sung.begin() + static_cast<std::ptrdiff_t>(cut.size()))));
  EXPECT_THAT(faults, testing::ElementsAre(testing::StartsWith("skipped line"), testing::HasSubstr("cut short")));
}

TEST(RegionParser, SurvivesAnyMangling) {
  const std::string sound = fileOf("xxx@1 a@2 ---@3 b@4 ^^^@5 c@6 ooo@7 d@8 ---@9 xxx@10 e@11 xxx@12");
  // A fixed seed, so that a failing round comes back on the next run.
  Random random(7);
  const auto anywhere = [&](const std::string& text) { return static_cast<size_t>(random(0, std::ssize(text) - 1)); };
  // Without a callback for faults the parser's messages go to the error stream. Capturing it keeps
  // thousands of them out of the test's output and lets the end of the test look at them.
  testing::internal::CaptureStderr();
  for (int round = 0; round < 2000; ++round) {
    std::string text = sound;
    for (int cut = random(20); cut > 0; --cut) {
      switch (random(4)) {
        case 1: text[anywhere(text)] = static_cast<char>(random(0, 255)); break;
        case 2: text[anywhere(text)] = random.pick("0123456789\n"); break;
        case 3: text.erase(anywhere(text), static_cast<size_t>(random(20))); break;
        default: text.insert(anywhere(text), sound.substr(anywhere(sound), static_cast<size_t>(random(120))));
      }
    }
    // As a length, -1 turns into the largest size_t, so that half of the rounds keeps the whole
    // text and the other half is cut at a random place.
    for (const RegionSentence& sentence : parseRegions(text.substr(0, random.coinToss() ? anywhere(text) : -1))) {
      EXPECT_LE(sentence.appear, sentence.disappear);
      EXPECT_FALSE(sentence.lines.empty());
    }
  }
  EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("no valid time"));
}

TEST(LyricData, EverySongParsesBackIntoItsWords) {
  ASSERT_EQ(lyricData().size(), 9U);
  for (const LyricData& song : lyricData()) {
    std::string lyrics;
    for (const RegionSentence& sentence : parseRegions(replaceAll(song.regions(), "\\n", "\n"))) {
      for (const RegionLine& line : sentence.lines) {
        for (const RegionWord& word : line) lyrics += word.word + " ";
        // The last line is recognised by its address, since another line may hold the same words.
        // A sentence of two lines comes out as "a b / c | ".
        lyrics += &line == &sentence.lines.back() ? "| " : "/ ";
      }
    }
    // The loop ends every sentence with a bar, the last one too, which the stored lyrics leave
    // out.
    EXPECT_EQ(lyrics, std::string(song.lyrics) + " | ");
  }
}

}  // namespace
}  // namespace jolo::karaoke
