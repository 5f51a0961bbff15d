/*
 * Lines up a card for each lesson and moves the whole row by its own x, which the scroller
 * changes. Touches on a card or on the catcher behind the cards go to the scroller; it asks
 * settleNear where to rest, and a tap on a card leads to selectLesson. Once leaving_ is set,
 * touches are refused.
 */
#include "scenes/menu/carousel.h"

#include <algorithm>
#include <cmath>

#include "engine/display/shapes.h"
#include "engine/engine.h"
#include "scenes/menu/menu_button.h"
#include "services/audio/sfx.h"
#include "services/audio/sounds.h"
#include "services/flow/director.h"
#include "services/flow/manager.h"
#include "services/services.h"

namespace jolo {
namespace {

constexpr float PITCH = 240;
constexpr float FIRST_CARD_X = 355;  // in the row
constexpr float FIRST_REST_X = -112;
constexpr float ENTRY_DISTANCE = 250;
constexpr Vector CATCHER_CORNER{140, 0};
constexpr Vector CATCHER_SIZE{200, 190};  // wider by a pitch for each card

// The row's x with that card, counted from 0, in the middle of the screen.
float restX(size_t card) {
  // Card k stands at 355 + 240k in the row, so at rest it is at 355 - 112 = 243; for card 2 that
  // is 835 - 592.
  return FIRST_REST_X - static_cast<float>(card) * PITCH;
}

}  // namespace

Carousel::Carousel(Services& app, float rowY)
    : app_(app),
      scroller_(app, *this,
                {.lowest = restX(app.menu.ALL_LESSONS.size() - 1), .highest = restX(0), .snap = [this](float heading) {
                   return settleNear(heading);
                 }}) {
  // Set first, since addCard reads y().
  setY(rowY);
  addCatcher();
  for (const std::string& lesson : app.menu.ALL_LESSONS) addCard(app.menu.MENU_DATA.at(lesson));
  takeStartPosition();
}

// Takes the touches that fall between the cards.
void Carousel::addCatcher() {
  const Vector cards(static_cast<float>(app_.menu.ALL_LESSONS.size()) * PITCH, 0);
  auto& catcher = add<Rectangle>(Rect::at(CATCHER_CORNER, CATCHER_SIZE + cards));
  catcher.setAlpha(0);
  catcher.setHitTestable(true);
  catcher.touch.connect(*this, [this, &catcher](const TouchEvent& event) {
    if (leaving_) return false;
    scroller_.onTouch(catcher, event);
    return true;
  });
}

void Carousel::addCard(const MenuEntry& entry) {
  auto& card = add<MenuButton>(app_, entry);
  card.setPosition({FIRST_CARD_X + static_cast<float>(cards_.size()) * PITCH, y()});
  cards_.push_back(&card);
  card.touch.connect(*this, [this, &card, &entry](const TouchEvent& event) {
    if (leaving_) return false;
    if (scroller_.onTouch(card, event)) selectLesson(entry);
    return true;
  });
}

void Carousel::takeStartPosition() {
  const std::vector<std::string>& lessons = app_.menu.ALL_LESSONS;
  const std::optional<std::string>& lastLesson = app_.controller.lastLesson;
  const auto last = lastLesson ? std::ranges::find(lessons, *lastLesson) : lessons.end();
  const float start = restX(last == lessons.end() ? 0 : static_cast<size_t>(last - lessons.begin()));
  // Without a last lesson the row starts at -112 - 250 = -362 and glides in. Otherwise it is put
  // at its resting place at once, which is the first card's if the name is not in the list.
  setX(lastLesson ? start : start - ENTRY_DISTANCE);
  scroller_.glideTo(start);
}

float Carousel::settleNear(float heading) {
  // Each card has a stretch of 240: a heading of -600 gives ceil(2.5) - 1 = 2, which rests at
  // -592. The heading must be below 0 and no less than -240 times the number of cards.
  const auto card = static_cast<size_t>(std::ceil(-heading / PITCH)) - 1;
  cards_.at(card)->onFocus();
  return restX(card);
}

void Carousel::selectLesson(const MenuEntry& entry) {
  app_.sfx.playClick();
  app_.sounds.playLessonTitle(entry.name);
  if (entry.comingSoon) {
    app_.engine.alerts.show(*this, {.title = "Coming soon!", .buttons = {"OK"}});
    return;
  }
  leaving_ = true;
  // With keepMusic the lesson scene does not start its own track.
  app_.director.changeScene(entry.scene, {.name = entry.name, .keepMusic = true});
}

}  // namespace jolo
