// Decodes a texture on a thread of its own, a little ahead of whoever uploads it, into premultiplied strips.
// Private to the engine.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/display/surface.h"

namespace jolo {

// Some rows of a picture, worked on where they lie.
struct Strip {
  std::uint8_t* first;
  int pitch;
  SDL_Rect place;  // in the picture

  std::uint8_t* at(int x, int y) const {
    return first + std::ptrdiff_t{y} * pitch + std::ptrdiff_t{x} * Bitmap::BYTES_PER_PIXEL;
  }
};

class StripDecoder {
 public:
  // Only the rows down to the texture's ink are read. The texture must outlive the decoder.
  StripDecoder(const Texture& texture, int halvings);

  // Of all the strips together, after halving.
  Vector size() const;
  // The share of the picture's height that they make up.
  float keptHeight() const { return static_cast<float>(height_) / texture_.pixelSize.y; }

  // From the top; each lasts until the next call. None after the last, or once the picture turns out to be damaged.
  std::optional<Strip> next();
  // The same, waiting no later than `until`: none if the next strip is not decoded by then.
  std::optional<Strip> nextBy(std::chrono::steady_clock::time_point until);
  // Whether every strip has been taken, or the picture turned out to be damaged.
  bool isDone();
  // After the last strip: where the picture is not clear, in shares of it. None for a damaged picture.
  std::optional<Rect> ink() const;

 private:
  void decode(const std::stop_token& stop);
  Strip take();
  Strip slot(int index);

  const Texture& texture_;
  const int halvings_;
  const int width_;
  const int height_;
  const int stripCount_;
  const int slots_;
  const std::unique_ptr<std::uint8_t[]> ring_;
  SDL_Rect ink_{};

  std::mutex mutex_;
  std::condition_variable_any changed_;
  int decoded_ = 0;
  int taken_ = 0;
  bool finished_ = false;
  std::jthread worker_;
};

}  // namespace jolo
