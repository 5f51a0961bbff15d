// Everything that the animals lesson, the lesson screen and the menu can say has its clip, in every taught language.
#include <gmock/gmock.h>

#include <set>

#include "base/utf8.h"
#include "config/menu_data.h"
#include "services/audio/channels.h"
#include "services/audio/sounds.h"
#include "services/test_shell.h"

namespace jolo {
namespace {

using enum Gender;
using Tone::Normal, Tone::Question, Tone::Excited;

constexpr int LARGEST_TILE_GROUP = 8;
constexpr int MOST_WHACK_TARGETS = 4;

// As many as stand together in the voice studio.
int herdSize(const std::string& animal) {
  // Animals not listed stand in pairs. The numbers must agree with the studio, since they choose
  // which plural clips are asked for.
  const std::map<std::string, int> LARGER{{"bear", 3}, {"pig", 3}, {"rabbit", 4}, {"mouse", 5}};
  return LARGER.contains(animal) ? LARGER.at(animal) : 2;
}

struct ShippedVoices : testing::TestWithParam<std::string_view>, TestShell {
  // Turns on the optional lessons too, so that the menu built in the test lists them and their
  // titles are checked.
  ShippedVoices() : TestShell(GetParam()) { switches.BETA_LESSONS = switches.SHOW_SONGS_LESSON = true; }

  bool teaches(Language language) const { return product.language == language; }

  // Enough times for every narrator and title reader to have had a turn.
  void inEveryTurn(const std::function<void()>& request) {
    // Three rounds, because a title has three readers, while the two narrators alternate.
    for (const Gender narrator : {Male, Female, Male}) {
      // toggleGender returns the narrator it has just switched to, so a second call is needed only
      // when the first gave the wrong one.
      if (sounds.toggleGender() != narrator) sounds.toggleGender();
      // Opens the gate that drops clips following too closely; a dropped request would never look
      // for its file, and a missing one would go unnoticed.
      sounds.allow();
      request();
    }
  }

  void say(const std::string& word, const VoiceOptions& options) {
    inEveryTurn([&] { sounds.playAnimalVocab(word, options); });
  }

  void silhouette(const VocabEntry& animal) {
    // The three values are gender, tone and importance, in that order.
    for (const Tone tone : {Normal, Question, Excited}) say(animal.word, {Male, tone, true});
  }

  void whack(const VocabEntry& animal) {
    for (const Tone tone : {Normal, Excited}) {
      // Chinese asks for a single animal with its number, the other languages for the word alone.
      // French takes turns between the narrators where the rest use the male one.
      if (teaches(Language::Chinese)) say(animal.word, {.gender = Toggle, .tone = tone, .number = 1});
      if (!teaches(Language::Chinese)) say(animal.word, {teaches(Language::French) ? Toggle : Male, tone, true});
    }
    const Gender gender = teaches(Language::English) || teaches(Language::Chinese) ? Female : Toggle;
    for (int n = 2; n <= MOST_WHACK_TARGETS; ++n) {
      // Only the largest group is announced excitedly: 2 and 3 are said in the normal tone, 4 in
      // the excited one.
      say(animal.plural, {.gender = gender, .tone = n == MOST_WHACK_TARGETS ? Excited : Normal, .number = n});
    }
  }

  void spell(const VocabEntry& animal) {
    for (const VoiceOptions& options : {VoiceOptions{Other, Normal, true}, {Other, Normal}, {Previous, Excited}}) {
      say(animal.word, options);
    }
    for (const auto& syllable : animal.chinese) inEveryTurn([&] { sounds.playCharacter(syllable.audio, {Previous}); });
    // Chinese words are spelled by their syllables above and have no letters to read out.
    if (teaches(Language::Chinese)) return;
    // Splits by character and not by byte, so an accented letter is asked for as one.
    for (const auto& letter : utfChars(animal.spelling)) inEveryTurn([&] { sounds.playLetter(letter, {Toggle}); });
  }

  void studio(const VocabEntry& animal) {
    const int count = herdSize(animal.word);
    for (const Gender gender : {Male, Female}) {
      for (const Tone tone : {Normal, Question, Excited}) say(animal.word, {gender, tone, true});
      // The herd is passed as a count, whereas the whack and tile games pass a number. The two are
      // separate options and must not be swapped.
      for (const Tone tone : {Normal, Excited}) say(animal.plural, {.gender = gender, .tone = tone, .count = count});
    }
  }

  void tiles(const VocabEntry& animal) {
    const Gender gender = teaches(Language::English) || teaches(Language::Spanish) ? Female : Toggle;
    say(animal.plural, {.gender = gender, .tone = Normal, .number = 2});
    // Begins at 2 again, so a pair is asked for in both tones.
    for (int n = 2; n <= LARGEST_TILE_GROUP; ++n) say(animal.plural, {.gender = gender, .tone = Excited, .number = n});
  }

  Channels channels{engine.audio};
  Vocabulary vocabulary{product.language};
  Translation texts = translation();
  // Keeps references to the members above, so it has to come after them.
  Sounds sounds{engine, channels, system, product, vocabulary, texts, [](const std::string&, Millis) {}};
};

TEST_P(ShippedVoices, EveryRequestFindsItsClip) {
  sounds.mute();  // clips still load
  for (const VocabEntry& animal : vocabulary.animals) {
    silhouette(animal);
    whack(animal);
    spell(animal);
    studio(animal);
    tiles(animal);
  }
  const MenuData menu(product, switches);
  for (const std::string& lesson : menu.ALL_LESSONS) inEveryTurn([&] { sounds.playLessonTitle(lesson); });

  const auto missing = engine.names(JournalEntry::Type::Missing);
  // The set reports each file once, however many requests missed it, and the test goes on to list
  // them all instead of ending at the first.
  for (const std::string& file : std::set(missing.begin(), missing.end())) ADD_FAILURE() << "no clip " << file;
}

TEST_P(ShippedVoices, ALessonTitleIsHeardHoweverQuicklyItIsTappedAgain) {
  constexpr int TAPS = 6;
  constexpr Millis QUICK = 40;  // within the gate that drops clips that follow too closely
  for (int tap = 0; tap < TAPS; ++tap) {
    sounds.playLessonTitle("animals");
    // Six taps, 40 ms apart, would mostly fall into the closed gate if titles were subject to it.
    engine.advance(QUICK);
  }
  const auto silent = teaches(Language::Chinese) || teaches(Language::Spanish);  // they have no titles
  EXPECT_EQ(engine.names(JournalEntry::Type::Sound).size(), silent ? 0 : TAPS);
}

// An edition is checked only if it stands in this list, so a newly taught language has to be added
// here.
INSTANTIATE_TEST_SUITE_P(Editions, ShippedVoices,
                         testing::Values(JOLO_ENGLISH, JOLO_CHINESE, JOLO_FRENCH, JOLO_GERMAN, JOLO_SPANISH));

}  // namespace
}  // namespace jolo
