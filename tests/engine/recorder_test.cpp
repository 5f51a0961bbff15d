/*
 * Records takes through the engine's Recorder and checks the file, the microphone and the console.
 * The fixture feeds the recorder a generated tone, so a take can be recognised by its pitch and
 * length after a later one fails or succeeds. The last test records from a real sound server in a
 * process of its own, where engine clock and wall clock have to advance together.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <csignal>
#include <iostream>
#include <thread>

#include "engine/audio/wav_writer.h"
#include "support/damage.h"
#include "support/process.h"
#include "support/test_engine.h"
#include "support/tones.h"

namespace jolo {
namespace {

namespace fs = std::filesystem;

Millis lengthOf(Engine& engine, const std::string& document) {
  const ClipPtr clip = engine.audio.loadRecording(document);
  return clip ? clip->duration : 0;
}

class RecorderTest : public testing::Test {
 protected:
  // The tone is set before the start, so the whole take has one pitch. A failed ASSERT leaves only
  // this helper, and the test goes on.
  void record(double hertz, Millis time) {
    hum.hertz = hertz;
    ASSERT_TRUE(recorder.start(engine, "take"));
    engine.advance(time);
  }

  bool holds(double hertz, Millis length) {
    return std::abs(lengthOf(engine, "take") - length) < 1 && toneShare(samplesOf(file, length), hertz) > 0.99;
  }

  // Declared before the engine, whose microphone works on it, so that it is destroyed after the
  // engine.
  Hum hum;
  TestEngine engine{{.microphone = std::make_unique<ToneMicrophone>(hum)}};
  Recorder& recorder = engine.recorder;
  const fs::path file = engine.files.document("take");
};

TEST_F(RecorderTest, ATakeIsPrivateAndReplacesTheOldOneOnlyWhenItEnds) {
  record(440, 500);
  EXPECT_TRUE(recorder.stop());
  EXPECT_FALSE(hum.overheard);
  EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);

  record(660, 250);
  // The new take is still running and the old file must be untouched; the 660 Hz one replaces it
  // at the stop.
  EXPECT_TRUE(holds(440, 500));
  EXPECT_TRUE(recorder.stop());
  EXPECT_TRUE(holds(660, 250));
  // Only the take itself remains in the folder, with no part or lock file beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), {}), 1);
}

TEST_F(RecorderTest, AFailureCostsOnlyItsOwnTake) {
  record(440, 500);
  recorder.stop();

  record(660, 100);
  hum.broken = true;
  engine.advance(100);
  EXPECT_FALSE(hum.overheard);
  EXPECT_FALSE(recorder.stop());
  EXPECT_FALSE(recorder.start(engine, "take"));
  EXPECT_TRUE(holds(440, 500));

  hum.broken = false;
  record(660, 100);
  {
    // The disk is full only inside this block, so this stop fails while the 880 Hz take below can
    // succeed.
    const FullDisk full;
    EXPECT_FALSE(recorder.stop());
  }
  EXPECT_TRUE(holds(440, 500));
  EXPECT_FALSE(fs::exists(file.string() + ".part"));

  record(880, 100);
  EXPECT_TRUE(recorder.stop());
  EXPECT_TRUE(holds(880, 100));
}

// In a folder that cannot be written at all, the take is not kept, and the console says so rather than that the folder
// cannot lock files.
TEST_F(RecorderTest, ATakeInAFolderThatCannotBeWrittenSaysWhy) {
  record(440, 100);
  ASSERT_TRUE(recorder.stop());
  const std::optional<bool> saysWhy = holdsWhereReadOnly(file.parent_path(), [&] {
    testing::internal::CaptureStderr();
    // The engine advances only after a good start, and the comma makes the result that of the
    // stop.
    const bool saved = recorder.start(engine, "take") && (engine.advance(100), recorder.stop());
    const std::string console = testing::internal::GetCapturedStderr();
    return !saved &&
           console.find("take.part cannot be written in the documents folder: Read-only file system") !=
               std::string::npos &&
           console.find("cannot lock") == std::string::npos;
  });
  if (!saysWhy) GTEST_SKIP() << "no read-only place can be made here";
  EXPECT_TRUE(*saysWhy);
  EXPECT_TRUE(holds(440, 100));
}

TEST_F(RecorderTest, TheMicrophoneClosesWithTheOwnerAndOnASuspension) {
  Scope owner;
  recorder.start(owner, "take");
  owner.cancelAll();
  engine.advance(100);
  EXPECT_FALSE(hum.overheard);
  EXPECT_FALSE(fs::exists(file));

  record(440, 100);
  engine.send(SystemEvent::Suspend);
  EXPECT_FALSE(hum.overheard);
}

TEST_F(RecorderTest, NoNameLeadsOutOfTheDocuments) {
  recorder.start(engine, "../elsewhere/take");
  engine.advance(100);
  EXPECT_TRUE(recorder.stop());
  // The path in the name is dropped, and the sound is in the document "take" itself.
  EXPECT_TRUE(holds(440, 100));
}

constexpr double ROOM_TONE = 880;
constexpr Millis PATIENCE = 20 * SECOND;

// Lets time pass by the wall clock until the condition holds.
bool runUntil(Engine& engine, const std::function<bool()>& condition, Millis limit = PATIENCE) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point end = Clock::now() + std::chrono::milliseconds(std::lround(limit));
  // The condition is tried before the clock, so one that already holds costs no time, and a slow
  // one may overrun the limit.
  while (!condition()) {
    if (Clock::now() >= end) return false;
    // Sleeping and advancing by the same frame time keeps the engine's clock from outrunning the
    // real devices.
    std::this_thread::sleep_for(std::chrono::duration<Millis, std::milli>(engine.frameTime()));
    engine.advance(engine.frameTime());
  }
  return true;
}

fs::path writeRoomTone(const fs::path& file) {
  std::vector<float> samples(static_cast<size_t>(PATIENCE / SECOND) * Microphone::SAMPLE_RATE);
  for (size_t i = 0; i < samples.size(); ++i) samples[i] = toneSample(ROOM_TONE, i);
  WavWriter(file, Microphone::SAMPLE_RATE, 1).write(samples);
  return file;
}

// In short stretches, because a busy machine may drop a block of sound and so shift the phase.
double roomToneShare(std::span<const float> samples) {
  // This is 25 ms, or 22 whole waves at 880 Hz. Samples after the last full stretch are left out,
  // and an empty take gives 0.
  constexpr size_t STRETCH = Microphone::SAMPLE_RATE / 40;
  const size_t stretches = samples.size() / STRETCH;
  double sum = 0;
  for (size_t i = 0; i < stretches; ++i) sum += toneShare(samples.subspan(i * STRETCH, STRETCH), ROOM_TONE);
  return sum / static_cast<double>(std::max<size_t>(stretches, 1));
}

// Plays a tone into a sound server of its own and records what comes out. Gives what went wrong, or "fine".
std::string recordFromASoundServer() {
  const TempDir home;
  const std::string socket = home.path() / "socket";
  // The environment must be set before the microphone is made, as the choice of server cannot be
  // changed later in this process.
  setenv("PULSE_SERVER", ("unix:" + socket).c_str(), 1);
  setenv("ALSOFT_DRIVERS", "pulse", 1);
  for (const char* place : {"HOME", "XDG_RUNTIME_DIR", "XDG_CONFIG_HOME"}) setenv(place, home.path().c_str(), 1);

  TestEngine engine({.microphone = makeSystemMicrophone()});
  Process server({"pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=60", "--disable-shm", "--log-level=error",
                  "--load=module-null-sink norewinds=1",
                  "--load=module-native-protocol-unix auth-anonymous=1 socket=" + socket});
  if (!runUntil(engine, [&] { return fs::exists(socket); })) return "no sound server";
  const Process room({"paplay", "--latency-msec=200", writeRoomTone(home.path() / "tone.wav")});

  // The first takes may come before the tone has begun.
  const auto hearsTheRoom = [&] {
    if (!engine.recorder.start(engine, "take")) return false;
    // A condition that never holds turns runUntil into a wait of one second.
    runUntil(
        engine, [] { return false; }, SECOND);
    const Millis length = engine.recorder.stop() ? lengthOf(engine, "take") : 0;
    const double share = roomToneShare(samplesOf(engine.files.document("take"), length));
    std::cerr << "recorded " << length << " ms with " << share << " of the tone\n";
    return length > 0.7 * SECOND && length < 1.5 * SECOND && share > 0.8 && share < 1.1;
  };
  // Each check of this condition records a whole take, so takes are repeated until one is good or
  // the patience runs out.
  if (!runUntil(engine, hearsTheRoom)) return "the tone was not recorded";

  const auto saved = readFile(engine.files.document("take"));
  if (!engine.recorder.start(engine, "take")) return "the microphone did not open again";
  // Ending the server is the loss: the recorder has to stop by itself, refuse a new take and leave
  // the saved bytes as they were.
  server.signal(SIGTERM);
  if (!runUntil(engine, [&] { return !engine.recorder.isRecording(); })) return "the loss went unnoticed";
  if (engine.recorder.start(engine, "take")) return "a lost microphone opened";
  return readFile(engine.files.document("take")) == saved ? "fine" : "the loss spoiled the old take";
}

// In a fresh process, because the audio library chooses its sound server once.
TEST(SystemMicrophone, RecordsFromASoundServerAndSurvivesItsLoss) {
  // This style runs the test program anew for the child instead of only forking it.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const auto report = [] {
    const std::string outcome = recordFromASoundServer();
    std::cerr << "outcome: " << outcome << '\n';  // the error stream is not buffered
    // The exit code is 0 whatever happened, so the result is carried by the text matched below.
    std::_Exit(0);
  };
  EXPECT_EXIT(report(), testing::ExitedWithCode(0), "outcome: fine");
}

}  // namespace
}  // namespace jolo
