// Writes 16-bit WAV files that only their owner can read.
#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <string>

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
  // Completes the file and has it on the disk, and says whether all of it reached the disk.
  bool close();
  // Why the file is not good, in the system's words.
  const std::string& error() const { return error_; }
  // Why the file system did not make the file readable by its owner only, or nothing where it did. Some cannot keep a
  // file's mode at all (FAT, some SMB shares), and the file is written all the same.
  const std::string& modeRefused() const { return modeRefused_; }

 private:
  struct File;
  void begin(int sampleRate, int channels);
  void fail(std::string why);

  std::unique_ptr<File> file_;
  bool good_ = false;
  std::string error_;
  std::string modeRefused_;
};

}  // namespace jolo
