/*
 * The front of queue_ is the alert on screen and the rest wait behind it. present() builds the
 * view for the front entry, and dismiss() removes that view, drops the entry and presents the
 * next. A button on the card calls press() with its number, just as other code may.
 */
#include "engine/native/alerts.h"

#include <algorithm>

#include "engine/display/display.h"
#include "engine/display/shapes.h"
#include "engine/display/text.h"

namespace jolo {
namespace {

constexpr float CARD_WIDTH = 270;
constexpr float MARGIN = 14;
constexpr float GAP = 6;
constexpr float INNER_WIDTH = CARD_WIDTH - 2 * MARGIN;
constexpr float BUTTON_HEIGHT = 32;
constexpr float CARD_RADIUS = 16;
constexpr float BUTTON_RADIUS = 10;

constexpr Color VEIL{0, 0, 0, 0.6F};
constexpr Color PAPER = Color::fromBytes(255, 246, 224);
constexpr Color INK = Color::fromBytes(74, 44, 26);
constexpr Color BUTTON = Color::fromBytes(12, 113, 135);
constexpr Color BUTTON_PRESSED = Color::fromBytes(8, 78, 94);

constexpr TextStyle TITLE{.size = 17, .bold = true, .width = INNER_WIDTH, .align = Align::Center, .color = INK};
constexpr TextStyle MESSAGE{.size = 13, .width = INNER_WIDTH, .align = Align::Center, .color = INK};
constexpr TextStyle LABEL{.size = 15, .bold = true};

// A column of texts and buttons on a sheet of paper that grows with them.
class Card : public Group {
 public:
  explicit Card(SystemFont& font) : font_(font) {
    setAnchorChildren(true);
    // Anchored at the middle of its top edge, the paper grows downwards only.
    paper_.setAnchor({0.5F, 0});
    paper_.setCornerRadius(CARD_RADIUS);
    paper_.setStroke(2, INK);
  }

  void addText(const std::string& text, const TextStyle& style) {
    // An empty text takes up neither room nor a gap.
    if (!text.empty()) append(add<Text>(font_, text, style));
  }

  void addButton(const std::string& label, std::function<void()> onClicked) {
    auto& button = add<Group>();
    auto& face = button.add<Rectangle>(Vector(INNER_WIDTH, BUTTON_HEIGHT), BUTTON);
    face.setCornerRadius(BUTTON_RADIUS);
    auto& text = button.add<Text>(font_, label, LABEL);
    // Labels wider than 228 shrink to fit, so one of 456 gets half size; short ones are not
    // enlarged. The inner max keeps an empty label from dividing by zero.
    text.setScale(std::min(1.F, (INNER_WIDTH - MARGIN) / std::max(1.F, text.size().x)));
    append(button);

    // Only a touch that both begins and ends on the button counts, not one that was on its way when the alert came.
    button.touch.connect(button, [&face, onClicked = std::move(onClicked)](const TouchEvent& touch) {
      // The pressed colour doubles as the record that the touch began here. A release that is no
      // click returns false and travels on to the view, which resets the colours of all buttons.
      if (touch.began()) face.setFillColor(BUTTON_PRESSED);
      const bool clicked = touch.ended() && face.fillColor() == BUTTON_PRESSED;
      if (clicked) onClicked();
      return clicked || !touch.over();
    });
    faces_.push_back(&face);
  }

  void releaseButtons() {
    for (Rectangle* face : faces_) face->setFillColor(BUTTON);
  }

 private:
  void append(DisplayObject& object) {
    // A first object 32 high is centred at 14 + 16 = 30 and moves nextY_ to 52. The paper becomes
    // 52 - 6 + 14 = 60 high, with the same margin above and below.
    const float height = object.bounds().height();
    object.setY(nextY_ + height / 2);
    nextY_ += height + GAP;
    paper_.setSize({CARD_WIDTH, nextY_ - GAP + MARGIN});
  }

  SystemFont& font_;
  Rectangle& paper_ = add<Rectangle>(Vector(), PAPER);
  std::vector<Rectangle*> faces_;
  float nextY_ = MARGIN;
};

}  // namespace

void Alerts::show(const Owner& owner, Alert alert) {
  // The lifeline guards only the callback: an alert whose owner has gone is still shown.
  queue_.push_back({owner.lifeline(), std::move(alert)});
  if (queue_.size() == 1) present();
}

bool Alerts::press(int button) {
  if (!isOpen() || button < 1 || button > std::ssize(queue_.front().alert.buttons)) return false;
  // Taken out first, because dismiss() pops the entry. The callback runs last, so an alert it asks
  // for joins the queue behind those already waiting.
  const Entry entry = std::move(queue_.front());
  dismiss();
  if (entry.owner.alive() && entry.alert.onClicked) entry.alert.onClicked(button);
  return true;
}

void Alerts::dismiss() {
  if (!isOpen()) return;
  view_->remove();
  queue_.pop_front();
  if (isOpen()) present();
}

void Alerts::present() {
  const Alert& alert = queue_.front().alert;
  // Written when the alert appears, not when it is asked for.
  journal_.write({.type = JournalEntry::Type::Alert, .name = alert.title, .buttons = alert.buttons});

  const Rect& picture = display_.picture();
  // Input takes any child of the overlay as the sign of an open alert.
  auto& view = display_.overlay().add<Group>();
  view_ = view;
  view.add<Rectangle>(picture, VEIL);

  auto& card = view.add(std::make_unique<Card>(font_), picture.centre());
  card.addText(alert.title, TITLE);
  card.addText(alert.message, MESSAGE);
  // Each button keeps its own copy of the number, counted from 1.
  for (int number = 0; const auto& label : alert.buttons) card.addButton(label, [this, n = ++number] { press(n); });
  // In a picture 320 high, a card of 612 is halved to fit 306.
  card.setScale(std::min(1.F, (picture.height() - MARGIN) / card.bounds().height()));
  if (display_.isPortrait()) card.setRotation(-90);

  // Takes whatever the buttons let through, so no touch reaches the app's objects behind the veil.
  view.touch.connect(view, [&card](const TouchEvent& touch) {
    if (touch.over()) card.releaseButtons();
    return true;
  });
}

}  // namespace jolo
