/*
 * Shows a word as bitmap text and animates it step by step. Growing, shrinking, moving aside and
 * fading out set targets, and onTick() carries x, size and alpha towards them. Growing and
 * shrinking also change the state, which decides whether a touch scores, and report it through the
 * controller.
 */
#include "games/karaoke/word.h"

#include "base/lists.h"
#include "games/karaoke/lyric_events.h"
#include "services/flow/manager.h"
#include "services/graphics/bitmap_string.h"
#include "services/graphics/fonts.h"
#include "services/services.h"

namespace jolo::karaoke {
namespace {

constexpr float FONT_SCALE = 0.5F;  // the font is cut large, so that a swollen word stays sharp
constexpr float REST_SIZE = 1;
constexpr float SWOLLEN_SIZE = 1.4F;
constexpr float FADED_SIZE = 0.5F;

}  // namespace

std::string withoutMarks(std::string text, std::string_view marks) {
  std::erase_if(text, [marks](char character) { return contains(marks, character); });
  return text;
}

Word::Word(Services& app, RegionWord region, Color color)
    : controller_(app.controller), region_(std::move(region)), size_(Spring::restingAt(REST_SIZE)) {
  auto& text = add<BitmapString>(app.fonts.mclaren, region_.word, Align::Center);
  text.setFillColor(color);
  width_ = text.localBounds().width() * FONT_SCALE;
  setScale(FONT_SCALE);
  setAlpha(0);
  // Every phase counts, so that a finger sliding along the line scores too.
  touch.connect(*this, [this](const TouchEvent&) {
    onTouch();
    return true;
  });
}

float Word::getGrowth() const {
  return width_ * (SWOLLEN_SIZE - REST_SIZE);
}

void Word::place(Vector place) {
  setPosition(place);
  homeX_ = place.x;
  x_ = Spring::restingAt(homeX_);
}

void Word::onTick() {
  setX(x_.step());
  // From 1 towards 1.4, the first step adds 0.4 * 0.1 * 0.5 = 0.02.
  setScale(size_.step() * FONT_SCALE);
  // Goes half of the remaining way: a new word has alpha 0, then 0.5, then 0.75.
  setAlpha((alpha() + targetAlpha_) / 2);
}

void Word::grow() {
  state_ = State::Grown;
  size_.target = SWOLLEN_SIZE;
  controller_.dispatchEvent(WordCreated{*this});
}

void Word::shrink() {
  state_ = State::Shrunk;
  size_.target = REST_SIZE;
  controller_.dispatchEvent(WordShrunk{*this});
}

void Word::fadeOut() {
  size_.target = FADED_SIZE;
  // Takes back whatever moveAside() has added up.
  x_.target = homeX_;
  targetAlpha_ = 0;
}

void Word::onTouch() {
  // A touch before or after the swelling is dropped without using up the one score.
  if (state_ != State::Grown || scored_) return;
  scored_ = true;
  controller_.dispatchEvent(WordTouched{*this});
}

}  // namespace jolo::karaoke
