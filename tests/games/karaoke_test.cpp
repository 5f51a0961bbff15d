// The sing-along's engine with settings made up for each test, and the older songs with their draft lyrics.
#include <gmock/gmock.h>

#include <fstream>

#include "base/text.h"
#include "config/vocab.h"
#include "games/karaoke/annotator.h"
#include "games/karaoke/backdrop.h"
#include "games/karaoke/karaoke_scene.h"
#include "games/karaoke/lyric_data.h"
#include "games/karaoke/oldsongs/old_songs.h"
#include "games/karaoke/word.h"
#include "services/flow/director.h"
#include "services/flow/manager.h"
#include "support/child.h"

namespace jolo::karaoke {
namespace {

namespace fs = std::filesystem;

// Plays the animals song's music and pictures with other settings, and counts the points.
class Stagehand : public Child {
 public:
  // The change runs inside the scene's factory, after the default song and music callback are set,
  // so a test can replace either. The constructor returns only after waiting for the annotator, so
  // a change that takes over onMusicStart has to set it as well or that wait fails.
  explicit Stagehand(const std::function<void(KaraokeParams&)>& change = {}, const DeviceInfo& device = {},
                     const AppOptions& options = {})
      : Child(Platform{.device = device}, options) {
    // The sum is signed: a picture worth -500 lowers it.
    app().controller.addEventListener<IncrementScore>(*this, [this](const auto& event) { points += event.number; });
    // The change is captured by value because the factory is kept by the director and outlives the
    // constructor's argument, which is often a temporary.
    app().director.addScene("song", [this, change](const SceneParams&) {
      KaraokeParams params{.songName = "song_animals", .sheetName = "art.songs.animals.animals"};
      params.onMusicStart = [this](Annotator& extras) { annotator = &extras; };
      if (change) change(params);
      return std::make_unique<KaraokeScene>(app(), std::move(params));
    });
    goToLesson();
    changeScene("song");
    EXPECT_TRUE(waitUntil([this] { return annotator != nullptr; }));
  }

  // Set when the music starts and not owned here.
  Annotator* annotator = nullptr;
  int points = 0;
};

TEST(Karaoke, AnUnscoredSongWithoutLyricsEndsOnTheLessonScreen) {
  int frames = 0;
  Stagehand child([&](KaraokeParams& params) {
    // The factory runs while Stagehand's constructor is still at work. Its Child base is complete
    // by then, so this member can already be set.
    child.expectsMissing = true;  // its lyrics
    params.songName = "doobiedoo";
    params.onEnterFrame = [&] { ++frames; };
  });
  EXPECT_EQ(child.count(JournalEntry::Type::Missing, "_games/karaoke/regions/doobiedoo_regions.txt"), 1);
  // Frames were already counted while the constructor waited for the music, so the count starts
  // afresh here.
  frames = 0;
  child.wait(SECOND);
  child.pauseThen("resume");
  // One second of play gives 30 frames. The pause in between may add no more than one, or the
  // callback would be running while the game stands still.
  EXPECT_NEAR(frames, 30, 1);
  EXPECT_FALSE(child.reads("0"));
  EXPECT_TRUE(child.waitUntil([&] { return child.scene() == LESSON_SCENE; }, 90 * SECOND));
}

TEST(Karaoke, TwoLinesStandRoundTheMiddleAndPartForASwollenWord) {
  Stagehand child;
  ASSERT_TRUE(child.waitToSee("cat,"));
  child.wait(500);
  // The lambda returns a copy, so cat and dog below are snapshots that later movement does not
  // touch.
  const auto box = [&](std::string_view word) { return child.find(word)->box; };
  const Rect cat = box("cat,");
  const Rect dog = box("dog,");
  EXPECT_NEAR(cat.centre().y, 320 - 40, 4);
  EXPECT_NEAR(dog.centre().y, 320 + 40, 4);
  // A centred line has equal margins on both sides, so the left edge of its first word and the
  // right edge of its last add up to the width: 200 and 760 would give 960.
  EXPECT_NEAR(box("Here's").left + cat.right, 960, 4);

  const Rect rest = box("Here's");
  child.wait(1600);
  EXPECT_GT(box("Here's").width(), 1.3F * rest.width());
  // The neighbour moves right by as much as the swollen word's right edge does, which keeps the
  // gap between them. The second line is laid out on its own and must not move at all.
  EXPECT_NEAR(box("cat,").left - cat.left, box("Here's").right - rest.right, 2);
  EXPECT_EQ(box("dog,"), dog);
}

// Ten seconds in, the first sentence is over before it is built. Its words still swell, unseen, and then it goes.
TEST(Karaoke, ASentenceThatIsOverWhenItIsBuiltIsStillSungForOneFrame) {
  // Declared before child, so that it is still there for the callback for as long as the scene
  // lives.
  std::vector<std::string> swollen;
  Stagehand child(
      [&](KaraokeParams& params) {
        params.onWord = [&](const Word& word, Annotator&) { swollen.push_back(word.getWord()); };
      },
      {}, {.switches = {.DEBUG_SONG_START = 10}});
  child.wait(3 * Child::FRAME);
  // An assertion that ends the test, since taking six words from a shorter vector would read past
  // its end.
  ASSERT_GE(swollen.size(), 6U);
  EXPECT_THAT(std::vector(swollen.begin(), swollen.begin() + 6),
              testing::ElementsAre("Here's", "a", "cat,", "here's", "a", "dog,"));
  EXPECT_FALSE(child.sees("cat,"));
  EXPECT_TRUE(child.sees("jumping"));
}

TEST(Karaoke, ABackdropFadeStopsOnItsTargetOrJustShort) {
  Backdrop* backdrop = nullptr;
  Stagehand child([&](KaraokeParams& params) {
    // A marker at -1 must not fire, while the one at 100 ms must. The name check in the callback
    // catches the first case and the assertion after the wait the second.
    params.markers = {{"never", -1}, {"dawn", 100}};
    params.onMarker = [&](const std::string& name, Annotator&, Backdrop& behind) {
      EXPECT_EQ(name, "dawn");
      // The exchange hands back the previous pointer, which is null on the first call only, so a
      // marker that fires twice fails here.
      EXPECT_FALSE(std::exchange(backdrop, &behind));
    };
  });
  child.wait(200);
  ASSERT_TRUE(backdrop);
  // A fade of 1000 ms comes to rest at 0.99, while one of 240 ms and one of no length reach 1. The
  // tolerance of 0.001 keeps the two results apart.
  for (const auto& [time, level] : {std::pair{1000, 0.99F}, {240, 1}, {0, 1}}) {
    backdrop->set(Color::gray(0));
    backdrop->to({1, 0, 1}, time);
    // Twice the longest fade, so the colour is read at rest. Green starts at 0 and has 0 as its
    // target, so it may not stray on the way.
    child.wait(2 * SECOND);
    EXPECT_NEAR(backdrop->color().red, level, 0.001) << time;
    EXPECT_EQ(backdrop->color().green, 0);
  }
}

TEST(Annotator, APictureScoresOnceAndGoesUnlessItIsMeantToStay) {
  Stagehand child;
  const Vector place{240, 100};
  child.annotator->animate({.name = "pig", .p1 = place, .p2 = place, .d = 5000, .points = -500});
  child.tap("pig");
  // The second tap must change nothing: the sum stays at -500 instead of -1000, and the sound for
  // negative points is heard once.
  child.tap("pig");
  child.wait(300);
  EXPECT_EQ(child.points, -500);
  EXPECT_EQ(child.heard("wrong_ball"), 1);
  EXPECT_FALSE(child.sees("pig"));

  child.annotator->animate({.name = "bear", .p1 = place, .p2 = place, .points = 7, .donotClean = true});
  child.annotator->animate({.name = "lion", .p1 = place, .p2 = place, .d = 200, .points = 1, .cannotTouch = true});
  // Both pictures stand in the same place, and the lion lets the tap through to the bear: -500 + 7
  // = -493. A point from the lion would show up in the sum.
  child.tap("lion");
  child.wait(800);
  EXPECT_EQ(child.points, -493);
  EXPECT_EQ(child.heard("bling"), 1);
  // The bear has scored and stays because of donotClean, while the lion goes without having been
  // touched.
  EXPECT_TRUE(child.sees("bear"));
  EXPECT_FALSE(child.sees("lion"));
}

TEST(Annotator, AThrowRisesIntoViewAndLivesFourSecondsOfGameTime) {
  Stagehand child;
  // The layer is asked as well as the screen, because a picture can fall out of view before it is
  // removed.
  const Group& layer = child.annotator->layer(Layer::Center);
  child.annotator->throwPicture("pig");
  child.wait(1200);
  const Rect before = child.find("pig").value().box;
  EXPECT_LT(before.centre().y, 320);
  // Three seconds of pause must neither move the picture nor use up its life, so the box is
  // compared exactly.
  child.pauseThen("resume", 3000);
  EXPECT_EQ(child.find("pig").value().box, before);
  // Played time is now 1200 + 2700 = 3900 ms, just short of four seconds. The next 200 ms pass the
  // limit. Had the pause counted, the picture would have gone long before.
  child.wait(2700);
  EXPECT_EQ(layer.numChildren(), 1U);
  child.wait(200);
  EXPECT_EQ(layer.numChildren(), 0U);
}

TEST(Annotator, ASpoutTakesItsShadowWithItAndHasNoneOnAPhone) {
  // The shadow is a second child of the layer. The same request for one gives two children on the
  // default device and one on the phone.
  for (const auto& [device, pictures] : {std::pair{DeviceInfo{}, 2U}, {DeviceInfo{"iPhone", 960, 640}, 1U}}) {
    Stagehand child({}, device);
    const Group& layer = child.annotator->layer(Layer::Center);
    child.annotator->spout("pig", {.hasShadow = true});
    child.wait(1200);
    EXPECT_EQ(layer.numChildren(), pictures);
    child.tap("pig");
    child.wait(200);
    // No points were named in the options, so 50 is the default. One tap clears the whole layer,
    // shadow included.
    EXPECT_EQ(child.points, 50);
    EXPECT_EQ(layer.numChildren(), 0U);
  }
}

TEST(Launcher, ThrowsTakeTurnsAndFaceTheWayThatTheyFly) {
  Child child;
  Launcher launcher(child.engine().random, child.app().system);
  // Given as for a throw from the right. A throw from the left mirrors them: 90 becomes -90, an
  // offset of 2 becomes -2 and the flip is dropped.
  const ThrowOptions facing{.impulseOffset = 2, .flip = true, .rotation = 90};
  const SpawnSpec left = launcher.aimThrow("a", facing);
  EXPECT_TRUE(left.position.x < 80 && left.impulse.x > 10 && !left.flip);
  EXPECT_TRUE(left.rotation == -90 && left.impulseOffset == -2);
  const SpawnSpec right = launcher.aimThrow("a", facing);
  EXPECT_TRUE(right.position.x >= 400 && right.impulse.x < -10 && right.flip);
  EXPECT_TRUE(right.rotation == 90 && right.impulseOffset == 2);
  EXPECT_EQ(launcher.aimSpout("a", {}).impulse, Vector(0, -70));
  // A spout uses up a turn as well: after left, right and the spout, the next throw comes from the
  // right again.
  EXPECT_GE(launcher.aimThrow("a", {}).position.x, 400);
}

TEST(OldSongs, PaintTheirOwnWords) {
  Child child;
  const struct {
    // The song is built anew for each word, and only its painter is asked. Words are looked up
    // with their punctuation, as they stand in the lyrics.
    KaraokeParams (*song)(Services&);
    const char* word;
    Color color;
  } CASES[] = {
      {oldsongs::bodySong, "Ears.", BLUE_PAINT.VOCAB},     {oldsongs::fruitSong, "We,", WARM_PAINT.SIGHT},
      {oldsongs::foodSong, "butter?", WARM_PAINT.VOCAB},   {oldsongs::foodSong, "ball?", WARM_PAINT.NORMAL},
      {oldsongs::seaSong, "slower.", BLUE_PAINT.SIGHT},    {oldsongs::seaSong, "the", BLUE_PAINT.NORMAL},
      {oldsongs::clothesSong, "T-shirt!", Color::gray(1)}, {oldsongs::clothesSong, "sweater", {1, 0, 0}},
  };
  // One song can hold several kinds of word: in the food song "butter?" is vocabulary and "ball?"
  // is normal. The clothes song uses plain white and red in place of a shared paint.
  for (const auto& [song, word, color] : CASES) EXPECT_EQ(song(child.app()).painter.colorOf(word), color) << word;
}

// The shipped resources, and a regions file for every draft.
void addDraftLyrics(const fs::path& resources) {
  for (const fs::path& entry : fs::directory_iterator(JOLO_RESOURCES)) {
    if (entry.filename() == "_games") {
      // Copied because files are written into it below. Through a link they would land in the
      // shipped resources.
      fs::copy(entry, resources / "_games", fs::copy_options::recursive);
    } else {
      fs::create_symlink(entry, resources / entry.filename());
    }
  }
  for (const LyricData& song : lyricData()) {
    // The drafts hold a backslash and an n where a line ends, so these are turned into real line
    // breaks before the parser sees them.
    std::ofstream(resources / "_games/karaoke/regions" / (std::string(song.songName) + "_regions.txt"))
        << replaceAll(song.regions(), "\\n", "\n");
  }
}

// Their sheets do not ship, so every picture shows up as a missing frame.
TEST(OldSongs, ShowThePicturesThatTheirWordsCallFor) {
  const struct {
    std::string song;
    // The empty name matches every missing frame and so gives the total, while the others count a
    // part of it: for clothes, 3 is made up of 2 shirts and 1 sweater.
    std::map<std::string, int> pictures;  // by the start of the frame's name
  } CASES[] = {
      {"body", {{"", 0}}},
      {"clothes", {{"", 3}, {"shirt", 2}, {"sweater", 1}}},
      {"food", {{"", 60 + 2 + 2 * 13 + 2 + 10 + 6}, {"butter", 3}, {"pencil", 1}}},
      {"fruit", {{"", 1 + 3 + 11 + 20}, {"apple", 2}, {"pear", 4}, {"banana", 21}}},
      {"sea", {{"", 20 + 4 + 4 + 20}, {"big_0001", 1}, {"big_0002", 2}, {"big_0003", 1}, {"bigger", 7}, {"slower", 5}}},
  };
  // Made before the child and destroyed after it, so the folder exists for as long as the app
  // reads from it.
  const TempDir resources;
  addDraftLyrics(resources.path());
  Child child(Platform{.resources = resources.path()});
  child.expectsMissing = true;
  child.goToLesson();
  for (const auto& [song, pictures] : CASES) {
    child.changeScene("_games.karaoke.oldsongs." + song + "_song_scene");
    child.wait(SECOND);
    for (const char* run : {"first", "replayed"}) {
      // Drops what was recorded so far, so that the replayed run is held to the same counts as the
      // first and not to their sum.
      child.takeEvents();
      child.wait(27 * SECOND);
      EXPECT_FALSE(child.hadError());
      for (const auto& [frame, count] : pictures) {
        EXPECT_EQ(child.count(JournalEntry::Type::Missing, ": " + frame), count) << run << " " << song << " " << frame;
      }
      child.pauseThen("replay");
    }
  }
}

}  // namespace
}  // namespace jolo::karaoke
