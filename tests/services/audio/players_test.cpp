// The three players on the real engine, with clips of silence made as each test needs them.
#include <gmock/gmock.h>

#include "engine/audio/wav_writer.h"
#include "services/audio/microphone_probe.h"
#include "services/audio/music.h"
#include "services/audio/sfx.h"
#include "services/audio/sounds.h"
#include "services/test_shell.h"

namespace jolo {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

// The order of the bases matters: the folder must exist before the shell is given its path, and it
// is removed only after the shell is gone.
struct Players : testing::Test, TempDir, TestShell {
  Players() : TestShell(JOLO_ENGLISH, {.resources = path()}) {}

  // Writes WAV data whatever the name ends in, so a file called .mp3 holds WAV too. Ten seconds
  // make 80000 samples of silence.
  void record(const std::string& file, int seconds = 10) {
    constexpr int RATE = 8000;
    fs::create_directories((path() / file).parent_path());
    WavWriter(path() / file, RATE, 1).write(std::vector<float>(static_cast<size_t>(seconds * RATE)));
  }

  // "bump@7 " for each clip that has started since the last call.
  std::string heard() {
    std::string clips;
    // Empties the whole journal, so entries of other types are dropped as well and can't be looked
    // up afterwards.
    for (const JournalEntry& entry : std::exchange(engine.entries, {})) {
      if (entry.type != JournalEntry::Type::Sound) continue;
      clips += fs::path(entry.name).stem().string() + '@' + std::to_string(entry.channel) + ' ';
    }
    return clips;
  }

  Audio& audio = engine.audio;
  // Declared after the audio that it refers to, as members are built in this order.
  Channels channels{audio};
};

struct SfxTest : Players {
  Sfx sfx{audio, channels, engine.random, system};
};

TEST_F(SfxTest, ClicksTakeTurnsOnTheConstantChannels) {
  for (const char* n : {"1", "2", "3", "4"}) record(std::string("audio/sfx/mp3/clickord") + n + ".mp3", 1);
  // The fifth click shows both cycles starting over: clip 1 after clip 4, and channels 2 and 3 in
  // alternation.
  for (int click = 0; click < 5; ++click) {
    sfx.playClick();
    engine.advance(SECOND);
  }
  EXPECT_EQ(heard(), "clickord1@2 clickord2@3 clickord3@2 clickord4@3 clickord1@2 ");
  EXPECT_FLOAT_EQ(audio.volume(2), 0.25F);
}

TEST_F(SfxTest, EveryPressIsHeardHoweverQuickAndWhateverPlaysOnTheConstantChannels) {
  for (const char* n : {"1", "2", "3", "4"}) record(std::string("audio/sfx/mp3/clickord") + n + ".mp3", 1);
  record("audio/sfx/mp3/hot5.mp3", 3);
  // Takes channel 2 for three seconds. The clicks come every 100 ms and last a second, so from the
  // second click on both channels are busy and each click has to cut something off.
  sfx.play("hot5", {.channel = channels.getConstantChannel()});
  for (int click = 0; click < 5; ++click) {
    engine.advance(100);
    sfx.playClick();
  }
  EXPECT_EQ(heard(), "hot5@2 clickord1@3 clickord2@2 clickord3@3 clickord4@2 clickord1@3 ");
}

TEST_F(SfxTest, PicksVariantsAndStopsOnlyThePool) {
  for (const char* n : {"01", "02"}) record(std::string("audio/sfx/mp3/bling_") + n + ".mp3");
  // The digits after the # give the highest variant, here 01 or 02, which is why the pattern below
  // accepts either. The requested 0.4 reaches the channel as 0.2.
  EXPECT_EQ(sfx.play("bling_#02", 0.4F), 7);
  EXPECT_FLOAT_EQ(audio.volume(7), 0.2F);
  for (const int channel : {5, 6}) sfx.play("bling_#01", {.channel = channel, .format = "wav"});
  // A clip that isn't there still yields a channel number, but no sound enters the journal.
  EXPECT_EQ(sfx.play("missing_#"), 8);
  EXPECT_THAT(heard(), testing::MatchesRegex("bling_0[12]@7 bling_01@5 bling_01@6 "));

  sfx.stop();
  // Channel 5 lies outside the pool and plays on, while 6 and 7 belong to it and are stopped.
  EXPECT_TRUE(audio.isPlaying(5));
  EXPECT_FALSE(audio.isPlaying(6) || audio.isPlaying(7));
}

TEST_F(SfxTest, TheProbeFindsAMicrophoneOnlyWhereThereIsOne) {
  EXPECT_FALSE(deviceHasMicrophone(engine.recorder));
  record("voice.wav");
  TestEngine withMicrophone({.microphone = makeLoopMicrophone(path() / "voice.wav")});
  EXPECT_TRUE(deviceHasMicrophone(withMicrophone.recorder));
  // The probe has to end its own trial recording, or the recorder would stay busy for whoever
  // needs it next. The trial's document is left behind.
  EXPECT_FALSE(withMicrophone.recorder.isRecording());
  EXPECT_TRUE(withMicrophone.files.hasDocument("test_for_mic"));
}

struct MusicTest : Players {
  MusicTest() {
    record("audio/music/mp3/one.mp3");
    record("audio/music/wav/two.wav");
  }

  // Called again within a test, it stands for the next run of the app: a new player on the same
  // database.
  Music start() { return {audio, engine.timers, db, system, switches}; }
  float volume() const { return audio.volume(MUSIC_CHANNEL); }

  Music music = start();
  // Starts at once and at full volume, and with no loops it reaches an end that can be reported.
  const MusicOptions song{.volume = 1, .time = 1, .loops = 0, .immediately = true, .force = true};
};

TEST_F(MusicTest, FadesFromTrackToTrack) {
  music.play("one");
  engine.advance(1999);
  EXPECT_EQ(heard(), "");
  engine.advance(1001);
  EXPECT_EQ(heard(), "one@1 ");
  // One second into the fade the volume is half of the default 0.6.
  EXPECT_NEAR(volume(), 0.3, 0.02);

  music.play("one");
  engine.advance(SECOND);
  // Replaces the request for "one" that was made a second before, so only "two" may start.
  music.play("two", 0.3F);
  engine.advance(30 * SECOND);
  EXPECT_EQ(heard(), "two@1 ") << "the later request starts, and only once";
  // The clip lasts 10 seconds and 30 have passed, so the music must be repeating it.
  EXPECT_TRUE(audio.isPlaying(MUSIC_CHANNEL));
  EXPECT_FLOAT_EQ(volume(), 0.3F);
}

TEST_F(MusicTest, StopEndsATrackAndCallsOffTheNext) {
  music.play("one", song);
  engine.advance(SECOND);
  music.play("two");
  music.stop();
  // Just long enough for the fade of a stop to finish. "two" was requested before the stop and
  // must not start in the five seconds that follow.
  engine.advance(252);
  EXPECT_FALSE(audio.isPlaying(MUSIC_CHANNEL));
  engine.advance(5 * SECOND);
  EXPECT_EQ(heard(), "one@1 ");

  music.stop();
  music.play("two", song);
  engine.advance(SECOND);
  EXPECT_TRUE(audio.isPlaying(MUSIC_CHANNEL)) << "a track begun during the fade is not stopped";
}

TEST_F(MusicTest, AStoppedTrackEndsEvenIfTheAppIsSuspendedDuringItsFade) {
  music.play("one");
  engine.advance(5 * SECOND);
  music.stop();
  engine.advance(100);
  music.pause();
  music.resume();
  // Together with the 100 ms before the pause this is longer than the fade. If pausing lost the
  // fade, the track would play on after the resume.
  engine.advance(200);
  EXPECT_FALSE(audio.isPlaying(MUSIC_CHANNEL));
}

TEST_F(MusicTest, MuteSurvivesARestartAndNonsenseVolumeDoesNot) {
  music.mute();
  // Out of range on purpose: the next run replaces the 7 with the default 0.6, but keeps the mute.
  db.setOption(option::MUSIC_VOLUME, 7);
  Music nextRun = start();
  EXPECT_EQ(db.getOption(option::MUSIC_VOLUME), "0.6");
  nextRun.play("one", 0.1F);
  engine.advance(5 * SECOND);
  EXPECT_EQ(heard(), "");

  // The request made while muted is remembered and starts now, at the saved 0.6 and not at the 0.1
  // that it asked for.
  nextRun.unmute();
  engine.advance(5 * SECOND);
  EXPECT_EQ(heard(), "one@1 ");
  EXPECT_FLOAT_EQ(volume(), 0.6F);
}

TEST_F(MusicTest, ASongIgnoresTheMuteAndTheSavedVolume) {
  db.setOption(option::MUSIC_VOLUME, 0.0);
  music.mute();
  std::vector<bool> endings;
  music.play(engine, "one", song, [&](bool completed) { endings.push_back(completed); });
  engine.advance(SECOND);
  music.pause();
  music.resume();
  // Pausing and resuming must bring back the song's own volume and not the saved 0.
  EXPECT_FLOAT_EQ(volume(), 1);
  // Leaves one second of the ten, so the song ends within the next two and reports its completion
  // exactly once.
  music.seek(9);
  engine.advance(2 * SECOND);
  EXPECT_THAT(endings, ElementsAre(true));
}

TEST_F(MusicTest, AMutedSongRunsOnUnheardAndIsHeardAgainWhereItIs) {
  std::vector<bool> endings;
  music.play(engine, "one", song, [&](bool completed) { endings.push_back(completed); });
  engine.advance(2 * SECOND);
  music.mute();
  engine.advance(2 * SECOND);
  EXPECT_TRUE(audio.isPlaying(MUSIC_CHANNEL));
  EXPECT_EQ(volume(), 0);
  music.pause();
  music.unmute();
  EXPECT_TRUE(audio.isPaused(MUSIC_CHANNEL)) << "it waits for the resume";
  music.resume();
  EXPECT_EQ(volume(), 1);
  // Two seconds heard and two muted: the song kept its pace in silence. Six seconds remain, so the
  // seven below reach the end.
  EXPECT_EQ(audio.position(MUSIC_CHANNEL), 4 * SECOND);
  engine.advance(7 * SECOND);
  EXPECT_THAT(endings, ElementsAre(true));
  EXPECT_EQ(heard(), "one@1 ");
}

TEST_F(MusicTest, NothingIsHeardWhileAHolderKeepsTheMusicOff) {
  music.play("one");
  engine.advance(5 * SECOND);
  {
    // The music is held off for as long as this object lives, that is until the closing brace.
    const Scope studio;
    music.holdOff(studio);
    EXPECT_FALSE(music.isAudible());
    music.mute();
    music.unmute();
    // Neither the unmuting nor a new request may break the silence. This one isn't heard later
    // either: the final list has "two" once, from the request after the block.
    music.play("two");
    engine.advance(5 * SECOND);
    EXPECT_FALSE(audio.isPlaying(MUSIC_CHANNEL));
  }
  EXPECT_TRUE(music.isAudible());
  music.play("two");
  engine.advance(5 * SECOND);
  EXPECT_EQ(heard(), "one@1 two@1 ");
}

struct SoundsTest : Players {
  void recordVoice(const std::string& clip) { record("audio/english/voice/mp3/" + clip + ".mp3"); }

  Vocabulary vocabulary{Language::English};
  Translation texts = translation();
  std::vector<std::string> subtitles;
  // The callback collects the texts shown in place of missing clips. It writes to subtitles, which
  // is therefore declared first.
  Sounds sounds{engine, channels, system, product, vocabulary, texts, [this](const std::string& text, Millis) {
                  subtitles.push_back(text);
                }};
};

TEST_F(SoundsTest, TheGateDropsOnlyWhatIsNotImportant) {
  recordVoice("alphabet/a");
  EXPECT_EQ(sounds.playLetter("a"), 6);
  EXPECT_FLOAT_EQ(audio.volume(6), 0.8F);
  engine.advance(50);
  EXPECT_EQ(sounds.playLetter("a"), std::nullopt);
  EXPECT_EQ(sounds.toggleGender(), Gender::Female) << "the dropped letter passed the turn too";
  // An important clip passes the closed gate and doesn't extend the wait: 51 ms later, 101 after
  // the first letter, the gate is open again.
  EXPECT_EQ(sounds.playLetter("a", {.important = true}), 7);
  engine.advance(51);
  EXPECT_EQ(sounds.playLetter("a"), 8) << "the first request's timer opens the gate";
}

TEST_F(SoundsTest, TitlesRotateAndNoneIsDropped) {
  for (const char* reader : {"m", "kep", "f"}) recordVoice(std::string("shared/titles/") + reader + "_animals");
  sounds.playLessonTitle("animals");
  sounds.playLessonTitle("animals");
  // Frees the first channel, so the third title finds it idle. The next test covers the case where
  // both are still busy.
  audio.stop(2);
  sounds.playLessonTitle("animals");
  EXPECT_EQ(heard(), "m_animals@2 kep_animals@3 f_animals@2 ");
}

TEST_F(SoundsTest, ATitleTappedAgainStartsOver) {
  for (const char* reader : {"m", "kep", "f"}) recordVoice(std::string("shared/titles/") + reader + "_animals");
  // The clips last 10 seconds and the taps are 300 ms apart, so each title comes while the one
  // before is still playing.
  for (int tap = 0; tap < 5; ++tap) {
    sounds.playLessonTitle("animals");
    engine.advance(300);
  }
  EXPECT_EQ(heard(), "m_animals@2 kep_animals@3 f_animals@2 m_animals@3 kep_animals@2 ");
  EXPECT_TRUE(audio.isPlaying(2));
  EXPECT_FALSE(audio.isPlaying(3)) << "the title before is cut short";
}

TEST_F(SoundsTest, RecordingsThatShareAKeyStayApart) {
  recordVoice("081_03a_m_n_orange");
  recordVoice("fruits/m/singular/m_n_orange");
  const VoiceOptions plainly{.gender = Gender::Male, .tone = Tone::Normal, .important = true};
  // Both file names end in m_n_orange. If the two were stored under that key alone, the fruit
  // would be answered with the recording of the colour.
  sounds.playColorVocab("orange", plainly);
  sounds.playFruit("orange", plainly);
  EXPECT_EQ(heard(), "081_03a_m_n_orange@6 m_n_orange@7 ");
}

TEST_F(SoundsTest, ClipsComeFromTheRootFolderInTheDevicesFormat) {
  EXPECT_EQ(sounds.rootFolder(), "audio/english/voice/mp3/");
  EXPECT_EQ(sounds.extension(), ".mp3");
  record("audio/studio/mp3/alphabet/a.mp3");
  // The format's folder is added to whatever root is given, so callers pass the path without
  // "mp3/".
  sounds.setRootFolder("audio/studio/");
  EXPECT_EQ(sounds.rootFolder(), "audio/studio/mp3/");
  EXPECT_EQ(sounds.playLetter("a"), 6);
  EXPECT_EQ(heard(), "a@6 ");
}

TEST_F(SoundsTest, AMissingClipShowsItsKeyAndIsTriedAgain) {
  const auto sayBear = [&] { return sounds.playAnimalVocab("bear", {.important = true}); };
  EXPECT_EQ(sayBear(), 6);
  recordVoice("animals/m_n_bear");
  sayBear();
  // The third request is still heard although its file is gone, as the clip was kept from the
  // second. Only after the unload does the fourth look for the file again and fail, which gives
  // the second subtitle.
  fs::remove_all(path() / "audio");
  sayBear();
  sounds.unload();
  sayBear();
  EXPECT_EQ(heard(), "m_n_bear@6 m_n_bear@7 ");
  EXPECT_THAT(subtitles, ElementsAre("bear_m_n", "bear_m_n"));
}

}  // namespace
}  // namespace jolo
