#include "engine/audio/wav_writer.h"

#include <fcntl.h>
#include <sndfile.h>
#include <sys/stat.h>
#include <unistd.h>

namespace jolo {

struct WavWriter::File {
  int descriptor = -1;
  bool owned = true;
  SNDFILE* sound = nullptr;
};

WavWriter::WavWriter(const std::filesystem::path& path, int sampleRate, int channels)
    : file_(std::make_unique<File>()) {
  file_->descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
  begin(sampleRate, channels);
}

WavWriter::WavWriter(int descriptor, int sampleRate, int channels)
    : file_(std::make_unique<File>(File{.descriptor = descriptor, .owned = false})) {
  if (descriptor < 0 || ftruncate(descriptor, 0) != 0 || lseek(descriptor, 0, SEEK_SET) != 0 ||
      fchmod(descriptor, S_IRUSR | S_IWUSR) != 0) {
    return;
  }
  begin(sampleRate, channels);
}

void WavWriter::begin(int sampleRate, int channels) {
  if (file_->descriptor < 0) return;
  SF_INFO format{.samplerate = sampleRate, .channels = channels, .format = SF_FORMAT_WAV | SF_FORMAT_PCM_16};
  file_->sound = sf_open_fd(file_->descriptor, SFM_WRITE, &format, SF_FALSE);
  good_ = file_->sound != nullptr;
  if (good_) sf_command(file_->sound, SFC_SET_CLIPPING, nullptr, SF_TRUE);
}

WavWriter::~WavWriter() {
  close();
}

void WavWriter::write(std::span<const float> interleaved) {
  good_ = good_ && file_ &&
          sf_write_float(file_->sound, interleaved.data(), std::ssize(interleaved)) == std::ssize(interleaved);
}

bool WavWriter::close() {
  if (!file_) return good_;
  if (file_->sound && sf_close(file_->sound) != 0) good_ = false;
  if (file_->owned && file_->descriptor >= 0 && ::close(file_->descriptor) != 0) good_ = false;
  file_.reset();
  return good_;
}

}  // namespace jolo
