/*
 * A worker thread decodes a picture from the top, strip by strip, into a ring of slots,
 * premultiplies each strip there and halves it in place. The caller takes the strips in the same
 * order through next() or nextBy(). The counters decoded_ and taken_, guarded by mutex_, tell both
 * sides which slots are filled and which are free again, and changed_ wakes whichever side is
 * waiting. The pixels themselves are touched without the lock, which works because a slot belongs
 * to one side at a time.
 */
#include "engine/window/strip_decoder.h"

#include "base/math.h"
#include "engine/display/draw_list.h"
#include "engine/window/row_reader.h"

namespace jolo {
namespace {

constexpr int PIXEL = Bitmap::BYTES_PER_PIXEL;
constexpr int ALPHA = 3;
// Enough clear pixels round the ink that the smallest mipmap still has one.
constexpr int MARGIN = 1 << (DrawList::MIPMAP_LEVELS - 1);
// A power of two, so that a full strip halves to whole rows and its top shifts down without a
// remainder; only the last strip can have an odd height.
constexpr int STRIP_ROWS = 8 * MARGIN;
constexpr int STRIPS_AHEAD = 12;

// Filtering straight alpha would mix the colour of clear pixels into every edge, as a dark fringe.
// Grows `ink` round the pixels that are not clear.
void premultiply(const Strip& strip, SDL_Rect& ink) {
  for (int y = 0; y < strip.place.h; ++y) {
    int left = strip.place.w;
    int right = 0;
    std::uint8_t* pixel = strip.at(0, y);
    for (int x = 0; x < strip.place.w; ++x, pixel += PIXEL) {
      const unsigned alpha = pixel[ALPHA];
      if (alpha == 0) {
        // The colour of a clear pixel goes too, or halving would blend it into its neighbours.
        std::fill_n(pixel, PIXEL, 0);
        continue;
      }
      left = std::min(left, x);
      right = x + 1;
      if (alpha == 255) continue;
      for (int c = 0; c < ALPHA; ++c) pixel[c] = static_cast<std::uint8_t>((pixel[c] * alpha + 127) / 255);
    }
    // A row that is wholly clear gives a negative width, {100, y, -100, 1} for a width of 100,
    // which SDL counts as empty and leaves out of the union.
    const SDL_Rect row{left, strip.place.y + y, right - left, 1};
    SDL_UnionRect(&ink, &row, &ink);
  }
}

// Rounds sizes up as repeated halving does: a width of 5 becomes 3 and then 2, and at once (4 >>
// 2) + 1 = 2.
SDL_Rect halved(const SDL_Rect& place, int times) {
  return {0, place.y >> times, ((place.w - 1) >> times) + 1, ((place.h - 1) >> times) + 1};
}

// In place: each new pixel lies before the four that it is made from.
void halve(Strip& strip) {
  // The pitch stays that of the full strip, so the halved rows lie apart with stale pixels after
  // them.
  const SDL_Rect full = std::exchange(strip.place, halved(strip.place, 1));
  for (int y = 0; y < strip.place.h; ++y) {
    std::uint8_t* out = strip.at(0, y);
    for (int x = 0; x < strip.place.w; ++x) {
      const std::uint8_t* upper = strip.at(2 * x, 2 * y);
      const std::uint8_t* lower = strip.at(2 * x, std::min(2 * y + 1, full.h - 1));
      // At an odd right edge the last column counts twice, as the last row does above.
      const int next = 2 * x + 1 < full.w ? PIXEL : 0;
      for (int c = 0; c < PIXEL; ++c) {
        *out++ = static_cast<std::uint8_t>((upper[c] + upper[c + next] + lower[c] + lower[c + next] + 2) / 4);
      }
    }
  }
}

bool fill(const Strip& strip, RowReader& rows) {
  for (int y = 0; y < strip.place.h; ++y) {
    if (!rows.read({strip.at(0, y), static_cast<size_t>(strip.pitch)})) return false;
  }
  return true;
}

}  // namespace

// The worker starts as soon as it is constructed, so it is the last member: all that it uses
// exists before it, and it is joined before any of that is destroyed.
StripDecoder::StripDecoder(const Texture& texture, int halvings)
    : texture_(texture),
      halvings_(halvings),
      width_(static_cast<int>(texture.pixelSize.x)),
      height_(static_cast<int>(constrain(texture.ink.bottom * texture.pixelSize.y + MARGIN, 1, texture.pixelSize.y))),
      stripCount_((height_ - 1) / STRIP_ROWS + 1),
      slots_(std::min(stripCount_, STRIPS_AHEAD)),
      ring_(std::make_unique_for_overwrite<std::uint8_t[]>(static_cast<size_t>(slots_ * STRIP_ROWS * width_) * PIXEL)),
      worker_([this](const std::stop_token& stop) {
        decode(stop);
        const std::scoped_lock lock(mutex_);
        // Set after damage too, or next() would wait for a strip that never comes.
        finished_ = true;
        changed_.notify_all();
      }) {}

Vector StripDecoder::size() const {
  const SDL_Rect whole = halved({0, 0, width_, height_}, halvings_);
  return {whole.w, whole.h};
}

std::optional<Strip> StripDecoder::next() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return taken_ < decoded_ || finished_; });
  // Strips decoded before any damage are still handed out first.
  if (taken_ == decoded_) return std::nullopt;
  return take();
}

std::optional<Strip> StripDecoder::nextBy(std::chrono::steady_clock::time_point until) {
  std::unique_lock lock(mutex_);
  changed_.wait_until(lock, until, [this] { return taken_ < decoded_ || finished_; });
  // None can also mean that the time ran out; isDone() tells the two apart.
  if (taken_ == decoded_) return std::nullopt;
  return take();
}

bool StripDecoder::isDone() {
  const std::scoped_lock lock(mutex_);
  return finished_ && taken_ == decoded_;
}

// With the lock held, and a strip decoded that is not yet taken.
Strip StripDecoder::take() {
  Strip strip = slot(taken_++);
  strip.place = halved(strip.place, halvings_);
  // Frees the slot of the strip taken before this one, for which the worker may be waiting.
  changed_.notify_all();
  return strip;
}

// Reads without the lock, so call it only after the last strip has been taken or isDone() has
// returned true; the worker changes neither decoded_ nor ink_ after that.
std::optional<Rect> StripDecoder::ink() const {
  if (decoded_ < stripCount_) return std::nullopt;
  const Vector share(1 / texture_.pixelSize.x, 1 / texture_.pixelSize.y);
  const Rect padded = Rect::at({ink_.x, ink_.y}, {ink_.w, ink_.h}).grown(MARGIN);
  return Rect::at(padded.topLeft().scaledBy(share), padded.size().scaledBy(share));
}

void StripDecoder::decode(const std::stop_token& stop) {
  const auto rows = RowReader::open(texture_);
  for (int index = 0; rows && index < stripCount_; ++index) {
    Strip strip = slot(index);
    if (!fill(strip, *rows)) return;
    // Before halving, because ink_ is in pixels of the full picture.
    premultiply(strip, ink_);
    for (int i = 0; i < halvings_; ++i) halve(strip);

    // The strip that was taken last is still being read.
    std::unique_lock lock(mutex_);
    ++decoded_;
    changed_.notify_all();
    // With 12 slots all filled, taking strip 0 frees nothing; taking strip 1 makes it 12 - 1 < 12,
    // and strip 12 may overwrite strip 0. A stop request ends the wait.
    if (!changed_.wait(lock, stop,
                       [this] { return decoded_ == stripCount_ || decoded_ - std::max(taken_ - 1, 0) < slots_; }))
      return;
  }
}

Strip StripDecoder::slot(int index) {
  const int pitch = width_ * PIXEL;
  const int top = index * STRIP_ROWS;
  return {&ring_[static_cast<size_t>(index % slots_ * STRIP_ROWS * pitch)],
          pitch,
          {0, top, width_, std::min(STRIP_ROWS, height_ - top)}};
}

}  // namespace jolo
