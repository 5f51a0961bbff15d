/*
 * Turns the text of a regions file into sentences in two passes. The first reads each row by its
 * columns, shifts its times and sorts the rows by in-time. The second feeds them in that order to
 * a writer, which collects words into lines and closes sentences at the markers. Faults are
 * reported on the way and the rest of the file is still read.
 */
#include "games/karaoke/region_parser.h"

#include <algorithm>
#include <array>
#include <optional>

#include "base/console.h"
#include "base/lists.h"
#include "base/text.h"
#include "engine/device/files.h"

namespace jolo::karaoke {
namespace {

constexpr size_t HEADER_LINES = 4;
constexpr size_t WORD_WIDTH = 21;
constexpr size_t IN_COLUMN = 28;  // from 0
constexpr size_t OUT_COLUMN = 42;
constexpr std::string_view TIME_SHAPE = "00:00:00.000";
constexpr Millis MINUTE = 60 * SECOND;
constexpr Millis HOUR = 60 * MINUTE;

constexpr std::string_view NEXT_SENTENCE = "xxx";
constexpr std::string_view LINE_BREAK = "---";
constexpr std::string_view FINAL_END = "ooo";
constexpr std::string_view MOVABLE_END = "^^^";
constexpr std::array MARKERS{NEXT_SENTENCE, LINE_BREAK, FINAL_END, MOVABLE_END};

bool fitsShape(char character, char shape) {
  return shape == '0' ? character >= '0' && character <= '9' : character == shape;
}

std::optional<Millis> readTime(std::string_view line, size_t column) {
  // The column is capped at the line's length because `substr` throws beyond it. A short line then
  // yields a short field, which fails the comparison of shapes.
  const std::string_view field = line.substr(std::min(column, line.size()), TIME_SHAPE.size());
  if (!std::ranges::equal(field, TIME_SHAPE, fitsShape)) return std::nullopt;
  // The shape has to be checked first, since each number is taken without a test. "00:01:02.345"
  // gives 60000 + 2000 + 345 = 62345 ms.
  const auto number = [field](size_t from, size_t digits) { return parseNumber(field.substr(from, digits)).value(); };
  return number(0, 2) * HOUR + number(3, 2) * MINUTE + number(6, 2) * SECOND + number(9, 3);
}

// A marker is a row without an out-time.
std::optional<RegionWord> readRow(std::string_view line, Millis offset) {
  const std::string word = rstrip(line.substr(0, WORD_WIDTH));
  const std::optional<Millis> in = readTime(line, IN_COLUMN);
  // A marker takes its in-time as its out-time, so it needs no second column. The padding must be
  // stripped before this, or no marker would be recognised.
  const std::optional<Millis> out = contains(MARKERS, word) ? in : readTime(line, OUT_COLUMN);
  if (!in || !out) return std::nullopt;
  // With an offset of 1400, an in-time of 1200 becomes 2600, but 0 stays 0, so a sentence marked
  // at 0 is there from the very start.
  return RegionWord{word, *in > 0 ? *in + offset : 0, *out + offset};
}

std::vector<RegionWord> readRowsInTimeOrder(std::string_view text, Millis offset, const RegionFault& report) {
  const std::vector<std::string> lines = split(replaceAll(text, "\r", ""), "\n");
  std::vector<RegionWord> rows;
  for (size_t index = HEADER_LINES; index < lines.size(); ++index) {
    if (auto row = readRow(lines[index], offset)) {
      rows.push_back(std::move(*row));
    } else if (!lines[index].empty()) {
      report(fmt::format("skipped line {}, which has no valid time", index + 1));
    }
  }
  // Rows with equal in-times keep their order in the file. A word at the same time as an "xxx"
  // belongs to the new sentence only if it is written below it.
  std::ranges::stable_sort(rows, {}, &RegionWord::inPoint);
  return rows;
}

// Groups rows into sentences. A sentence shows what had been written when it was last closed.
class SentenceWriter {
 public:
  explicit SentenceWriter(const RegionFault& report) : report_(report) {}

  // Expects rows in order of time, because a marker acts on whatever has been written before it.
  void write(RegionWord row) {
    if (row.word == NEXT_SENTENCE) {
      beginSentence(row.inPoint);
    } else if (!begun()) {
      report_(fmt::format("skipped the row at {} ms, which is before the first sentence", row.inPoint));
    } else if (row.word == LINE_BREAK) {
      breakLine();
    } else if (row.word == FINAL_END || row.word == MOVABLE_END) {
      close(row.inPoint);
      // After "^^^" at 5000, an "xxx" at 6000 moves the end to 6000. After "ooo" at 5000, the end
      // stays at 5000.
      closedForGood_ |= row.word == FINAL_END;
    } else {
      row.count = ++wordCount_;
      written_.back().push_back(std::move(row));
    }
  }

  // The sentence that the last "xxx" opens is never shown, so it has no words but in a file cut short.
  Lyrics finish() {
    if (std::ranges::any_of(written_, [](const RegionLine& line) { return !line.empty(); })) {
      report_(fmt::format("the sentence from {} ms has no \"xxx\" after it, and is not shown: the file is cut short",
                          shown_.appear));
    }
    return std::move(finished_);
  }

 private:
  bool begun() const { return !written_.empty(); }

  void beginSentence(Millis time) {
    if (begun()) {
      // The old sentence must be closed before it is moved out. If an "ooo" has closed it already,
      // this changes nothing and its earlier end stands.
      close(time);
      finished_.push_back(std::move(shown_));
    }
    shown_ = {.appear = time};
    // The one empty line gives words a place to go, and also marks the writer as begun.
    written_.assign(1, {});
    closedForGood_ = false;
  }

  // Files rely on this to bring back the words that follow an "ooo" on its line.
  void breakLine() {
    // Equal sizes mean that the sentence was closed on the line now ending. For "Hello", "ooo",
    // "world", "---", the shown line grows from "Hello" to "Hello world". Without the "---",
    // "world" would be left out.
    if (written_.size() == shown_.lines.size()) shown_.lines.back() = written_.back();
    written_.emplace_back();
  }

  void close(Millis time) {
    if (closedForGood_) return;
    shown_.disappear = time;
    // This is a copy, because more words may follow and a later marker may close the sentence
    // again.
    shown_.lines = written_;
  }

  const RegionFault& report_;
  Lyrics finished_;
  RegionSentence shown_;
  std::vector<RegionLine> written_;
  bool closedForGood_ = false;
  int wordCount_ = 0;
};

}  // namespace

Lyrics parseRegions(std::string_view text, Millis offset, const RegionFault& report) {
  const RegionFault toConsole = [](const std::string& what) { trace("regions: {}", what); };
  // The writer keeps a reference to this function, so the console version needs a name and must
  // live until `finish` returns.
  const RegionFault& reporting = report ? report : toConsole;
  SentenceWriter writer(reporting);
  for (RegionWord& row : readRowsInTimeOrder(text, offset, reporting)) writer.write(std::move(row));
  return writer.finish();
}

Lyrics loadRegions(const Files& files, Journal& journal, std::string_view songName, Millis audioOffset, bool isApple) {
  const std::string path = fmt::format("_games/karaoke/regions/{}_regions.txt", songName);
  const auto text = files.readResource(path);
  if (!text) return {};
  // With an audio offset of 1150, times move by 1150 on Apple devices and by 1400 on others.
  Lyrics lyrics = parseRegions(*text, audioOffset + (isApple ? 0 : LEAD_IN),
                               [&](const std::string& what) { journal.missing(fmt::format("{}: {}", path, what)); });
  if (lyrics.empty()) journal.missing(path + ": no sentence in it");
  return lyrics;
}

}  // namespace jolo::karaoke
