// The lyrics on the screen: brings each sentence on in its time and takes it off again, and calls out the markers.
#pragma once

#include <list>

#include "engine/display/group.h"
#include "games/karaoke/marker_parser.h"
#include "games/karaoke/sentence.h"

namespace jolo::karaoke {

class Song : public Group {
 public:
  Song(Services& app, const KaraokeParams& params);

  // The song time has passed the marker of that name.
  Signal<const std::string&> markerPassed;

  // Clears the screen and goes back to before the first sentence.
  void reset();
  // Once in every frame in which the song plays.
  void onTick(Millis time);

 private:
  void buildNextSentence(Millis time);
  void passMarkers(Millis time);

  Services& app_;
  const KaraokeParams& params_;
  const Lyrics lyrics_;
  size_t next_ = 0;
  std::list<Sentence> sentences_;
  std::vector<SongMarker> markers_;
};

}  // namespace jolo::karaoke
