// One word of the lyrics. It fades in where it is placed, swells while it is sung, and can then be tapped once.
#pragma once

#include <string>
#include <string_view>

#include "engine/display/group.h"
#include "games/karaoke/region_parser.h"
#include "games/karaoke/spring.h"

namespace jolo {
class Manager;
struct Services;
}  // namespace jolo

namespace jolo::karaoke {

// What hangs on a word without being part of it, unless a song says otherwise.
inline constexpr std::string_view PUNCTUATION = ".,";

std::string withoutMarks(std::string text, std::string_view marks = PUNCTUATION);

class Word : public Group {
 public:
  enum class State { New, Grown, Shrunk };

  Word(Services& app, RegionWord region, Color color);

  const std::string& getWord() const { return region_.word; }
  int getCount() const { return region_.count; }
  Millis getInPoint() const { return region_.inPoint; }
  Millis getOutPoint() const { return region_.outPoint; }
  State getState() const { return state_; }
  bool hasBeenScored() const { return scored_; }
  // At rest, and how much more it takes when swollen.
  float getWidth() const { return width_; }
  float getGrowth() const;

  void place(Vector place);
  void onTick();

  // These set where its springs are heading.
  void grow();
  void shrink();
  void moveAside(float distance) { x_.target += distance; }
  void fadeOut();

 private:
  void onTouch();

  Manager& controller_;
  RegionWord region_;
  float width_ = 0;
  float homeX_ = 0;
  Spring x_;
  Spring size_;
  float targetAlpha_ = 1;
  State state_ = State::New;
  bool scored_ = false;
};

}  // namespace jolo::karaoke
