/*
 * Checks how text, sprites and particle effects are built from resource files, and what is left
 * when those files are damaged or absent. The fixture works on the real resources through a
 * simulated child; the file tests write small broken files into a temporary directory and point a
 * bare engine at it. What cannot be used has to turn into a plain shape, an empty effect or a
 * skipped glyph, and be named in the journal or in a list of faults.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <fstream>

#include "engine/device/files.h"
#include "engine/device/temp_dir.h"
#include "services/audio/channels.h"
#include "services/audio/sfx.h"
#include "services/graphics/assets.h"
#include "services/graphics/bmf.h"
#include "services/graphics/fonts.h"
#include "services/graphics/particles.h"
#include "services/graphics/sheet_info.h"
#include "services/graphics/sprite_factory.h"
#include "services/lang/translation.h"
#include "services/store/database.h"
#include "services/test_shell.h"
#include "support/child.h"

namespace jolo {
namespace {

struct GraphicsTest : testing::Test {
  Child child;
  Services& app = child.app();
  BitmapFont& font = app.fonts.westernSmall.fill;

  // Needs a text that yields at least one glyph, since back() on an empty list is undefined. The
  // box is returned by value because the string is gone when the call ends.
  Rect lastGlyph(const std::string& text, Align align = Align::Left) {
    return BitmapString(font, text, align).glyphs().back().box;
  }
};

TEST_F(GraphicsTest, BitmapTextIsKernedAlignedAndBrokenIntoLines) {
  const FontData& data = font.load();
  const float kerning = data.kerning('A', 'v');
  const auto advance = [&](char32_t code) { return data.glyphs.at(code).xadvance; };
  // With a kerning of zero the next comparison would pass even if kerning were ignored.
  ASSERT_LT(kerning, 0);

  const Rect v = lastGlyph("V");
  // The pair A and v is kerned across the space between them: v moves by both advances plus the
  // negative kerning.
  EXPECT_EQ(lastGlyph("A v").left, lastGlyph("v").left + advance('A') + advance(' ') + kerning);
  EXPECT_EQ(lastGlyph("V", Align::Right).left, v.left - advance('V'));
  EXPECT_EQ(lastGlyph("V", Align::Center).left, v.left - advance('V') / 2);
  EXPECT_FLOAT_EQ(lastGlyph(" \nV").top, v.top + data.lineHeight);
  EXPECT_NEAR(v.centre().y, 0, 4) << "a capital is centred on the origin";
  EXPECT_EQ(BitmapString(font, "").bounds().size(), Vector(0, data.lineHeight + 4));

  child.expectsMissing = true;
  // The font lacks this letter. It takes no room, so V lands where it stands alone, and it is
  // reported once.
  EXPECT_EQ(lastGlyph("ДV"), v);
  EXPECT_EQ(child.count(JournalEntry::Type::Missing, "Д"), 1);
}

// A font file cut in the middle of a line, or with a number far beyond its page, keeps every glyph that it still
// describes whole, and says what it lost.
TEST(FontFile, ADamagedFileKeepsItsWholeGlyphsAndSaysWhatItLacks) {
  const std::string whole = readFile(std::filesystem::path(JOLO_RESOURCES) / "fonts/Western_Fill_50.fnt").value();
  const FontData sound = FontData::parse(whole);
  ASSERT_TRUE(sound.faults.empty()) << sound.faults.front();
  const auto lineAt = [&](size_t place) { return std::ranges::count(whole.substr(0, place), '\n') + 1; };
  // The match begins at the line break before the glyph, so 30 characters on lies inside its line.
  // For glyph A the added 1 steps over that break, so that lineAt counts the glyph's own line.
  const size_t middleOfALine = whole.find("\nchar id=80 ") + 30;
  const size_t glyphA = whole.find("\nchar id=65 ") + 1;
  std::string huge = whole;
  // The search starts at glyph A so that no earlier width is hit. The digits go in front of the
  // old ones: a width of 8 would become 999999998.
  huge.insert(huge.find("width=", glyphA) + std::string_view("width=").size(), "99999999");
  const auto glyphsLeft = [&](size_t left) { return fmt::format("{} of its {} glyphs", left, sound.glyphs.size()); };
  const struct {
    const char* what;
    std::string text;
    std::vector<std::string> faults;
  } cases[] = {
      {"cut in the middle of a line",
       whole.substr(0, middleOfALine),
       {fmt::format("line {}, a glyph that cannot be read", lineAt(middleOfALine)),
        glyphsLeft(lineAt(middleOfALine) - 5)}},
      {"a huge width",
       huge,
       {fmt::format("line {}, a glyph that cannot be read", lineAt(glyphA)), glyphsLeft(sound.glyphs.size() - 1)}},
  };
  for (const auto& damaged : cases) {
    const FontData font = FontData::parse(damaged.text);
    EXPECT_THAT(font.faults, testing::ElementsAreArray(damaged.faults)) << damaged.what;
    for (const auto& [code, glyph] : font.glyphs) EXPECT_EQ(glyph.stored, sound.glyphs.at(code).stored) << damaged.what;
  }
}

TEST_F(GraphicsTest, TheScriptOfATextChoosesItsFonts) {
  app.translation.changeLanguage("ja");
  app.bmf.newColoredString("Français 12:00");
  // Fonts load on first use. Latin text must not load the regional font even in Japanese; the
  // translated text then does.
  EXPECT_FALSE(app.fonts.regional->fill.loaded());
  const auto text = app.bmf.newColoredString(app.translation.get("PANEL_MENU"), {.scale = 0.5F, .big = true});
  EXPECT_TRUE(app.fonts.regional->fill.loaded());
  EXPECT_EQ(text->child(1).position(), Vector(0.8, 0.8));
}

TEST(Fonts, AChineseEditionStoresTheCharactersOfItsCountry) {
  Child child({.device = {.country = "HK"}}, {.product = "JC"});
  EXPECT_EQ(child.app().db.getOption("chineseCharacters"), "traditional");
  // This is the traditional form of 猫, so finding it shows that the font follows the stored
  // option.
  EXPECT_TRUE(child.app().fonts.characterFont().glyph(U'貓'));
}

TEST_F(GraphicsTest, SequencesCountFromTheNamedFrame) {
  const SheetUse sheet(app.assets, "voice", "art.voice.voice_sprites");
  const SheetUse second(app.assets, "voice", "art.shared.hand");
  // Frames are counted from the named one as 1, so a start of 2 and a count of 2 give p_02 and
  // p_03. A second sheet under the same name does not hide the first.
  const auto sprite = app.sprites.create(
      {.name = "p_01", .sheet = "voice", .sequenceData = {{.name = "wait"}, {.start = 2, .count = 2}}});
  EXPECT_EQ(sprite->describe()->name, "p_02");
  sprite->advance(600);
  EXPECT_EQ(sprite->describe()->name, "p_03");
}

TEST_F(GraphicsTest, WhatIsMissingBecomesAShapeThatIgnoresOrders) {
  child.expectsMissing = true;
  EXPECT_THROW(app.sprites.create({.name = "hand"}), std::logic_error);
  const SheetUse sheet(app.assets, "worldSheet", "art.no.such.sheet");
  const auto square = app.sprites.create({.name = "apple", .scale = 2});
  square->play("wink");
  EXPECT_EQ(square->bounds().size(), Vector(150, 150));
  EXPECT_EQ(app.sprites.create({.name = "apple", .fallback = {{SpriteFallback::Shape::Circle, 40}}})->bounds().width(),
            40);
}

TEST_F(GraphicsTest, AnEffectTakesItsOptionsWithoutChangingTheNext) {
  Group& stage = child.engine().display.stage();
  const EmitterParams big =
      app.particles.emit("gold_bling", stage, {}, {.scale = 2, .noSound = true, .maxParticles = 3}).params();
  EXPECT_EQ(child.heard("bling"), 0);
  // Emitted after the altered one on purpose: a scale, a silence or a particle limit that stuck to
  // the shared effect would show up here.
  const EmitterParams plain = app.particles.emit("gold_bling", stage, {}).params();
  EXPECT_EQ(child.heard("bling"), 1);
  EXPECT_EQ(big.startParticleSize.value, 2 * plain.startParticleSize.value);
  EXPECT_GT(plain.maxParticles, big.maxParticles);
  EXPECT_EQ(plain.finishColor.withAlpha(1), (Color{1, 0.8F, 0}));
}

// A file can hold any number, and one that fits no field must not reach it.
TEST(ResourceFiles, NumbersThatFitNoFieldMakeTheFileUnusable) {
  // Doubled braces are literal ones to fmt. The width comes first in the arguments because its
  // place comes first in the text.
  const auto sheet = [](std::string_view frameIndex, std::string_view width = "10") {
    return SheetInfo::parse(fmt::format(R"({{"sheet": {{"sheetContentWidth": 64, "sheetContentHeight": 64,
        "frames": [{{"x": 0, "y": 0, "width": {}, "height": 10}}]}}, "frameIndex": {{"a": {}}}}})",
                                        width, frameIndex));
  };
  EXPECT_TRUE(sheet("1"));
  // Frame indices start at 1 and the sheet has a single frame, so 0 and 2 both miss it. A fraction
  // and a number in quotes are refused as well.
  for (const char* index : {"1e300", "-1e300", "0", "2", "1.5", "-1", "\"1\""}) EXPECT_FALSE(sheet(index)) << index;
  EXPECT_FALSE(sheet("1", "1e300"));

  const TempDir resources;
  std::filesystem::create_directories(resources.path() / "_games/particles");
  const std::pair<const char*, const char*> effects[] = {
      {"many", R"({"maxParticles": 1e300, "textureFileName": "x.png"})"},
      {"fewer", R"({"maxParticles": -1, "textureFileName": "x.png"})"},
      {"fast", R"({"maxParticles": 10, "speed": -1e300, "textureFileName": "x.png"})"},
  };
  // Each stream is a temporary that closes at the end of its statement, so the files are complete
  // before the particles read them.
  for (const auto& [name, json] : effects)
    std::ofstream(resources.path() / "_games/particles" / (name + std::string(".json"))) << json;
  TestShell shell(JOLO_ENGLISH_ANIMALS, {.resources = resources.path()});
  Channels channels{shell.engine.audio};
  Sfx sfx{shell.engine.audio, channels, shell.engine.random, shell.system};
  Particles particles{shell.engine, sfx, shell.switches};
  for (const auto& [name, json] : effects) {
    // The file "fast" has a valid limit of 10 and only its speed is out of range, so a 0 here
    // shows that the whole file is refused, not just one field.
    EXPECT_EQ(particles.emit(name, shell.engine.display.stage(), {}).params().maxParticles, 0) << name;
  }
  EXPECT_THAT(
      shell.engine.names(JournalEntry::Type::Missing),
      testing::ElementsAre("_games/particles/many.json", "_games/particles/fewer.json", "_games/particles/fast.json"));
}

// A frame outside its picture is missing, and becomes a plain shape; the other frames of the sheet still draw.
TEST(ResourceFiles, ASheetThatDoesNotFitItsPictureIsReported) {
  constexpr int SMALLER = 32;
  const TempDir resources;
  std::filesystem::create_directories(resources.path() / "art");
  Bitmap picture{.width = SMALLER, .height = SMALLER};
  picture.pixels.assign(SMALLER * SMALLER * Bitmap::BYTES_PER_PIXEL, 255);
  ASSERT_TRUE(picture.save(resources.path() / "art/icons.png"));
  // The table speaks of 64 by 64 but the picture is 32 by 32. Frame a ends at 10 and fits. For
  // far, 3e38 still fits a float, so it gets past the number check and fails on its place. For
  // edge, 60 + 10 = 70 lies beyond the picture.
  std::ofstream(resources.path() / "art/icons.json")
      << R"({"sheet": {"sheetContentWidth": 64, "sheetContentHeight": 64, "frames": [
          {"x": 0, "y": 0, "width": 10, "height": 10}, {"x": 3e38, "y": 0, "width": 10, "height": 10},
          {"x": 60, "y": 60, "width": 10, "height": 10}]}, "frameIndex": {"a": 1, "far": 2, "edge": 3}})";
  TestEngine engine({.resources = resources.path()});
  Assets assets(engine);
  assets.add("icons", "art.icons");
  const auto sheet = assets.get("icons");
  EXPECT_EQ(sheet->getFrameIndex("a"), 1);
  EXPECT_EQ(sheet->getFrameIndex("far"), std::nullopt);
  EXPECT_EQ(sheet->getFrameIndex("edge"), std::nullopt);
  // The lost frames are reported in table order, and the picture's own size after them.
  EXPECT_THAT(engine.names(JournalEntry::Type::Missing),
              testing::ElementsAre("art/icons.png: far lies outside the picture",
                                   "art/icons.png: edge lies outside the picture",
                                   "art/icons.png: smaller than its frame table"));
}

}  // namespace
}  // namespace jolo
