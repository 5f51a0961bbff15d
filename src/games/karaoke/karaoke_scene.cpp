/*
 * Leads one sing-along from title to high scores. reset() clears the last run and sets a timer for
 * showTitle(); when the title is done, startSong() starts the music and the clock, and the end of
 * the music leads to onMusicOver(). The lyrics follow the clock and not the music, so the two have
 * to start, pause and resume together. Whatever belongs to a single run hangs on performance_,
 * which reset() empties; listeners that serve every run hang on the scene.
 */
#include "games/karaoke/karaoke_scene.h"

#include "components/hud/clock_component.h"
#include "components/hud/hiscores_component.h"
#include "components/hud/panel_component.h"
#include "components/hud/score_component.h"
#include "components/hud/title_component.h"
#include "config/switches.h"
#include "engine/input/input.h"
#include "games/karaoke/annotator.h"
#include "games/karaoke/backdrop.h"
#include "games/karaoke/lyric_events.h"
#include "games/karaoke/song.h"
#include "games/karaoke/word.h"
#include "services/audio/music.h"
#include "services/flow/director.h"
#include "services/flow/manager.h"
#include "services/flow/trigger.h"
#include "services/physics/physics.h"
#include "services/services.h"
#include "ui/hand.h"

namespace jolo::karaoke {
namespace {

constexpr Millis TITLE_DELAY = 1000;
constexpr Millis HAND_STAY = 1500;        // after the title has arrived
constexpr Millis SHORTEST_SONG = 10'000;  // music that ends sooner was no song
constexpr Millis PANEL_RETURN = 500;
constexpr float OVERLAY_ALPHA = 0.3F;
constexpr Vector GRAVITY{0, 10};

MusicOptions songOptions(const Services& app) {
  const std::string format(app.switches.PLAY_WAV_AUDIO ? "wav" : clipFormat(app.system.isApple));
  return {.volume = 1, .time = 1, .loops = 0, .immediately = true, .force = true, .format = format};
}

}  // namespace

// Members are initialised in the order of their declaration, so params_ is filled before
// addScenery() and the children read it. The constructor's last step is the same reset() that a
// replay uses, while listenToLyrics() stays outside it so that a replay does not add the listeners
// again.
KaraokeScene::KaraokeScene(Services& app, KaraokeParams params)
    : Activity(app),
      params_(std::move(params)),
      backdrop_(addScenery()),
      annotator_(add<Annotator>(app, params_)),
      song_(add<Song>(app, params_)),
      score_(add<ScoreComponent>(app)),
      clock_(add<ClockComponent>(app, ClockOptions{.bottom = true})),
      hiscores_(add<HiscoresComponent>(app)),
      title_(add<TitleComponent>(app)),
      hand_(add<Hand>(app)),
      panel_(add<PanelComponent>(app, PanelOptions{.pause_button_location = PanelOptions::Corner::TopLeft})),
      scoreKeeper_(app) {
  app.input.setMultitouch(true);
  app.physics.setGravity(GRAVITY);
  listenToLyrics();
  reset();
}

// Leaving from the pause panel must not hand a pause on to the next game.
KaraokeScene::~KaraokeScene() {
  app_.physics.stop();
}

Backdrop& KaraokeScene::addScenery() {
  // Ownership passes to the scene and leaves the field null, so this can be done only once. A
  // replay keeps the same background and restores it through params_.reset.
  if (params_.background) add(std::move(params_.background));
  auto& backdrop = add<Backdrop>(app_, Orientation::Landscape);
  backdrop.set(Color::gray(0));
  if (!params_.hideBaize) add(createBaize(app_, OVERLAY_ALPHA));
  return backdrop;
}

void KaraokeScene::listenToLyrics() {
  app_.controller.addEventListener<WordTouched>(*this, [this](const WordTouched& event) {
    event.wordObject.setFillColor(params_.painter.colorOf(event.wordObject.getWord()));
  });
  app_.controller.addEventListener<WordCreated>(*this, [this](const WordCreated& event) {
    if (params_.onWord) params_.onWord(event.wordObject, annotator_);
  });
  song_.markerPassed.connect(*this, [this](const std::string& name) {
    if (params_.onMarker) params_.onMarker(name, annotator_, backdrop_);
  });
}

// The clock has to stop with the music, or the words would run ahead of the singing.
void KaraokeScene::onPause() {
  app_.music.pause();
  clock_.pause();
  app_.physics.pause();
}

void KaraokeScene::onResume() {
  app_.music.resume();
  clock_.resume();
  app_.physics.start();
}

void KaraokeScene::onReplay() {
  hiscores_.hide();
  // Brings back the panel that showHiscores() hid.
  app_.trigger.create(*this, PANEL_RETURN, [this] { panel_.show(); });
  reset();
}

void KaraokeScene::reset() {
  // Left merely paused, the last run's music would come back with any resume during the title.
  app_.music.stop();
  // Drops the frame listener, the music's callback and the timers of the last run, among them a
  // high score table still waiting for its delay.
  performance_.cancelAll();
  app_.physics.start();

  title_.hide();
  hand_.hide();
  clock_.reset();
  clock_.hide(Pace::Instant);
  score_.reset();
  score_.hide(Pace::Instant);
  song_.reset();
  annotator_.reset();
  // Comes after the annotator is emptied, so a topic's own reset finds no pictures of the last
  // run.
  if (params_.reset) params_.reset();
  app_.trigger.create(*this, TITLE_DELAY, [this] { showTitle(); });
}

void KaraokeScene::showTitle() {
  if (params_.canScore) score_.show();
  title_.show({.title = params_.message,
               .onWaiting = [this] { app_.trigger.create(*this, HAND_STAY, [this] { hand_.hide(); }); },
               .onComplete = [this] { startSong(); }});
  hand_.show();
}

void KaraokeScene::startSong() {
  // Bound to performance_ so that a replay ends it; otherwise the song would be ticked twice in
  // each frame of the second run.
  app_.controller.addEventListener<EnterFrame>(performance_, [this] { onEnterFrame(); });
  // The clock must be set before playMusic(), which reads it to find the place to seek to.
  if (const auto start = app_.switches.DEBUG_SONG_START) clock_.reset(*start);
  playMusic();
  clock_.start();

  longEnough_ = false;
  // Until this fires, the end of the music is ignored: a track that completes after 4 seconds does
  // not lead to the high scores, one that completes after 60 does.
  app_.trigger.create(performance_, SHORTEST_SONG, [this] { longEnough_ = true; });
  if (params_.onMusicStart) params_.onMusicStart(annotator_);
}

void KaraokeScene::playMusic() {
  app_.music.play(performance_, params_.songName, songOptions(app_), [this](bool completed) {
    if (completed && longEnough_) onMusicOver();
  });
  // Apple devices get the same MP3 as all others, but their lyrics do not wait for its silent lead-in.
  const Millis start = clock_.getTime() + (app_.system.isApple ? LEAD_IN : 0);
  // The clock counts milliseconds and seek() takes seconds: a start of 12,000 becomes 12. At zero
  // the music simply plays from its beginning.
  if (start > 0) app_.music.seek(start / SECOND);
}

void KaraokeScene::onEnterFrame() {
  // The lyrics go first, so the topic's own frame hook sees the song already moved on to this
  // frame.
  song_.onTick(clock_.getTime());
  if (params_.onEnterFrame) params_.onEnterFrame();
}

void KaraokeScene::onMusicOver() {
  if (params_.canScore) {
    app_.trigger.create(performance_, params_.endDelay, [this] { showHiscores(); });
  } else {
    app_.director.changeScene(LESSON_SCENE);
  }
}

void KaraokeScene::showHiscores() {
  // Takes the pause button away while the scores are up; onReplay() restores it.
  panel_.hide();
  hiscores_.show({.myscore = score_.score(), .scoreType = ScoreType::Score});
}

}  // namespace jolo::karaoke
