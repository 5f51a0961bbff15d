// The sing-along: after a title the song plays once, and the child taps its words while they are sung.
#pragma once

#include "components/activity.h"
#include "games/karaoke/karaoke_params.h"
#include "games/karaoke/score_keeper.h"

namespace jolo {
class ClockComponent;
class Hand;
class HiscoresComponent;
class PanelComponent;
class ScoreComponent;
class TitleComponent;
}  // namespace jolo

namespace jolo::karaoke {

class Song;

class KaraokeScene : public Activity {
 public:
  KaraokeScene(Services& app, KaraokeParams params);
  ~KaraokeScene() override;

 private:
  void onPause() override;
  void onResume() override;
  void onReplay() override;

  Backdrop& addScenery();
  void listenToLyrics();

  void reset();
  void showTitle();
  void startSong();
  void playMusic();
  void onEnterFrame();
  void onMusicOver();
  void showHiscores();

  KaraokeParams params_;
  Backdrop& backdrop_;
  Annotator& annotator_;
  Song& song_;
  ScoreComponent& score_;
  ClockComponent& clock_;  // hidden: it keeps the song time
  HiscoresComponent& hiscores_;
  TitleComponent& title_;
  Hand& hand_;
  PanelComponent& panel_;

  ScoreKeeper scoreKeeper_;
  Scope performance_;  // from the start of the music until a replay
  bool longEnough_ = false;
};

// The scene of the song that `settings` describes.
template <KaraokeParams (*settings)(Services&)>
class SongScene : public KaraokeScene {
 public:
  explicit SongScene(Services& app) : KaraokeScene(app, settings(app)) {}
};

}  // namespace jolo::karaoke
