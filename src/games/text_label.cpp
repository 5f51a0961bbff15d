/*
 * Builds a card with text and hangs it on a target. follow() runs at construction and again in
 * every frame, and works out the place from the target's position and from two measures fixed at
 * the start, room_ and reach_. The bounce and the fade run alongside as tweens, and the label goes
 * when the fade ends or the target is gone.
 */
#include "games/text_label.h"

#include "base/nearest.h"
#include "config/layout.h"
#include "services/flow/manager.h"
#include "services/flow/tween.h"
#include "services/graphics/bmf.h"
#include "services/graphics/fonts.h"
#include "services/services.h"

namespace jolo {
namespace {

constexpr float TEXT_SCALE = 0.42F;
constexpr float CARD_HEIGHT = 38;  // with room for tone marks and descenders
constexpr float CARD_MARGIN = 9;
constexpr float CARD_ROUNDING = 14;
constexpr float CARD_OUTLINE = 2;
constexpr Color INK = Color::fromBytes(74, 44, 26);
constexpr Color PAPER = Color::fromBytes(255, 248, 224);

constexpr float BOUNCE_FROM = 0.4F;
constexpr Millis BOUNCE_TIME = 400;
constexpr Millis READING_TIME = 2000;
constexpr Millis FADE_TIME = 300;

}  // namespace

TextLabel::TextLabel(Services& app, DisplayObject& target, const std::string& text, const TextLabelOptions& options)
    : target_(target) {
  // Measured before the bounce scales the label down, so that the limits fit its full size.
  const Vector size = addCard(app, text).size();
  room_ = Rect::around(app.system.centre(), app.system.size() - size);
  reach_ = size / 2 + Vector(options.clearance, options.clearance);
  // Decided once, so the label does not change sides when the target crosses the middle.
  if (target.x() > app.system.centre().x) reach_.x = -reach_.x;
  follow();
  app.controller.addEventListener<EnterFrame>(*this, [this] { follow(); });

  if (options.style == TextLabelOptions::Style::SpellBounce) {
    setScale(BOUNCE_FROM);
    app.tween.create(*this, {.time = BOUNCE_TIME, .scale = 1, .transition = easing::outBounce});
  }
  app.tween.create(*this, {.time = FADE_TIME, .delay = READING_TIME, .alpha = 0, .onComplete = [this] { remove(); }});
}

// On a card, the text can be read over anything.
Rectangle& TextLabel::addCard(Services& app, const std::string& text) {
  auto& words = add(app.bmf.newString(app.fonts.white_hand_64, text, Align::Center));
  words.setScale(TEXT_SCALE);
  words.setFillColor(INK);
  auto& card = add<Rectangle>(Vector(words.bounds().width() + 2 * CARD_MARGIN, CARD_HEIGHT), PAPER);
  card.setCornerRadius(CARD_ROUNDING);
  card.setStroke(CARD_OUTLINE, INK);
  // The words came first because the card's width is taken from them, so the card has to be moved
  // behind them.
  card.toBack();
  return card;
}

// Under the top of the screen there is no room above the target, so the label slides round to its side.
void TextLabel::follow() {
  if (!target_) return remove();
  const float rise = constrain((target_->y() - room_.top) / reach_.y, 0, 1);
  // The label moves on a quarter of an ellipse: a rise of 1 puts it straight above, 0 straight
  // beside, and 0.5 gives 0.87 of the sideways reach and half of the upward one.
  const Vector place = target_->position() + reach_.scaledBy({std::sqrt(1 - rise * rise), -rise});
  setPosition(nearestWithin(room_, place));
}

}  // namespace jolo
