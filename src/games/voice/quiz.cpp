/*
 * Plays the turns in order, one question at a time, and calls back when none are left. A turn
 * seats its options with touches off, plays the recording, and turns touches on when the items are
 * revealed. A right touch sends the other options off and leads to the next turn; a wrong one
 * sends that option off and leaves the turn open. What follows a touch is timed from it, so the
 * delays must keep their order.
 */
#include "games/voice/quiz.h"

#include "base/math.h"
#include "components/hud/score_component.h"
#include "games/voice/recordings.h"
#include "games/voice/stage.h"
#include "services/audio/sfx.h"
#include "services/flow/manager.h"
#include "services/flow/trigger.h"
#include "services/graphics/particles.h"
#include "services/services.h"

namespace jolo::voice_game {
namespace {

constexpr Millis REVEAL_DELAY = 800;
constexpr Millis LISTEN_GATE_TIME = 700;

// From the touch on the right option.
constexpr Millis APPLAUSE_AT = 1000;
constexpr Millis HAPPY_AT = 1500;
constexpr Millis CURTAINS_AT = 3000;
constexpr Millis REMOVAL_AT = 4000;
constexpr Millis NEXT_TURN_AT = 4500;

// From the touch on a wrong one.
constexpr Millis BOO_AT = 800;
// Touches are back on at 800 ms, so another option may be touched while this one still waits to
// go.
constexpr Millis SEND_OFF_AT = 1300;
constexpr Millis THUD_AT = 1800;

constexpr float GOOD_VOLUME = 0.7F;
constexpr float THUD_VOLUME = 0.5F;

// The golden arc runs from the option's left, over its top, to its right.
constexpr int SPARKLES = 7;
constexpr Millis SPARKLE_GAP = 70;
constexpr float ARC_RADIUS = 125;
constexpr float HALF_TURN = 180;

}  // namespace

// The turns are a view, not a copy: their owner must keep them until the quiz is done.
Quiz::Quiz(Services& app, const VoiceGameParams& params, Stage& stage, Recordings& recordings, ScoreComponent& score,
           std::span<const VoiceGameTurn> turns, std::function<void()> onComplete)
    : app_(app),
      params_(params),
      stage_(stage),
      recordings_(recordings),
      score_(score),
      turns_(turns),
      onComplete_(std::move(onComplete)) {
  app.controller.onAction(*this, Action::ListenAgain, [this] { listenAgain(); });
  beginTurn();
}

void Quiz::beginTurn() {
  touchesOn_ = false;
  if (turns_.empty()) {
    after(0, onComplete_);  // as an event of its own, because it may destroy the quiz
    return;
  }
  for (const VoiceGameItem& item : turn().options) seat(item);
  ask();
  after(REVEAL_DELAY, [this] {
    stage_.revealItems();
    touchesOn_ = true;
  });
}

void Quiz::seat(const VoiceGameItem& item) {
  ItemGroup& option = stage_.itemLayer.add(params_.compositor->create(item));
  option.touch.connect(*this, [this, &option](const TouchEvent& touch) { return onTouch(option, touch); });
  params_.animator->sit(option, item.position);
  untouched_.push_back(&option);
}

void Quiz::ask() {
  recordings_.play(params_.recordingName(turn().answer()));
}

void Quiz::listenAgain() {
  if (turns_.empty() || listenGate_.pending()) return;
  // The empty action makes the timer a plain gate: a request within 700 ms of the last one granted
  // is dropped. The turn's own first question does not close it.
  listenGate_ = app_.trigger.create(*this, LISTEN_GATE_TIME, [] {});
  ask();
}

bool Quiz::onTouch(ItemGroup& option, const TouchEvent& touch) {
  if (!touch.began() || !touchesOn_) return false;
  option.touch.disconnect(*this);
  // The list holds bare pointers, so a touched option leaves it before it can be removed, and is
  // not sent off a second time.
  std::erase(untouched_, &option);
  if (option.item.position == turn().correct) {
    onRightOption(option);
  } else {
    onWrongOption(option);
  }
  return true;
}

void Quiz::onRightOption(ItemGroup& option) {
  params_.animator->solo(option);
  // Emptied before the send-offs, so that the next turn seats into a fresh list.
  for (ItemGroup* other : std::exchange(untouched_, {})) sendOff(*other);
  params_.playCorrectAnswer(option.item);

  after(APPLAUSE_AT, [this, &option] { applaud(option); });
  after(HAPPY_AT, [&option] { option.playHappy(CURTAINS_AT - HAPPY_AT); });
  after(CURTAINS_AT, [this] { stage_.concealItems(); });
  after(REMOVAL_AT, [&option] { option.remove(); });
  after(NEXT_TURN_AT, [this] {
    turns_ = turns_.subspan(1);
    beginTurn();
  });
}

// An option can be touched while it flies off after the right answer, and so be gone before these steps run.
void Quiz::onWrongOption(ItemGroup& option) {
  touchesOn_ = false;
  params_.playWrongAnswer(option.item);

  after(BOO_AT, [this] {
    stage_.audience(Reaction::Boo);
    touchesOn_ = true;
  });
  // Copies the item, since the option may be gone by then; the sound and the score go ahead even
  // so.
  after(SEND_OFF_AT, [this, item = option.item, leaving = Handle(option)] {
    params_.playItemExitSound(item);
    sendOff(leaving);
    score_.increment(0, 1);
  });
  after(THUD_AT, [this] { app_.sfx.play("wrong_ball", THUD_VOLUME); });
}

void Quiz::applaud(const ItemGroup& option) {
  app_.sfx.play("good", GOOD_VOLUME);
  score_.increment(1, 1);
  stage_.audience(Reaction::Cheer);

  const Vector centre(option.x(), option.bounds().centre().y);
  for (int i = 0; i < SPARKLES; ++i) {
    // Sparkle 0 is at -180 degrees, sparkle 3 at 3 / 6 of the way, -90, and sparkle 6 at 0, due 6
    // * 70 = 420 ms after the first.
    const float angle = interpolate(static_cast<float>(i) / (SPARKLES - 1), -HALF_TURN, 0);
    after(i * SPARKLE_GAP, [this, place = centre + cartesian(ARC_RADIUS, angle)] {
      app_.particles.emit("gold_bling", stage_.backLayer, place);
    });
  }
}

void Quiz::sendOff(Handle<ItemGroup> option) {
  if (option) params_.animator->fly(*option, [option] { option->remove(); });
}

void Quiz::after(Millis delay, std::function<void()> action) {
  app_.trigger.create(*this, delay, std::move(action));
}

}  // namespace jolo::voice_game
