// Holds the baked sprite sheets to the rules that the code relies on.
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "base/lists.h"
#include "config/build_settings.h"
#include "config/editions.h"
#include "config/lesson_data.h"
#include "config/product.h"
#include "config/vocab.h"
#include "services/graphics/sheet_info.h"
#include "support/child.h"

namespace jolo {
namespace {

const std::string ART = JOLO_RESOURCES "/art/";

// Takes a path below ART without its extension. A table that is missing or does not parse ends the
// test with the exception from value().
SheetInfo table(const std::string& path) {
  return SheetInfo::parse(readFile(ART + path + ".json").value()).value();
}

// What a sheet must measure, in pixels of the plain picture, not the @2x one. An empty size or
// count is not pinned down, and the sheet then has only the general rules to keep.
struct Sheet {
  std::string path;
  std::optional<Vector> size;
  std::optional<size_t> frames;
};

const Sheet SHEETS[] = {
    {"animals/animals/animal_sprites"},
    {"menu/activity_icons"},
    {"menu/menu_icon"},
    {"voice/crowd_sprites"},
    {"shared/hand", {{128, 128}}, 1},
    {"animals/twobytwo/twobytwo", {{512, 512}}, 30},
    {"songs/animals/animals", {{1024, 1024}}, 28},
    {"voice/voice_sprites", {{512, 1024}}, 17},
    {"animals/poster/choir_sprites", {{512, 1024}}, 11},
    {"animals/photo_scenery/bamboo_sprites", {{512, 512}}, 15},
    {"animals/photo_scenery/desert_sprites", {{512, 512}}, 15},
    {"animals/photo_scenery/forest_sprites", {{1024, 512}}, 15},
    {"animals/photo_scenery/scenery_sprites", {{1024, 1024}}, 45},
};

// Checks one frame against its own sheet and against the same frame at double size. It uses
// joined() to test for lying inside: the union of an outer and an inner rectangle equals the outer
// one only if nothing sticks out.
void expectSoundFrame(const SheetFrame& frame, const SheetFrame& twin, const ImageSheet& sheet) {
  const Rect whole = Rect::at({}, sheet.contentSize);
  const Rect source = Rect::at({}, frame.sourceSize);
  EXPECT_EQ(frame.name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_@"), std::string::npos);
  EXPECT_EQ(whole.joined(frame.stored), whole);
  EXPECT_EQ(source.joined(Rect::at(frame.sourceCorner, frame.stored.size())), source);
  for (const SheetFrame& other : sheet.frames) {
    // Two frames may share exactly the same rectangle, as the mirrored ones in voice_sprites do;
    // otherwise a gap must lie between them. The frame itself is in the list too and passes by the
    // first condition.
    ASSERT_TRUE(other.stored == frame.stored || !other.stored.grown(1).overlaps(frame.stored))
        << "touches " << other.name;
  }
  EXPECT_EQ(twin.stored, Rect::at(frame.stored.topLeft() * 2, frame.stored.size() * 2));
  EXPECT_EQ(twin.sourceCorner, frame.sourceCorner * 2);
  // The plain source size is half the double one, rounded up: 75 gives 38.
  EXPECT_EQ(Vector(std::ceil(twin.sourceSize.x / 2), std::ceil(twin.sourceSize.y / 2)), frame.sourceSize);
}

TEST(Sheets, AreNumberedInByteOrderAndDoubledByTheirTwins) {
  for (const auto& [path, size, count] : SHEETS) {
    SCOPED_TRACE(path);
    const auto [sheet, index] = table(path);
    const SheetInfo twin = table(path + "@2x");
    EXPECT_EQ(sheet.contentSize, size.value_or(sheet.contentSize));
    ASSERT_EQ(sheet.frames.size(), count.value_or(index.size()));
    ASSERT_EQ(twin.frameIndex, index);
    for (const auto& [suffix, scale] : {std::pair(".png", 1.F), std::pair("@2x.png", 2.F)}) {
      const Bitmap picture = Bitmap::load(ART + path + suffix).value();
      EXPECT_EQ(Vector(picture.width, picture.height), sheet.contentSize * scale);
    }
    // Numbers count from 1 and frames from 0: the first name in the index belongs to frames[0] and
    // must have number 1. The numbers must then follow the order of the index without a gap.
    for (size_t position = 0; const auto& [name, number] : index) {
      SCOPED_TRACE(name);
      expectSoundFrame(sheet.frames[position], twin.sheet.frames[position], sheet);
      EXPECT_EQ(static_cast<size_t>(number), ++position);
    }
  }
}

TEST(Sheets, HoldEveryRunWithoutAGap) {
  // A run is a stem followed by numbers from 1 to its length, zero-padded to the given digits:
  // bear_head with 4 digits starts at bear_head0001.
  struct Runs {
    std::string sheet;
    int digits;
    std::vector<std::pair<std::string, int>> lengths;
  };
  Runs mascots{"menu/menu_icon", 4};
  for (const std::string stem : {"house_arm",        "house_eyes",  "house_mouth",   "colors_eyes",   "colors_arm",
                                 "numbers_eyes",     "numbers_arm", "animals_eyes",  "animals_cat",   "animals_dog",
                                 "food_eyes",        "food_arm",    "vehicles_flag", "vehicles_body", "vehicles_arm",
                                 "vehicles_glasses", "fruits_eyes", "fruits_arm",    "clothes_eyes",  "clothes_feet",
                                 "clothes_arm",      "sea_octopus", "sea_dolphin",   "sea_eyes",      "body"}) {
    mascots.lengths.emplace_back(stem + "_", 30);
  }
  Runs tiles{"animals/twobytwo/twobytwo", 2};
  for (const VocabEntry& animal : Vocabulary(Language::English).animals) tiles.lengths.emplace_back(animal.word, 3);

  // clang-format off
  const Runs all[] = {
      mascots, tiles,
      {"animals/animals/animal_sprites", 4,
       {{"bear_head", 27}, {"bird_head", 8}, {"cat_head", 9}, {"dog_head", 21}, {"lion_head", 9}, {"monkey_head", 8},
        {"mouse_head", 15}, {"pig_head", 10}, {"rabbit_head", 9}, {"tiger_head", 15},
        {"cat_tail", 8}, {"dog_tail", 13}, {"monkey_tail", 4}, {"mouse_tail", 12}, {"pig_tail", 7}}},
      {"songs/animals/animals", 4, {{"bee_", 10}, {"bird_", 6}}},
      {"voice/voice_sprites", 2, {{"curtains", 9}, {"p_", 3}}},
      {"voice/crowd_sprites", 2, {{"apple", 32}, {"kiwi", 30}, {"mushroom", 15}, {"potato", 24}, {"qerlin", 41}}}};
  // clang-format on
  for (const auto& [path, digits, lengths] : all) {
    const SheetInfo info = table(path);
    for (const auto& [stem, length] : lengths) {
      const auto number = [&](int frame) {
        return info.getFrameIndex(fmt::format("{}{:0{}}", stem, frame, digits)).value_or(-1);
      };
      // For bear_head, frames 27 and 1 must be 26 apart. Numbers follow the order of the names, so
      // a frame lost in between would bring them to 25. The next check fixes the end:
      // bear_head0028 must not exist.
      EXPECT_EQ(number(length) - number(1), length - 1) << stem;
      EXPECT_EQ(number(length + 1), -1) << stem;
    }
  }
}

TEST(Sheets, KeepTheirFixedGeometry) {
  for (const SheetFrame& tile : table("animals/twobytwo/twobytwo").sheet.frames) {
    EXPECT_EQ(tile.stored.size(), Vector(72, 72));
    // Tiles of 72 with a border of one pixel on each side repeat every 74, so their edges start at
    // 1, 75, 149 and so on.
    EXPECT_EQ(Vector(std::fmod(tile.stored.left, 74), std::fmod(tile.stored.top, 74)), Vector(1, 1));
  }
  const auto studio = table("voice/voice_sprites").sheet.frames;
  // The first nine frames mirror around the middle one: 0 shares its stored rectangle with 8, 1
  // with 7, and 4 is its own partner. The stored width shrinks from 285 to 47 while the source
  // size stays the same.
  for (size_t i = 0; const float width : {285.F, 242.F, 168.F, 107.F, 47.F}) {
    EXPECT_EQ(studio[i].stored.width(), width);
    EXPECT_EQ(studio[i].sourceSize, Vector(300, 160));
    EXPECT_EQ(studio[i].stored, studio[8 - i].stored);
    ++i;
  }
  EXPECT_EQ(table("shared/hand").sheet.frames[0].stored, Rect::at({1, 1}, {95, 85}));
}

TEST(Sheets, HaveAnIconForEveryActivityOfEveryEdition) {
  // In this plain table @2x is part of the frame's own name: a lesson key animals with an activity
  // named spell would need animals_icon_spell@2x.
  const SheetInfo icons = table("menu/activity_icons");
  Simulator simulator;
  for (const auto code : ALL_EDITIONS) {
    for (const auto& [key, lesson] : LessonData::create(Product::create(code, {}), simulator.app().system)) {
      for (const auto& activity : lesson.activities)
        EXPECT_TRUE(icons.getFrameIndex(key + "_icon_" + activity.name + "@2x")) << key << activity.name;
    }
  }
}

}  // namespace
}  // namespace jolo
