/*
 * Shows one of two images, at rest or pressed, with a label built from text layers, and turns
 * touches into press and release callbacks. One finger at a time holds the button: heldBy_ is set
 * when it lands and cleared when its touch is over, and other touches change nothing. The
 * constructor puts every part in its resting state before it connects the touch listener.
 */
#include "ui/button.h"

#include "engine/engine.h"
#include "services/graphics/images.h"
#include "services/services.h"

namespace jolo {

Button::Button(Services& app, const ButtonOptions& options)
    : Button(app, app.images.create(options.images + "_off.png", options.size),
             app.images.create(options.images + "_on.png", options.size), options) {}

Button::Button(Services& app, std::unique_ptr<DisplayObject> rest, std::unique_ptr<DisplayObject> pressed,
               ButtonOptions options)
    : app_(app),
      options_(std::move(options)),
      rest_(add(std::move(rest))),
      pressed_(pressed ? &add(std::move(pressed)) : nullptr) {
  if (pressed_) {
    pressed_->setAlpha(options_.overAlpha);
    pressed_->scaleBy(options_.overScale);
  }
  showPressed(false);
  setText(options_.label.text);
  setPosition(options_.position);
  touch.connect(*this, [this](const TouchEvent& event) {
    onTouch(event);
    return true;
  });
}

void Button::setText(std::string text) {
  ButtonText& label = options_.label;
  label.text = std::move(text);
  // The layers are rebuilt, not edited. The pressed scale and alpha sit on the group, so a text
  // set during a press keeps them.
  text_.clear();
  if (label.text.empty()) return;

  if (label.emboss) {
    // A light label gets a strong shadow and a faint highlight, a dark one the reverse: white
    // averages 1, so its shadow has alpha 128 and its highlight 20.
    const bool bright = (label.color.red + label.color.green + label.color.blue) / 3 > 0.5F;
    addTextLayer({1.5, 1.5}, Color::fromBytes(255, 255, 255, bright ? 20 : 140));
    addTextLayer({-1, -1}, Color::fromBytes(0, 0, 0, bright ? 128 : 20));
  }
  addTextLayer({}, label.color);
}

void Button::addTextLayer(Vector offset, Color color) {
  const ButtonText& label = options_.label;
  text_.add<Text>(app_.engine.systemFont, label.text, TextStyle{.size = label.size, .bold = true, .color = color})
      .setPosition(offset + Vector(0, label.offset));
}

void Button::onTouch(const TouchEvent& event) {
  if (event.began() && isActive) {
    heldBy_ = event.id;
    app_.input.setFocus(*this, event.id);
    showPressed(true);
    fire(ButtonEvent::Phase::Press, event);
    return;
  }
  // An empty heldBy_ equals no id, so a touch that began while the button was inactive stops here.
  if (event.id != heldBy_) return;

  const bool engaged = isActive && contentBounds().contains(event.position);
  showPressed(engaged && !event.over());
  // The hold ends before the callback runs, so a release handler finds the button back at rest.
  if (event.over()) heldBy_.reset();
  if (engaged && event.ended()) fire(ButtonEvent::Phase::Release, event);
}

void Button::fire(ButtonEvent::Phase phase, const TouchEvent& event) {
  if (options_.onEvent) {
    options_.onEvent({phase, *this, event.position - contentBounds().topLeft()});
  } else if (const auto& action = phase == ButtonEvent::Phase::Press ? options_.onPress : options_.onRelease) {
    action();
  }
}

void Button::showPressed(bool pressed) {
  // Without a pressed look the label does not change either.
  if (!pressed_) return;
  rest_.setVisible(!pressed);
  pressed_->setVisible(pressed);
  text_.setScale(pressed ? options_.overScale : 1);
  text_.setAlpha(pressed ? pressed_->alpha() : rest_.alpha());
}

}  // namespace jolo
