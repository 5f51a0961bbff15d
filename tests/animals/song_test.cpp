/*
 * Plays the animals' song through Singer, a child who reads the lyrics on the screen, taps them by
 * the position of the music channel and taps the animals as they appear. The expected scores and
 * times are worked out from the same regions file that holds the written lyrics, so the tests
 * follow the song if its words change. Music position is the clock that the checks rely on:
 * pauses, replays, suspensions and the music switch are each tried against it. Other tests look at
 * the layout, sampling boxes or pixels while the song plays. Most tests begin with startSong,
 * because the helpers need the song to be playing.
 */
#include <gmock/gmock.h>

#include "base/lists.h"
#include "components/hud/score_component.h"
#include "engine/display/texture.h"
#include "games/karaoke/lyric_events.h"
#include "games/karaoke/paint.h"
#include "games/karaoke/word.h"
#include "services/audio/channels.h"
#include "services/audio/music.h"
#include "services/flow/manager.h"
#include "services/flow/scene.h"
#include "services/physics/physics.h"
#include "services/store/database.h"
#include "support/child.h"

namespace jolo::animals_song {
namespace {

using namespace karaoke;

// An upper limit for waiting until the song is over, not its exact length.
constexpr Millis WHOLE_SONG = 100 * SECOND;
constexpr std::array ANIMALS{"bear", "bee",    "bird",  "cat", "dog",   "frog",
                             "lion", "monkey", "mouse", "pig", "tiger", "turtle"};

// A lyric begins with a letter, and the score with a digit.
bool startsWithLetter(const std::string& text) {
  // The cast matters: isalpha is undefined for a negative char, which the bytes of an accented
  // letter can be.
  return !text.empty() && std::isalpha(static_cast<unsigned char>(text.front()));
}

class Singer : public Child {
 public:
  using Child::Child;

  Audio& audio() { return engine().audio; }
  Lyrics writtenLyrics() {
    return parseRegions(engine().files.readResource("_games/karaoke/regions/song_animals_regions.txt").value());
  }

  // A failed ASSERT leaves this helper but not the test that called it, so the lines after the
  // call still run.
  void startSong() {
    openActivity("song");
    ASSERT_TRUE(listenFor("song_animals"));
  }

  // The score is the only other text on the screen while the song plays.
  std::vector<VisibleObject> lyrics() {
    auto words = objects();
    std::erase_if(words,
                  [](const auto& it) { return it.kind != Description::Kind::Text || !startsWithLetter(it.name); });
    return words;
  }

  void tapSwollenWord() {
    for (const VisibleObject& word : lyrics()) {
      // The first lyric ever seen sets the height of a word at rest, and all later ones are
      // measured against it. At a rest height of 40 a word is tapped once it is taller than 50.
      if (restHeight_ == 0) restHeight_ = word.box.height();
      // A word that has been tapped takes on a paint, so asking for the plain tint keeps it from
      // being tapped again while it is still swollen.
      if (word.tint == Color() && word.box.height() > 1.25F * restHeight_) tap(word.box.centre());
    }
  }

  // Above and below its middle, because the words may be in the way.
  void tapAnimals() {
    for (const VisibleObject& picture : findAll("")) {
      const auto isIt = [&](std::string_view animal) { return picture.name.starts_with(animal); };
      if (picture.kind != Description::Kind::Sprite || std::ranges::none_of(ANIMALS, isIt)) continue;
      // For a picture 100 high these are the points 20 above and 20 below its centre.
      for (const float share : {-0.2F, 0.2F})
        tapBetweenWords(picture.box.centre() + Vector(0, picture.box.height() * share));
    }
  }

  void tapWhenSung(const std::string& word, Millis lateness) {
    // A negative lateness taps ahead of the word. If the music is already past the moment, the tap
    // follows at once, so words must be asked for in the order of the song.
    ASSERT_TRUE(waitUntil([&] { return audio().position(MUSIC_CHANNEL) >= sungAt(word) + lateness; }));
    tap(word);
  }

 private:
  void tapBetweenWords(Vector point) {
    // A point inside a lyric's box is passed over, so that a tap for an animal does not land on a
    // word.
    if (std::ranges::none_of(lyrics(), [&](const auto& word) { return word.box.contains(point); })) tap(point);
  }

  Millis sungAt(const std::string& text) {
    for (const RegionSentence& sentence : writtenLyrics()) {
      for (const RegionLine& line : sentence.lines) {
        // The text must match with its punctuation, as in "cat,", and the first place in the song
        // counts. Times in the regions file leave out the lead-in of the recording, which is added
        // here.
        if (const auto word = std::ranges::find(line, text, &RegionWord::word); word != line.end())
          return word->inPoint + LEAD_IN;
      }
    }
    throw std::invalid_argument(text);
  }

  float restHeight_ = 0;
};

// Joins the lines of a sentence in order, because a streak runs on from one line to the next and
// ends with the sentence.
std::vector<RegionWord> wordsOf(const RegionSentence& sentence) {
  std::vector<RegionWord> words;
  for (const RegionLine& line : sentence.lines) add(words, line);
  return words;
}

TEST(AnimalsSong, AChildTapsEveryWordAndAnimalAndKeepsTheScore) {
  const TempDir documents;
  // 2 x 12 animals x 500 = 12000 points, before the words are added.
  double expected = 2 * ANIMALS.size() * 500;  // each is named twice
  {
    Singer child(Platform{.documents = documents.path()});
    for (const RegionSentence& sentence : child.writtenLyrics()) {
      // The first word of a sentence brings 50, the second 100, the third 150. A sentence of four
      // words is worth 500 when none is missed.
      for (size_t streak = 1; streak <= wordsOf(sentence).size(); ++streak) expected += 50.0 * streak;
    }
    child.startSong();
    // The condition does the playing as well: each time it is asked, it taps whatever is ready and
    // then reports whether the music has ended.
    ASSERT_TRUE(child.waitUntil(
        [&] {
          child.tapSwollenWord();
          child.tapAnimals();
          return !child.audio().isPlaying(MUSIC_CHANNEL);
        },
        WHOLE_SONG));
    // The results must come between 2.9 and 4.9 seconds after the music stops, and the pause
    // button stays until then.
    child.wait(2900);
    EXPECT_TRUE(child.sees("pause_button"));
    child.wait(2000);
    EXPECT_TRUE(child.reads("1st"));
    EXPECT_FALSE(child.sees("pause_button"));

    child.tap("panel/replay_button");
    ASSERT_TRUE(child.waitToSee("Tap the Words"));
    EXPECT_TRUE(child.reads("0") && child.sees("pause_button"));
    EXPECT_FALSE(child.sees("background"));
    ASSERT_TRUE(child.listenFor("song_animals"));
    child.wait(SECOND);
    EXPECT_TRUE(child.sees("background") && child.sees("grass"));
  }
  // The first child is gone by now, so the score can reach this one only through the documents
  // folder they share.
  Child next(Platform{.documents = documents.path()});
  EXPECT_THAT(next.app().db.top("animals_song", 5, true), testing::ElementsAre(Hiscore{"aaa", expected}));
}

// The share of the pixels in a box of the screen that are the green of the monkey's vines and leaves.
float greenShare(const Bitmap& picture, const Rect& box) {
  constexpr int GREENER = 30;  // than red and than blue, out of 255
  int green = 0;
  int all = 0;
  for (int y = static_cast<int>(box.top); y < static_cast<int>(box.bottom); ++y) {
    for (int x = static_cast<int>(box.left); x < static_cast<int>(box.right); ++x, ++all) {
      const std::uint8_t* pixel = picture.at(x, y);
      // The sums are made as int and cannot wrap round at 255. A pixel of 60, 120, 80 counts,
      // since 120 is above both 90 and 110; one of 100, 120, 80 does not, since 120 is below 130.
      green += pixel[1] > pixel[0] + GREENER && pixel[1] > pixel[2] + GREENER;
    }
  }
  // An empty box gives 0 instead of a division by zero.
  return static_cast<float>(green) / static_cast<float>(std::max(all, 1));
}

// Where it stays and on its way in and out, past a score of five digits.
TEST(AnimalsSong, TheMonkeyStaysClearOfTheScoreOnAnyShape) {
  constexpr int LONGEST_SCORE = 5;
  for (const DeviceInfo& device : everyScreenShape()) {
    Singer child({.device = device});
    child.startSong();
    ASSERT_TRUE(child.waitToSee("0"));
    // Room for five digits and a margin of 4 pixels. The margin may reach past the edge of the
    // screen, where the picture has no pixels to read, so it is clipped last.
    const Rect score = child.pixels(ScoreComponent::areaOf(child.app(), {}, LONGEST_SCORE))
                           .grown(4)
                           .clipped(Rect::at({}, child.engine().screen.pixelSize));
    float worst = 0;
    while (child.audio().isPlaying(MUSIC_CHANNEL)) {
      child.wait(SECOND / 10);
      // The name can also belong to the word in the lyrics, so only a sprite counts as the monkey.
      const auto monkey = [](const VisibleObject& it) { return it.kind == Description::Kind::Sprite; };
      if (std::ranges::any_of(child.findAll("monkey"), monkey))
        worst = std::max(worst, greenShare(child.picture(), score));
    }
    // No tolerance is needed: the share is exactly 0 unless some sample had a green pixel in the
    // box.
    EXPECT_EQ(worst, 0) << device.screenWidth << "x" << device.screenHeight;
  }
}

TEST(AnimalsSong, TheStreakCountsFinishedWordsOfOneSentence) {
  Singer child;
  child.startSong();
  child.tapWhenSung("cat,", -400);  // too early
  EXPECT_TRUE(child.reads("0"));
  child.tapWhenSung("cat,", 300);
  // The second tap on the same word adds nothing: the score stays at 50.
  child.tap("cat,");
  EXPECT_TRUE(child.reads("50"));
  EXPECT_EQ(child.find("cat,")->tint, WARM_PAINT.SIGHT);
  // The second word in a row brings 100, so 50 becomes 150.
  child.tapWhenSung("here's", 100);
  EXPECT_TRUE(child.reads("150"));
  EXPECT_EQ(child.find("here's")->tint, WARM_PAINT.NORMAL);
  // The gap ends the streak, and this word is worth 50 again.
  child.tapWhenSung("dog,", 100);  // after a word left out
  EXPECT_TRUE(child.reads("200"));
  child.tapWhenSung("jumping", 100);
  child.tapWhenSung("little", -50);  // while the word before is still swollen
  // Both words together add 100, as two streaks of one would. An unbroken streak of two would add
  // 50 + 100 and reach 350.
  EXPECT_TRUE(child.reads("300"));
}

TEST(AnimalsSong, LyricsKeepWithTheMusicOnBothKindsOfDevice) {
  constexpr Millis SWELL_LEAD = 150;
  for (const DeviceInfo& device : {DeviceInfo{"Linux", 960, 640}, DeviceInfo{"iPad", 1024, 768}}) {
    Singer child(Platform{.device = device});
    std::vector<RegionWord> written;
    for (const RegionSentence& sentence : child.writtenLyrics()) add(written, wordsOf(sentence));
    int lastSung = 0;
    child.app().controller.addEventListener<WordCreated>(child, [&](const WordCreated& event) {
      // The count starts at 1, hence the -1 below. It is taken from the word, not added up here,
      // so the replay can begin again from the first word.
      lastSung = event.wordObject.getCount();
      const Millis inTheMp3 = written.at(lastSung - 1).inPoint + LEAD_IN;
      // A word is created 150 ms before it is sung, and no pause, replay or suspension may shift
      // that by more than about a frame.
      EXPECT_NEAR(child.audio().position(MUSIC_CHANNEL), inTheMp3 - SWELL_LEAD, Child::FRAME + 1) << device.model;
    });

    child.app().music.mute();
    child.startSong();
    child.wait(7010);
    child.pauseThen("replay", 1234);
    ASSERT_TRUE(child.listenFor("song_animals"));
    child.wait(9005);
    child.pauseThen("resume", 2345);
    child.wait(5017);
    child.suspend();
    child.wait(4000);
    child.resume();
    child.wait(3003);
    // The music was muted before the song began, yet the song is heard at full volume.
    EXPECT_EQ(child.audio().volume(MUSIC_CHANNEL), 1);
    EXPECT_TRUE(child.waitUntil([&] { return lastSung == std::ssize(written); }, WHOLE_SONG));
  }
}

// The tune is the song's clock: switched off in the pause panel it runs on unheard, and on again it is heard where
// it is, in time with the words.
TEST(AnimalsSong, ThePausePanelsMusicSwitchSilencesTheSongButNotItsClock) {
  // One press switches the music off; two switch it off and on again.
  const std::vector<std::vector<std::string>> presses{{"music_button_on"}, {"music_button_on", "music_button_off"}};
  for (const std::vector<std::string>& switched : presses) {
    Singer child;
    child.startSong();
    child.wait(10 * SECOND);
    child.tap("pause_button");
    child.wait(SECOND);
    const Millis paused = child.audio().position(MUSIC_CHANNEL);
    for (const std::string& press : switched) {
      child.tap(press);
      child.wait(SECOND);
    }
    EXPECT_EQ(child.audio().position(MUSIC_CHANNEL), paused) << "it waits for the resume";
    child.tap("square/resume_button");
    child.wait(SECOND);
    EXPECT_NEAR(child.audio().position(MUSIC_CHANNEL), paused + SECOND, Child::FRAME + 1);
    EXPECT_EQ(child.audio().volume(MUSIC_CHANNEL), switched.size() == 1 ? 0 : 1);
    EXPECT_TRUE(child.waitToSee("panel/replay_button", WHOLE_SONG)) << switched.size() << " presses";
  }
}

// Switched off in another game, the music stays off until the song, which plays through it: the song's switch shows
// it on, and every tap changes what is heard.
TEST(AnimalsSong, ItsMusicSwitchShowsWhatIsHeardAfterAnotherGameSwitchedTheMusicOff) {
  Singer child;
  child.openActivity("whack");
  child.wait(2 * SECOND);
  child.tap("pause_button");
  child.wait(SECOND);
  child.tap("music_button_on");
  child.tap("square/menu_button");
  child.wait(2 * SECOND);
  child.startSong();
  child.wait(10 * SECOND);
  EXPECT_EQ(child.audio().volume(MUSIC_CHANNEL), 1);
  // Each value is the volume wanted after the press. The switch is looked at before it, so to
  // reach 0 it must still show the music as on.
  for (const float heard : {0.0F, 1.0F, 0.0F}) {
    child.tap("pause_button");
    child.wait(SECOND);
    ASSERT_TRUE(child.sees(heard == 0 ? "music_button_on" : "music_button_off")) << "it shows what is heard";
    child.tap(heard == 0 ? "music_button_on" : "music_button_off");
    child.tap("square/resume_button");
    child.wait(SECOND);
    EXPECT_EQ(child.audio().volume(MUSIC_CHANNEL), heard);
  }
}

TEST(AnimalsSong, NoMusicPlaysDuringTheTitleHoweverItIsInterrupted) {
  Singer child;
  child.startSong();
  child.wait(6000);
  child.pauseThen("replay");
  const Millis replayed = child.now();
  child.wait(1500);
  EXPECT_FALSE(child.sees("cat"));
  EXPECT_TRUE(child.sees("hand"));
  child.pauseThen("resume", 4000);
  child.suspend();
  child.resume();
  EXPECT_FALSE(child.audio().isPlaying(MUSIC_CHANNEL));
  // The title takes 3.8 s of running time, and the pause of 4 s is added in full. The brief
  // suspension must neither start the song nor restart the title.
  EXPECT_NEAR(child.listenFor("song_animals").value().time - replayed, 3800 + 4000, 3 * Child::FRAME);
}

TEST(AnimalsSong, LeavingFromThePausePanelBringsTheLessonMusicBack) {
  Singer child;
  child.startSong();
  child.wait(6000);
  child.pauseThen("menu");
  ASSERT_TRUE(child.listenFor("rezozudirir"));
  child.wait(3000);
  EXPECT_EQ(child.scene(), LESSON_SCENE);
  EXPECT_TRUE(child.audio().isPlaying(MUSIC_CHANNEL));
  // The lesson goes back to the saved volume, whatever volume the song was playing at.
  EXPECT_EQ(child.audio().volume(MUSIC_CHANNEL), child.app().music.savedVolume());
  EXPECT_EQ(child.app().physics.semaphore(), 0);
}

TEST(AnimalsSong, EveryLineFitsEveryScreenEvenWhenSwollen) {
  for (const DeviceInfo& device : screenShapes()) {
    Singer child(Platform{.device = device});
    child.startSong();
    const Rect room = Rect::at({}, child.engine().screen.pixelSize).grown(-20);
    int seen = 0;
    for (; child.audio().isPlaying(MUSIC_CHANNEL); child.wait(250)) {
      for (const VisibleObject& word : child.lyrics()) {
        ++seen;
        // Clipping leaves a box unchanged only if it lies wholly inside, here at least 20 pixels
        // from each edge.
        ASSERT_EQ(word.box.clipped(room), word.box) << word.name << " on " << device.model;
      }
    }
    // Counts sightings, not different words, and keeps the test from passing when no lyrics were
    // found at all.
    EXPECT_GT(seen, 1000);
  }
}

TEST(AnimalsSong, ADeveloperCanStartInTheMiddle) {
  Singer child({}, {.switches = {.DEBUG_SONG_START = 18}});
  child.startSong();
  child.wait(500);
  // 18 seconds skipped and half a second played.
  EXPECT_NEAR(child.audio().position(MUSIC_CHANNEL), 18'500, 2 * Child::FRAME);
  EXPECT_TRUE(child.reads("tree."));
  EXPECT_FALSE(child.sees("background"));  // its marker lies before the start
}

}  // namespace
}  // namespace jolo::animals_song
