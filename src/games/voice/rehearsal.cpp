/*
 * Takes the items one at a time through a chain of timers, in which each step sets off the next:
 * entrance, question, countdown, take, and then the next item. One step is pending at a time, and
 * destroying the Rehearsal ends the chain wherever it has got to. Apart from the chain, every
 * frame tints whatever is in the studio's item layer by its distance from the middle.
 */
#include "games/voice/rehearsal.h"

#include "games/voice/recordings.h"
#include "games/voice/studio.h"
#include "services/flow/manager.h"
#include "services/flow/trigger.h"
#include "services/services.h"

namespace jolo::voice_game {
namespace {

constexpr Millis QUESTION_DELAY = 1000;
constexpr Millis END_DELAY = 1000;
constexpr float SPOTLIGHT_REACH = 170;  // from the middle; further out it gets no darker
constexpr float DIMMING_PER_UNIT = 1.F / 256;

}  // namespace

Rehearsal::Rehearsal(Services& app, const VoiceGameParams& params, Studio& studio, Recordings& recordings,
                     std::span<const VoiceGameItem> items, std::function<void()> onComplete,
                     std::function<void()> onLastTake)
    : app_(app),
      params_(params),
      studio_(studio),
      recordings_(recordings),
      items_(items),
      onComplete_(std::move(onComplete)),
      onLastTake_(std::move(onLastTake)) {
  app.controller.addEventListener<EnterFrame>(*this, [this] { tintItems(); });
  nextItem();
}

void Rehearsal::nextItem() {
  // Nothing leaves on the first call. Later the outgoing item stays in the layer until its exit is
  // over, so it is still tinted while the next one enters.
  if (ItemGroup* outgoing = current_.get()) params_.animator->exit(*outgoing, [outgoing] { outgoing->remove(); });
  if (next_ < items_.size()) {
    bringIn(items_[next_++]);
  } else {
    // With no items the constructor comes straight here. onLastTake_ runs at once, END_DELAY
    // before onComplete_.
    app_.trigger.create(*this, END_DELAY, onComplete_);
    if (onLastTake_) onLastTake_();
  }
}

void Rehearsal::bringIn(const VoiceGameItem& item) {
  current_ = studio_.itemLayer.add(params_.compositor->create(item));
  params_.animator->enter(*current_);
  params_.playItemEnterSound(item);
  app_.trigger.create(*this, QUESTION_DELAY, [this] { ask(); });
}

void Rehearsal::ask() {
  params_.playQuestion(current_->item);
  app_.trigger.create(*this, params_.COUNTDOWN_DELAY, [this] { countDown(); });
}

void Rehearsal::countDown() {
  studio_.countdown();
  app_.trigger.create(*this, studio_.COUNTDOWN_TIME, [this] { record(); });
}

void Rehearsal::record() {
  recordings_.start(params_.recordingName(current_->item));
  studio_.startRecording();
  app_.trigger.create(*this, params_.RECORD_TIME, [this] { endRecording(); });
}

void Rehearsal::endRecording() {
  // The take must end before nextItem(), whose entrance sound could otherwise get into the
  // recording.
  recordings_.stop();
  studio_.endRecording();
  nextItem();
}

// An item brightens as it steps into the spotlight, and darkens as it leaves.
void Rehearsal::tintItems() {
  for (size_t i = 0; i < studio_.itemLayer.numChildren(); ++i) {
    DisplayObject& item = studio_.itemLayer.child(i);
    // At x = 340 the distance is 100 and the grey 1 - 100/256, about 0.61; from 170 outwards it
    // stays near 0.34.
    const float distance = std::min(std::abs(item.x() - SET_MIDDLE), SPOTLIGHT_REACH);
    item.setFillColor(Color::gray(1 - distance * DIMMING_PER_UNIT));
  }
}

}  // namespace jolo::voice_game
