// The settings of a poster activity: a picture in which every item has its place, and a voice that asks for them.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "base/rect.h"
#include "config/vocab.h"

namespace jolo::band {

struct PosterParams {
  using ItemAudio = std::function<void(const VocabEntry&)>;

  std::string cwd;  // the activity's folder
  std::string music;
  const Topic& vocab;
  std::string itemSheet;                      // has the frame "background", and one named by each English word
  std::map<std::string, Rect> itemPositions;  // by English word, in the picture at double size
  ItemAudio playQuestionAudio;
  ItemAudio playRepeatAudio;
  ItemAudio playSuccessAudio;
};

}  // namespace jolo::band
