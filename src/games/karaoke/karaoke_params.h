// Everything that makes one topic's sing-along differ from another's.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/display/display_object.h"
#include "games/karaoke/paint.h"

namespace jolo {
struct Services;
}

namespace jolo::karaoke {

class Annotator;
class Backdrop;
class Word;

struct KaraokeParams {
  std::string songName;                       // of the music and of the regions file
  Millis audioOffset = 0;                     // added to the times of that file
  std::unique_ptr<DisplayObject> background;  // under the backdrop
  std::string message;                        // the title before the song
  bool canScore = false;                      // without a score the song ends on the lesson screen
  Millis endDelay = 0;                        // from the end of the music to the high scores
  bool hideBaize = false;

  Color beforeColor;  // of a word until it is tapped
  float lineSpacing = 40;
  WordPainter painter;

  // The pictures' sheets: `sheets`, from asset id to sheet, or else the other two.
  std::string sheetName;
  std::string roomSheetName;
  std::map<std::string, std::string> sheets;

  std::map<std::string, Millis> markers;  // in song time

  // All are optional.
  std::function<void()> reset;  // before every start
  std::function<void(Annotator&)> onMusicStart;
  std::function<void(const Word&, Annotator&)> onWord;  // as it swells
  std::function<void(const std::string& name, Annotator&, Backdrop&)> onMarker;
  std::function<void()> onEnterFrame;
};

// What most songs start from: a scored song on a plain background, with the title "Tap the Words".
KaraokeParams scoredSong(Services& app, std::string songName, Color background);

}  // namespace jolo::karaoke
