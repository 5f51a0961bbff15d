// Shows frames of a sheet and plays named runs of them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/display/display_object.h"
#include "engine/display/image_sheet.h"

namespace jolo {

enum class LoopDirection { Forward, Bounce };

struct Sequence {
  std::string name = "normal";
  int start = 1;  // frame number, from 1
  int count = 1;
  Millis time = 1000;  // of one run; a bounce goes there and back in it
  int loopCount = 0;   // runs; 0 is for ever
  LoopDirection loopDirection = LoopDirection::Forward;
};

// Placed by its frame's untrimmed box, but hit only in the stored rectangle.
class Sprite : public DisplayObject {
 public:
  // Stands on the first frame of the first sequence.
  Sprite(ImageSheetPtr sheet, std::vector<Sequence> sequences);

  // Stops on the first frame of that sequence; an unknown name means the current one.
  void setSequence(std::string_view name);
  const std::string& sequence() const { return current().name; }

  // Within the sequence, from 1.
  int frame() const { return frame_ + 1; }
  void setFrame(int frame);

  // Goes on from where it stands, or starts again when the run has ended.
  void play();
  void play(std::string_view sequence);
  void pause() { playing_ = false; }
  bool isPlaying() const { return playing_; }

  Rect localBounds() const override;
  std::optional<Description> describe() const override;
  void advance(Millis elapsed) override;

 protected:
  void drawSelf(DrawList& list, const Transform& toPixels, float alpha) const override;
  bool isHit(Vector localPoint) const override { return storedBox().contains(localPoint); }

 private:
  const Sequence& current() const { return sequences_[sequence_]; }
  int stepsPerRun() const;
  const SheetFrame& shown() const;
  Rect storedBox() const;

  ImageSheetPtr sheet_;
  std::vector<Sequence> sequences_;
  size_t sequence_ = 0;
  int frame_ = 0;
  Millis played_ = 0;
  bool playing_ = false;
  bool ended_ = false;
};

}  // namespace jolo
