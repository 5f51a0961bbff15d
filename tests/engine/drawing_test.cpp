/*
 * Draws small scenes on a test engine and compares chosen pixels with values worked out by hand.
 * Shapes go onto the display's stage, a Camera shoots the display into a Bitmap, and shows() reads
 * single pixels from it. The batching test counts what the display puts into a DrawList instead,
 * and the last two tests check which texture files load and when an emitter ends.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "engine/display/draw_list.h"
#include "engine/display/emitter.h"
#include "engine/display/shapes.h"
#include "engine/display/snapshot.h"
#include "engine/window/camera.h"
#include "support/test_engine.h"

namespace jolo {
namespace {

constexpr Color RED{1, 0, 0};
constexpr Color BLUE{0, 0, 1};

// Compares red, green and blue but not alpha, and fails at the first channel outside the
// tolerance.
testing::AssertionResult shows(const Bitmap& picture, int x, int y, std::array<int, 3> expected, int tolerance = 3) {
  const std::uint8_t* pixel = picture.at(x, y);
  for (size_t i = 0; i < expected.size(); ++i) {
    if (std::abs(pixel[i] - expected[i]) <= tolerance) continue;
    return testing::AssertionFailure() << "found " << +pixel[0] << ' ' << +pixel[1] << ' ' << +pixel[2];
  }
  return testing::AssertionSuccess();
}

// One opaque white pixel beside a clear black one.
TexturePtr halfClear() {
  return std::make_shared<const Texture>(
      Texture{.pixelSize = {2, 1}, .bitmap = Bitmap{2, 1, {255, 255, 255, 255, 0, 0, 0, 0}}});
}

TEST(Drawing, BlendsShadesAndSmooths) {
  TestEngine engine({.device = {.screenWidth = 480, .screenHeight = 320}});
  Group& stage = engine.display.stage();
  stage.add<Rectangle>(Rect{0, 0, 100, 100}).setGradient(RED, BLUE);
  stage.add<Rectangle>(Rect{100, 0, 200, 100}, RED);
  stage.add<Rectangle>(Rect{100, 0, 150, 100}, BLUE).setAlpha(0.5F);
  stage.add<Rectangle>(Rect{150, 0, 200, 100}, BLUE).setBlendMode(BlendMode::Add);
  // The right edge is at 300 + 40.5 = 340.5, halfway through pixel 340, and the centre at 50.5
  // puts row 50 on the circle's widest line.
  stage.add<Circle>(40.5F).setPosition({300, 50.5});
  stage.add<Rectangle>(Rect{0, 200, 100, 300});
  stage.add<Image>(halfClear(), Vector(100, 100)).setPosition({50, 250});
  auto& shadow = stage.add<Snapshot>(Vector(100, 100));
  shadow.add<Rectangle>(Rect{200, 200, 300, 300});
  shadow.setBlur(5);

  const Bitmap picture = Camera().shoot(engine.display);
  // The centre of row 25 is at 25.5, so red is 0.745 * 255 = 190 and blue 0.255 * 255 = 65.
  EXPECT_TRUE(shows(picture, 50, 25, {190, 0, 65}));
  EXPECT_TRUE(shows(picture, 125, 50, {127, 0, 127}));
  EXPECT_TRUE(shows(picture, 175, 50, {255, 0, 255}));
  EXPECT_TRUE(shows(picture, 338, 50, {255, 255, 255}));
  EXPECT_TRUE(shows(picture, 340, 50, {127, 127, 127}, 20)) << "half of this pixel is inside the circle";
  // Here the white and the clear texel mix. Without weighing colour by alpha that gives grey 0.5
  // at alpha 0.5, about 191 over the white behind it.
  EXPECT_TRUE(shows(picture, 50, 250, {255, 255, 255})) << "a dark fringe";
  EXPECT_TRUE(shows(picture, 197, 250, {60, 60, 60}, 8));
}

TEST(Drawing, ShowsPortraitUprightAndNothingOutsideThePicture) {
  TestEngine engine({.device = {.screenWidth = 1000, .screenHeight = 320}});
  engine.display.stage().add<Rectangle>(Rect{-500, -500, 1000, 1000}, BLUE);
  engine.display.stage().add<Rectangle>(Rect{0, 300, 20, 320}, RED);
  Camera camera;
  const Bitmap wide = camera.shoot(engine.display);
  EXPECT_TRUE(shows(wide, 210, 100, {0, 0, 0}));
  EXPECT_TRUE(shows(wide, 220, 100, {0, 0, 255}));

  engine.display.holdPortrait(engine);
  const Bitmap upright = camera.shoot(engine.display);
  ASSERT_EQ(upright.height, 1000);
  // The square's middle is at (270, 310) in the wide picture. A quarter turn clockwise takes it to
  // (320 - 310, 270); a turn the other way would put it at (310, 730).
  EXPECT_TRUE(shows(upright, 10, 270, {255, 0, 0}));
}

TEST(Drawing, APictureWithClearMarginsShowsInItsPlaceAtOnce) {
  TestEngine engine({.device = {.screenWidth = 480, .screenHeight = 320}});
  Bitmap dot{40, 1, std::vector<std::uint8_t>(40 * 4)};
  // Texels 30 to 32 become opaque white. Stretched to 400 units, each texel covers 10, so white
  // shows from 300 to 330.
  std::fill_n(&dot.pixels[30 * 4], 3 * 4, 255);
  const auto texture = std::make_shared<const Texture>(Texture{.pixelSize = {40, 1}, .bitmap = dot});
  engine.display.stage().add<Image>(texture, Vector(400, 100)).setPosition({200, 50});
  const Bitmap picture = Camera().shoot(engine.display);
  EXPECT_TRUE(shows(picture, 315, 50, {255, 255, 255}));
  EXPECT_TRUE(shows(picture, 290, 50, {0, 0, 0}));
}

TEST(Drawing, BatchesByTextureWithoutChangingWhatCoversWhat) {
  TestEngine engine;
  const TexturePtr textures[] = {halfClear(), halfClear()};
  const auto batchesOfFour = [&](float pitch) {
    engine.display.stage().clear();
    for (int i = 0; i < 4; ++i)
      engine.display.stage().add<Image>(textures[i % 2], Vector(20, 20)).setX(static_cast<float>(i) * pitch);
    DrawList list;
    engine.display.draw(list, {960, 640});
    return list.batches().size();
  };
  // At pitch 30 the 20 wide images stay apart, so they can be regrouped into one batch per
  // texture. At pitch 5 neighbours overlap, and the alternating textures must be drawn in their
  // order, one batch each.
  EXPECT_EQ(batchesOfFour(30), 2U);
  EXPECT_EQ(batchesOfFour(5), 4U);
}

TEST(Drawing, ADamagedPictureIsNotLoaded) {
  const TempDir resources;
  std::filesystem::copy_file(JOLO_RESOURCES "/icon.png", resources.path() / "whole.png");
  std::filesystem::copy_file(JOLO_RESOURCES "/icon.png", resources.path() / "cut.png");
  std::filesystem::resize_file(resources.path() / "cut.png", 500);
  std::filesystem::copy_file(JOLO_RESOURCES "/icon.png", resources.path() / "middle.png");
  const auto middle = std::filesystem::file_size(resources.path() / "middle.png") / 2;
  // Opening with in as well as out keeps the old content, where out alone would empty the file.
  // The length stays right and only bytes in the middle are spoiled.
  std::fstream(resources.path() / "middle.png", std::ios::in | std::ios::out | std::ios::binary).seekp(middle)
      << std::string(16, '\0');
  for (const char* name : {"sharp", "blurred"}) {
    std::filesystem::copy_file(JOLO_RESOURCES "/icon.png", resources.path() / (name + std::string(".png")));
    std::filesystem::copy_file(JOLO_RESOURCES "/icon@2x.png", resources.path() / (name + std::string("@2x.png")));
  }
  std::filesystem::resize_file(resources.path() / "blurred@2x.png", 500);
  TestEngine engine({.resources = resources.path()});
  EXPECT_TRUE(engine.textures.load("whole.png"));
  // Each load gives null, so || goes on and tries all three names, which the journal check below
  // relies on.
  EXPECT_FALSE(engine.textures.load("cut.png") || engine.textures.load("middle.png") ||
               engine.textures.load("none.png"));
  // A damaged twin gives way to the plain picture.
  const Vector plain = engine.textures.load("whole.png")->pixelSize;
  EXPECT_EQ(engine.textures.load("sharp.png")->pixelSize, plain * 2);
  const TexturePtr blurred = engine.textures.load("blurred.png");
  ASSERT_TRUE(blurred);
  EXPECT_EQ(blurred->pixelSize, plain);
  EXPECT_THAT(engine.names(JournalEntry::Type::Missing), testing::ElementsAre("cut.png", "middle.png", "none.png"));
}

TEST(Emitter, HoldsAThousandParticlesAtMostAndRemovesItself) {
  TestEngine engine;
  // At 500 ms the emission is over but no particle has lived out its second, so the cap shows. At
  // 1500 ms the last is gone, and the handle turns false with the emitter.
  const Handle<Emitter> emitter = engine.display.stage().add<Emitter>(
      engine.random, nullptr, EmitterParams{.maxParticles = 1'000'000, .duration = 0.1F, .particleLifespan = {1}});
  engine.advance(500);
  EXPECT_EQ(emitter->particleCount(), 1000U);
  engine.advance(1000);
  EXPECT_FALSE(emitter);
}

}  // namespace
}  // namespace jolo
