#include "games/karaoke/song.h"

#include "config/layout.h"
#include "config/switches.h"
#include "engine/engine.h"
#include "games/karaoke/lyric_events.h"
#include "services/flow/manager.h"
#include "services/services.h"

namespace jolo::karaoke {
namespace {

constexpr float LIFT = 20;  // centres a sentence of the usual line spacing

}  // namespace

Song::Song(Services& app, const KaraokeParams& params)
    : app_(app),
      params_(params),
      lyrics_(
          loadRegions(app.engine.files, app.engine.journal, params.songName, params.audioOffset, app.system.isApple)) {
  setY(-LIFT);
}

void Song::reset() {
  sentences_.clear();
  next_ = 0;
  markers_ = parseMarkers(params_.markers, app_.switches.DEBUG_SONG_START.value_or(0) * SECOND);
}

// A sentence built after its end is still sung for one frame, so that its words swell and shrink, and goes in the next.
void Song::onTick(Millis time) {
  sentences_.remove_if([time](const Sentence& sentence) { return sentence.isOver(time); });
  buildNextSentence(time);
  for (Sentence& sentence : sentences_) sentence.onTick(time);
  passMarkers(time);
}

// At most one a frame, however far the clock has jumped.
void Song::buildNextSentence(Millis time) {
  if (next_ == lyrics_.size() || time < lyrics_[next_].appear) return;
  sentences_.emplace_back(app_, *this, lyrics_[next_++], params_);
  app_.controller.dispatchEvent(SentenceCreated{});
}

void Song::passMarkers(Millis time) {
  for (SongMarker& marker : markers_) {
    if (marker.passed || time <= marker.time) continue;
    marker.passed = true;
    markerPassed.emit(marker.name);
  }
}

}  // namespace jolo::karaoke
