// Records the microphone into WAV files in the documents directory, one take at a time.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/microphone.h"
#include "engine/device/files.h"
#include "engine/time/timers.h"

namespace jolo {

class FileLock;

// The microphone is open only during a take. A take that fails costs a console line and leaves the old file alone; one
// that a kill cut off is removed at the next start.
class Recorder {
 public:
  Recorder(const Timers& timers, Files& files, Journal& journal, std::unique_ptr<Microphone> microphone);
  ~Recorder() { discard(); }

  // False without a working microphone. A running take is discarded first, and so is one whose owner goes.
  bool start(const Owner& owner, std::string document);
  // Ends the take and puts its file, readable by its owner only where the file system keeps modes, in place of the old
  // one. False when none was saved.
  bool stop();
  void discard();
  bool isRecording() const { return recording_; }

  // The engine's side.
  void update();

 private:
  // Deletes what takes that never ended, cut off by a kill or a power cut, left of their files.
  void removeLeftovers();
  bool replaceFile(const std::filesystem::path& path, std::span<const float> samples);
  bool writeTake(const FileLock& lock, const std::filesystem::path& partial, std::span<const float> samples);
  bool giveName(const std::filesystem::path& partial, const std::filesystem::path& path);
  // Says on the console why a take cannot be written under the lock, if it cannot.
  bool canWrite(const FileLock& lock, const std::filesystem::path& partial);
  // Once a run: without locks, a take that another copy is writing looks like one that a kill cut off.
  void sayIfUnlocked(const FileLock& lock);
  void sayIfModeRefused(const std::string& why);

  const Timers& timers_;
  Files& files_;
  Journal& journal_;
  std::unique_ptr<Microphone> microphone_;
  bool recording_ = false;
  Lifeline owner_;
  std::string document_;
  std::vector<float> samples_;
  bool saidUnlocked_ = false;
  bool saidModeRefused_ = false;
};

}  // namespace jolo
