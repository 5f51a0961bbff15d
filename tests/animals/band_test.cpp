/*
 * Checks the band poster's voices, pictures and places against the app's real vocabulary and
 * sheets, and the packing of its compiled sprite tables in both sizes.
 */
#include <gmock/gmock.h>

#include "animals/band/band_poster.h"
#include "animals/band/band_sprites.h"
#include "services/graphics/assets.h"
#include "support/child.h"

namespace jolo::band {
namespace {

TEST(Band, TheVoicesTakeTurnsAndEveryStartBeginsWithHers) {
  Child child;
  const VocabEntry& cat = *child.app().vocab.animals.at("cat");
  for (int start = 0; start < 2; ++start) {
    // Built anew on each pass. The script ends on an f_ question, so a turn carried over from the
    // first pass would upset the second.
    const PosterParams band = bandParams(child.app());
    // One voice asks and the other repeats and praises; a success hands over the asking. The
    // doubled repeat shows that repeating alone does not switch voices.
    const std::pair<PosterParams::ItemAudio, const char*> script[] = {
        {band.playQuestionAudio, "f_q"}, {band.playRepeatAudio, "m_n"},   {band.playRepeatAudio, "m_n"},
        {band.playSuccessAudio, "m_x"},  {band.playQuestionAudio, "m_q"}, {band.playSuccessAudio, "f_x"},
        {band.playQuestionAudio, "f_q"}};
    for (const auto& [play, voice] : script) {
      play(cat);
      EXPECT_TRUE(child.listenFor(voice + std::string("_a_cat"), 0)) << voice;
    }
  }
}

TEST(Band, ItsPicturesShipAndEveryAnimalHasAPlace) {
  Child child;
  const PosterParams band = bandParams(child.app());
  const SheetUse use(child.app().assets, "poster", band.itemSheet);
  const auto sheet = child.app().assets.get(use.id());
  EXPECT_TRUE(sheet->getFrameIndex("background"));
  for (const VocabEntry& animal : band.vocab) {
    // Frame indices count from 1, hence the subtraction. A word without a frame makes value()
    // throw, which fails the test.
    const SheetFrame& frame =
        sheet->sheet.frames.at(static_cast<size_t>(sheet->getFrameIndex(animal.word).value() - 1));
    // A 50 by 40 frame needs a place of about 100 by 80: 102 by 83 passes with a distance of 3.6,
    // while 104 by 80 is exactly 4 off and fails.
    EXPECT_LT(band.itemPositions.at(animal.word).size().getDistanceTo(frame.sourceSize * 2), 4) << animal.word;
  }
}

TEST(Band, ItsOlderTablesPackEveryPictureApart) {
  const auto frames = band_sprites::getSpriteSheetData().frames;
  const auto doubled = band_sprites::getSpriteSheetData(SheetSize::Double).frames;
  // An assertion rather than an expectation, so the test stops before indexing a table of another
  // length.
  ASSERT_EQ(frames.size(), 22U);
  EXPECT_EQ(frames[3].name, "bear_bw.png");
  for (size_t i = 0; i < frames.size(); ++i) {
    EXPECT_EQ(doubled.at(i).textureRect.size(), frames[i].spriteSourceSize * 2);
    // Starting j below i compares each pair once, 231 pairs for 22 frames.
    for (size_t j = 0; j < i; ++j) EXPECT_FALSE(doubled[i].textureRect.overlaps(doubled[j].textureRect));
  }
}

}  // namespace
}  // namespace jolo::band
