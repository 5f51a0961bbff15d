/*
 * Turns float samples into a 16-bit WAV through libsndfile, over a descriptor that the writer
 * opened itself or was lent. Both constructors lead to begin once the descriptor is ready, and a
 * failure goes through fail, which clears good_ so that later writes do nothing. close finishes
 * the header, syncs the file and drops file_, whose absence then marks the writer as closed.
 */
#include "engine/audio/wav_writer.h"

#include <fcntl.h>
#include <sndfile.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace jolo {
namespace {

constexpr mode_t OWNER_ONLY = S_IRUSR | S_IWUSR;

std::string systemError() {
  return std::strerror(errno);
}

}  // namespace

struct WavWriter::File {
  int descriptor = -1;
  bool owned = true;
  SNDFILE* sound = nullptr;
};

WavWriter::WavWriter(const std::filesystem::path& path, int sampleRate, int channels)
    : file_(std::make_unique<File>()) {
  file_->descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, OWNER_ONLY);
  if (file_->descriptor < 0) {
    fail(systemError());
    return;
  }
  begin(sampleRate, channels);
}

WavWriter::WavWriter(int descriptor, int sampleRate, int channels)
    : file_(std::make_unique<File>(File{.descriptor = descriptor, .owned = false})) {
  // A lent file may hold older, longer content, so it is cut to nothing and written from its
  // start.
  if (descriptor < 0 || ftruncate(descriptor, 0) != 0 || lseek(descriptor, 0, SEEK_SET) != 0) {
    fail(descriptor < 0 ? std::strerror(EBADF) : systemError());
    return;
  }
  if (fchmod(descriptor, OWNER_ONLY) != 0) modeRefused_ = systemError();
  begin(sampleRate, channels);
}

void WavWriter::begin(int sampleRate, int channels) {
  SF_INFO format{.samplerate = sampleRate, .channels = channels, .format = SF_FORMAT_WAV | SF_FORMAT_PCM_16};
  // SF_FALSE keeps sf_close from closing the descriptor, which close still needs for its fsync.
  file_->sound = sf_open_fd(file_->descriptor, SFM_WRITE, &format, SF_FALSE);
  good_ = file_->sound != nullptr;
  if (!good_) fail(sf_strerror(nullptr));
  // Without clipping, a sample beyond full scale could wrap round to the opposite sign in 16 bits.
  if (good_) sf_command(file_->sound, SFC_SET_CLIPPING, nullptr, SF_TRUE);
}

WavWriter::~WavWriter() {
  close();
}

void WavWriter::write(std::span<const float> interleaved) {
  if (!good_ || !file_) return;
  const auto wanted = std::ssize(interleaved);
  if (sf_write_float(file_->sound, interleaved.data(), wanted) != wanted) fail(sf_strerror(file_->sound));
}

void WavWriter::fail(std::string why) {
  // The first reason stays, as later failures often follow from it.
  if (error_.empty()) error_ = std::move(why);
  good_ = false;
}

// The sound library completes the header at its close and keeps to itself whether that was written, so it is written
// once before. A share may report a write only at the sync, or at the close.
bool WavWriter::close() {
  // A second call, such as the destructor's after an explicit close, gives the first one's result
  // again.
  if (!file_) return good_;
  if (good_) {
    sf_command(file_->sound, SFC_UPDATE_HEADER_NOW, nullptr, 0);
    if (sf_error(file_->sound) != SF_ERR_NO_ERROR) fail(sf_strerror(file_->sound));
  }
  const int closed = file_->sound ? sf_close(file_->sound) : SF_ERR_NO_ERROR;
  if (closed != SF_ERR_NO_ERROR) fail(sf_error_number(closed));
  if (good_ && fsync(file_->descriptor) != 0) fail(systemError());
  if (file_->owned && file_->descriptor >= 0 && ::close(file_->descriptor) != 0) fail(systemError());
  file_.reset();
  return good_;
}

}  // namespace jolo
