#include "engine/audio/recorder.h"

#include "base/console.h"
#include "engine/audio/wav_writer.h"
#include "engine/device/file_lock.h"

namespace jolo {
namespace {

namespace fs = std::filesystem;

// A take being written. One that a kill cut off is left behind with this ending.
constexpr std::string_view PARTIAL = ".part";

}  // namespace

// Writes beside the file and renames, so that the old one stands until the new one is complete. The partial file is
// locked until it has its new name, so that another copy of the app that starts meanwhile leaves it be: on a share,
// closing any descriptor of it would let go of the lock, so it is written through the lock's own.
bool Recorder::replaceFile(const fs::path& path, std::span<const float> samples) {
  if (path.empty()) return false;  // there is nowhere to keep it
  const fs::path partial = path.string() + std::string(PARTIAL);
  const FileLock writing = FileLock::tryTake(partial, true);
  if (!canWrite(writing, partial)) return false;
  if (writeTake(writing, partial, samples) && giveName(partial, path)) return true;
  std::error_code ignored;
  fs::remove(partial, ignored);
  return false;
}

// The take is on the disk before it takes its name, as the database is: a share may report a write only at the sync,
// and a take that never reached the disk would put a cut one in place of the child's earlier take of the word.
bool Recorder::writeTake(const FileLock& lock, const fs::path& partial, std::span<const float> samples) {
  WavWriter writer(lock.descriptor(), Microphone::SAMPLE_RATE, 1);
  writer.write(samples);
  const bool written = writer.close();
  sayIfModeRefused(writer.modeRefused());
  if (!written) trace("{} did not reach the disk: {}", partial.filename().string(), writer.error());
  return written;
}

bool Recorder::giveName(const fs::path& partial, const fs::path& path) {
  std::error_code error;
  fs::rename(partial, path, error);
  if (error) {
    trace("{} cannot take its name: {}", partial.filename().string(), error.message());
    return false;
  }
  if (!syncToDisk(path.parent_path()))
    trace("the documents folder cannot be synced after {} took its name", path.filename().string());
  return true;
}

bool Recorder::canWrite(const FileLock& lock, const fs::path& partial) {
  const std::string name = partial.filename().string();
  switch (lock.state()) {
    case FileLock::State::Held: return true;
    case FileLock::State::Unlockable: sayIfUnlocked(lock); return true;
    case FileLock::State::HeldElsewhere: trace("another copy of the app is writing {}", name); return false;
    case FileLock::State::NotAFile: trace("something that is not a file has the name {}", name); return false;
    case FileLock::State::Refused:
    case FileLock::State::Failing:
      trace("{} cannot be written in the documents folder: {}", name, lock.error());
      return false;
  }
  return false;
}

// Once a run: such a file system keeps every file as its owner made it, whatever the app asks.
void Recorder::sayIfModeRefused(const std::string& why) {
  if (why.empty() || std::exchange(saidModeRefused_, true)) return;
  trace("the documents folder cannot make a take readable by its owner only ({}), so takes are kept as it makes them",
        why);
}

void Recorder::sayIfUnlocked(const FileLock& lock) {
  if (lock.state() != FileLock::State::Unlockable || std::exchange(saidUnlocked_, true)) return;
  trace("the documents folder cannot lock files, so takes are written as if no other copy of the app ran");
}

Recorder::Recorder(const Timers& timers, Files& files, Journal& journal, std::unique_ptr<Microphone> microphone)
    : timers_(timers), files_(files), journal_(journal), microphone_(std::move(microphone)) {
  // A take is written only while the app runs, so at its start whatever is left of one is a take cut off. Left
  // there, it would keep part of a child's voice for as long as the studio is not opened.
  removeLeftovers();
}

bool Recorder::start(const Owner& owner, std::string document) {
  discard();
  if (!microphone_ || !microphone_->open(timers_.now())) {
    trace("no microphone: {} is not recorded", document);
    return false;
  }
  recording_ = true;
  owner_ = owner.lifeline();
  document_ = std::move(document);
  journal_.write({.type = JournalEntry::Type::Record, .name = document_});
  return true;
}

bool Recorder::stop() {
  update();
  if (!recording_) return false;
  const std::vector<float> samples = std::move(samples_);
  discard();

  const bool saved = replaceFile(files_.document(document_), samples);
  if (!saved) trace("could not write the recording {}", document_);
  return saved;
}

// What is not a regular file is no take, and is left alone, and so is what another copy of the app is writing.
void Recorder::removeLeftovers() {
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(files_.document(""), error)) {
    if (!entry.path().string().ends_with(PARTIAL)) continue;
    const FileLock leftOver = FileLock::tryTake(entry.path());
    sayIfUnlocked(leftOver);
    const FileLock::State state = leftOver.state();
    if (state == FileLock::State::HeldElsewhere || state == FileLock::State::NotAFile ||
        state == FileLock::State::Failing)
      continue;
    if (fs::remove(entry.path(), error))
      trace("removed {}, a recording that was cut off", entry.path().filename().string());
  }
}

void Recorder::discard() {
  if (std::exchange(recording_, false)) microphone_->close();
  samples_ = {};
}

void Recorder::update() {
  if (!recording_) return;
  if (!owner_.alive()) {
    discard();
  } else if (!microphone_->read(timers_.now(), samples_)) {
    trace("the microphone failed: {} is not recorded", document_);
    discard();
  }
}

}  // namespace jolo
