/*
 * Listens to what the mixer really puts out, while the engine's clock is moved by hand. The
 * fixture writes a test tone to a file, loads it and records the left channel of the mix together
 * with the time and outcome of each completed clip. Tests start, fade, pause or seek, then advance
 * the engine, and only afterwards measure loudness or frequency at given times. The last test runs
 * an engine without such an output.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "base/math.h"
#include "engine/audio/wav_writer.h"
#include "support/test_engine.h"

namespace jolo {
namespace {

using testing::ElementsAre;
using testing::Pair;

constexpr int RATE = 44100;

// Plays a second of a 441 Hz tone, and listens to the left half of the mix.
struct AudioTest : testing::Test {
  // Declared before engine, whose callback fills it. The members after engine also need this
  // order: audio refers into it, and makeTone uses both.
  std::vector<float> mix;
  TestEngine engine{{.audioOutput = {.onMix = [this](std::span<const float> stereo) {
                       for (size_t i = 0; i < stereo.size(); i += 2) mix.push_back(stereo[i]);
                     }}}};
  Audio& audio = engine.audio;
  ClipPtr tone = makeTone();
  std::vector<std::pair<Millis, bool>> completions;

  ClipPtr makeTone() {
    std::vector<float> samples;
    // One wave takes 100 samples, so a second holds 441 whole waves and a loop joins without a
    // jump. The remainder keeps the angle small and the sine exact.
    for (int i = 0; i < RATE; ++i) samples.push_back(0.5F * std::sin(2 * pi * static_cast<float>(i % 100) / 100));
    WavWriter(engine.files.document("tone"), RATE, 1).write(samples);
    return audio.loadRecording("tone");
  }

  std::optional<int> play(std::optional<int> channel, int loops = 0) {
    return audio.play(engine, tone,
                      {channel, loops, [this](bool completed) { completions.emplace_back(engine.now(), completed); }});
  }

  // The engine must already have been advanced past from + length, as the slice is not checked
  // against the end of the mix.
  std::span<const float> heard(Millis from, Millis length) const {
    return std::span(mix).subspan(static_cast<size_t>(from * RATE / SECOND),
                                  static_cast<size_t>(length * RATE / SECOND));
  }
  // As a share of the tone's own.
  float loudness(Millis at) const { return std::ranges::max(heard(at, 10)) / 0.5F; }
  int frequency(Millis at) const {
    const auto samples = heard(at, 200);
    int rises = 0;
    // Counts where the wave climbs through 0.1. Over 200 ms, five such stretches make a second, so
    // results move in steps of 5.
    for (size_t i = 1; i < samples.size(); ++i) rises += samples[i - 1] < 0.1F && samples[i] >= 0.1F;
    return rises * 5;
  }
};

TEST_F(AudioTest, ChannelsAreHandedOutAboveTheReservedOnesUntilNoneIsFree) {
  audio.reserveChannels(6);
  for (int channel = 7; channel <= Audio::CHANNELS; ++channel) ASSERT_EQ(play({}), channel);
  EXPECT_FALSE(play({}));
  // Reserved channels are left out of automatic choice, but can still be found and played by
  // number.
  EXPECT_EQ(audio.findFreeChannel(6), 6);
  EXPECT_EQ(play(6), 6);
  EXPECT_FALSE(play(6) || play(33) || audio.findFreeChannel(6));
}

TEST_F(AudioTest, ChannelsMixAtTheirVolumesAndLoopWithoutAGap) {
  audio.setVolume(1, 0.25F);
  audio.setVolume(2, 0.5F);
  play(1, 1);
  play(2);
  engine.advance(2500);
  // Both channels start together and in phase, so their volumes add up: 0.25 + 0.5.
  EXPECT_NEAR(loudness(500), 0.75, 0.02);
  for (Millis at = 1020; at < 1980; at += 10) ASSERT_NEAR(loudness(at), 0.25, 0.02) << at;
  EXPECT_NEAR(loudness(2100), 0, 0.01);
  // One loop means one repeat, so channel 1 lasts 2000 ms and ends after channel 2.
  EXPECT_THAT(completions, ElementsAre(Pair(1000, true), Pair(2000, true)));
}

TEST_F(AudioTest, PitchChangesToneAndLength) {
  audio.setPitch(1, 2);
  play(1);
  engine.advance(1000);
  EXPECT_NEAR(frequency(100), 882, 6);
  EXPECT_NEAR(loudness(600), 0, 0.01);
  EXPECT_THAT(completions, ElementsAre(Pair(500, true)));
}

TEST_F(AudioTest, ANewFadeReplacesTheRunningOne) {
  play(1, PlayOptions::LOOP_FOREVER);
  audio.fadeOut(1, 2000);
  engine.advance(1000);
  // The first fade has reached 0.5 here. The new one climbs from there to 0.8, passing 0.65
  // halfway; the old one would have ended the clip at 2000 ms.
  audio.fade(1, 1000, 0.8F);
  engine.advance(2000);
  EXPECT_NEAR(loudness(500), 0.75, 0.04);
  EXPECT_NEAR(loudness(1500), 0.65, 0.04);
  EXPECT_NEAR(loudness(2500), 0.8, 0.02);
  EXPECT_TRUE(audio.isPlaying(1));
}

TEST_F(AudioTest, APauseHoldsTheClipAndAFadeOutEndsItAllTheSame) {
  play(1);
  play(2);
  engine.advance(400);
  audio.pause(1);
  audio.pause(2);
  audio.fadeOut(2, 250);
  engine.advance(1000);
  audio.resume(1);
  engine.advance(1000);
  EXPECT_NEAR(loudness(900), 0, 0.01);
  EXPECT_NEAR(loudness(1950), 1, 0.02);
  EXPECT_NEAR(loudness(2050), 0, 0.01);
  // Channel 2 fades from 400 to 650 ms even though paused, and counts as not completed. Channel 1
  // resumes at 1400 with 600 ms left, so it ends at 2000.
  EXPECT_THAT(completions, ElementsAre(Pair(650, false), Pair(2000, true)));
}

TEST_F(AudioTest, AChannelThatWasStoppedWhilePausedPlaysAgain) {
  play(1);
  audio.pause(1);
  audio.seek(1, 500);
  audio.stop(1);
  play(1);
  // From 700 ms on, 300 are left, so sound at 250 and silence at 350 show that neither the old
  // pause nor the seek to 500 lives on.
  audio.seek(1, 700);
  engine.advance(1000);
  EXPECT_NEAR(loudness(250), 1, 0.02);
  EXPECT_NEAR(loudness(350), 0, 0.01);
}

TEST(SilentAudio, KeepsItsTimingAndServesAppleFormatsFromTheirTwins) {
  TestEngine engine;
  const ClipPtr clip = engine.audio.loadSound("audio/sfx/m4a/clap.m4a");
  ASSERT_TRUE(clip);
  Millis endedAt = 0;
  engine.audio.play(engine, clip, {.onComplete = [&](bool) { endedAt = engine.now(); }});
  engine.advance(10 * SECOND);
  // Rules out a clip without length, for which the next check would hold as well.
  EXPECT_GT(endedAt, 200);
  EXPECT_EQ(endedAt, clip->duration);

  std::ofstream(engine.files.document("noise")) << "this is no sound";
  EXPECT_FALSE(engine.audio.loadRecording("noise"));
  EXPECT_FALSE(engine.recorder.start(engine, "take"));
}

}  // namespace
}  // namespace jolo
