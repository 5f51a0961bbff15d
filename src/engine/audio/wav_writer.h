// Writes 16-bit WAV files that only their owner can read.
#pragma once

#include <filesystem>
#include <memory>
#include <span>

namespace jolo {

class WavWriter {
 public:
  WavWriter(const std::filesystem::path& path, int sampleRate, int channels);
  // Writes the file anew through a descriptor that stays its caller's, open after `close`.
  WavWriter(int descriptor, int sampleRate, int channels);
  ~WavWriter();

  void write(std::span<const float> interleaved);
  // Whether everything so far has been written.
  bool good() const { return good_; }
  // Completes the file, and says whether all of it reached the disk.
  bool close();

 private:
  struct File;
  void begin(int sampleRate, int channels);

  std::unique_ptr<File> file_;
  bool good_ = false;
};

}  // namespace jolo
