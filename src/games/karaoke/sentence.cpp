/*
 * Lays out a sentence's words in centred lines, then compares the clock with each word's times on
 * every tick. A word swells shortly before it is sung and shrinks when it ends, while its
 * neighbours step aside and come back. The view holds the words, and the sentence takes them out
 * when it is destroyed.
 */
#include "games/karaoke/sentence.h"

#include <span>

#include "config/layout.h"
#include "games/karaoke/word.h"
#include "services/services.h"

namespace jolo::karaoke {
namespace {

constexpr float WORD_GAP = 12;
constexpr Millis SWELL_LEAD = 150;  // the spring needs a head start to be seen on the beat
constexpr Millis FADE_LEAD = 150;

using Words = std::span<Word* const>;

void placeLine(Words line, Vector centre) {
  // Starting one gap below zero cancels the gap too many: widths of 100 and 50 give 162.
  float width = -WORD_GAP;
  for (const Word* word : line) width += word->getWidth() + WORD_GAP;

  float left = centre.x - width / 2;
  for (Word* word : line) {
    word->place({left + word->getWidth() / 2, centre.y});
    left += word->getWidth() + WORD_GAP;
  }
}

// Parts the neighbours of a word by that much; a negative room closes them up again.
void makeRoom(Words line, size_t index, float room) {
  for (Word* earlier : line.first(index)) earlier->moveAside(-room / 2);
  for (Word* later : line.subspan(index + 1)) later->moveAside(room / 2);
}

void followSinger(Words line, size_t index, Millis time) {
  Word& word = *line[index];
  if (word.getState() == Word::State::New && time >= word.getInPoint() - SWELL_LEAD) {
    // The room opened here must equal the room closed after the shrinking, or the neighbours would
    // end up out of place.
    makeRoom(line, index, word.getGrowth());
    word.grow();
  }
  // This is no `else`, so that a word reached late can swell and shrink in a single tick.
  if (word.getState() == Word::State::Grown && time >= word.getOutPoint()) {
    word.shrink();
    makeRoom(line, index, -word.getGrowth());
  }
}

}  // namespace

Sentence::Sentence(Services& app, Group& view, const RegionSentence& region, const KaraokeParams& params)
    : disappear_(region.disappear) {
  const auto lineCount = static_cast<float>(region.lines.size());
  // Three lines at a spacing of 60 lie at -30, 30 and 90 from the centre, and a single line at 30.
  Vector centre = app.system.centre() - Vector(0, (lineCount - 2) * params.lineSpacing / 2);
  for (const RegionLine& words : region.lines) {
    auto& line = lines_.emplace_back();
    for (const RegionWord& word : words) line.push_back(&view.add<Word>(app, word, params.beforeColor));
    placeLine(line, centre);
    centre.y += params.lineSpacing;
  }
}

Sentence::~Sentence() {
  for (const Words line : lines_) {
    for (Word* word : line) word->remove();
  }
}

void Sentence::onTick(Millis time) {
  for (const Words line : lines_) {
    for (size_t index = 0; index < line.size(); ++index) {
      line[index]->onTick();
      followSinger(line, index, time);
      // Every tick of the last 150 ms calls this again, so `fadeOut` has to bear being repeated.
      if (isOver(time + FADE_LEAD)) line[index]->fadeOut();
    }
  }
}

}  // namespace jolo::karaoke
