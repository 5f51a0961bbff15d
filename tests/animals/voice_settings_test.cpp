/*
 * Checks the parts of the voice game one by one, without playing it. Levels are built from fifty
 * seeds and compared as sets of tags, options are drawn for each animal on each screen shape and
 * measured, and an accordion row is laid out with two plain rectangles whose places can be worked
 * out by hand.
 */
#include <gmock/gmock.h>

#include <set>

#include "animals/voice/accordion.h"
#include "animals/voice/animals_voice_scene.h"
#include "animals/voice/level_generator.h"
#include "config/layout.h"
#include "engine/display/shapes.h"
#include "support/child.h"

namespace jolo::animals_voice {
namespace {

using voice_game::VoiceGameItem;
using Tags = std::multiset<std::string>;

// Joins word and count into one key, so a cat alone, "cat1", differs from a group of four, "cat4".
std::string tagOf(const VoiceGameItem& item) {
  return item.entry->word + std::to_string(item.count);
}

Tags tagsOf(std::span<const VoiceGameItem> items) {
  // A multiset keeps duplicates, so an item asked twice leaves two equal tags.
  Tags tags;
  for (const VoiceGameItem& item : items) tags.insert(tagOf(item));
  return tags;
}

TEST(VoiceLevels, AskForEveryNewItemThenTheOldestAndOfferOnlyWhatWasRecorded) {
  const Vocabulary vocab(Language::English);
  int turnsWithBothCounts = 0;
  for (std::uint32_t seed = 0; seed < 50; ++seed) {
    Random random(seed);
    const auto levels = buildLevels(random, vocab.animals);
    ASSERT_EQ(levels.size(), 3U);

    Tags recorded;
    std::vector<Tags> repeats;
    for (const auto& level : levels) {
      // Merged before the turns are read, since a turn may offer this level's items as well as
      // those of earlier levels.
      recorded.merge(tagsOf(level.items));
      Tags& asked = repeats.emplace_back();
      for (const auto& turn : level.turns) {
        asked.insert(tagOf(turn.answer()));
        const Tags offered = tagsOf(turn.options);
        EXPECT_EQ(std::set(offered.begin(), offered.end()).size(), 3U);
        EXPECT_THAT(offered, testing::IsSubsetOf(recorded));
        // Two options share the answer's animal when it is offered both alone and in a group.
        const bool bothCounts = std::ranges::count(turn.options, turn.answer().entry, &VoiceGameItem::entry) == 2;
        // Only the last level is tallied: 50 seeds with 8 turns each make 400, and 200 + 200 * 2 /
        // 11 is about 236.
        turnsWithBothCounts += bothCounts && &level == &levels.back();
      }
      // Takes one asking of each new item away and fails if there was none. What stays in `asked`,
      // and so in `repeats`, are the repeated questions.
      for (const VoiceGameItem& item : level.items) ASSERT_TRUE(asked.extract(tagOf(item)));
    }
    EXPECT_EQ(std::set(recorded.begin(), recorded.end()).size(), 12U);
    EXPECT_EQ(repeats[0].size(), 1U);
    EXPECT_EQ(repeats[1], tagsOf(std::span(levels[0].items).first(3)));
    EXPECT_EQ(repeats[2], tagsOf(levels[0].items));
  }
  // Of 400: half by design, and 2 in 11 of the others by the draw.
  EXPECT_NEAR(turnsWithBothCounts, 236, 35);
}

TEST(VoiceItems, EachIsWholeOnTheScreenClearOfItsNeighboursAndHasItsVoices) {
  for (const DeviceInfo& shape : screenShapes()) {
    Child child({.device = shape});
    const auto params = animalParams(child.app());
    Group& set = child.engine().display.stage().add<Group>();
    std::vector<DisplayObject*> spotlit;
    for (const VocabEntry& animal : child.app().vocab.animals) {
      for (const VoiceGameItem item : {VoiceGameItem{&animal, ALONE, 1}, VoiceGameItem{&animal, IN_A_GROUP, 4}}) {
        auto& option = set.add(params.compositor->create(item));
        params.animator->sit(option, 2);
        const Rect box = option.bounds();
        EXPECT_TRUE(box.top > -1 && box.left > 161 && box.right < 313) << tagOf(item);
        params.animator->solo(option);
        // A second copy makes the entrance while the first does its solo, so both movements can be
        // measured for the same item.
        params.animator->enter(*spotlit.emplace_back(&set.add(params.compositor->create(item))));
        spotlit.push_back(&option);

        // A clip that is missing fails the test.
        for (const auto& play : {params.playQuestion, params.playCorrectAnswer, params.playWrongAnswer}) play(item);
        option.playHappy(1500);
      }
    }
    child.wait(SECOND);
    // Measured again once the movements have had a second to run, as an item could rise above the
    // top edge on its way.
    for (const DisplayObject* item : spotlit) EXPECT_GT(item->bounds().top, -1);
  }
}

TEST(Accordion, CentresItsRowAroundTheFocusedItem) {
  Child child({.device = {"Linux", 480, 320}});
  Group& view = child.engine().display.stage().add<Group>();
  Accordion row(child.app(), view);
  row.add(std::make_unique<Rectangle>(Vector(100, 50), Color()), "cat", 10);
  row.add(std::make_unique<Rectangle>(Vector(200, 50), Color()), "dog", -20);
  const DisplayObject& cat = view.child(0);
  const DisplayObject& dog = view.child(1);

  bool done = false;
  row.allOff();
  row.tween();
  row.focus("dog");
  row.tween([&] { done = true; });
  child.wait(550);
  EXPECT_TRUE(done);
  // The cat is at half size and the dog at full size. They span 105 to 155 and 175 to 375, so the
  // row's middle is 240, half of the 480-wide screen.
  EXPECT_EQ(cat.bounds(), Rect::around({130, 185}, {50, 25}));
  EXPECT_EQ(dog.bounds(), Rect::around({275, 170}, {200, 50}));

  row.solo("cat");
  // Unlike a tween, a jump takes effect at once, so no wait is needed before measuring.
  row.jump();
  EXPECT_EQ(cat.bounds(), Rect::around({230, 180}, {100, 50}));
  EXPECT_EQ(dog.y(), Accordion::OFF_Y);
  EXPECT_EQ(dog.scale().x, 0.001F);

  row.remove("cat");
  row.jump();
  // The removed item is still a child of the view, so its reference can be read here.
  EXPECT_EQ(cat.y(), Accordion::OFF_Y);
  EXPECT_EQ(cat.scale().x, Accordion::NORMAL);
}

}  // namespace
}  // namespace jolo::animals_voice
