/*
 * Puts a dark sheet and a panel over the screen and asks for a swipe in one of four directions,
 * picked at random. The gate sends its touches to a SwipeAttempt, whose first verdict other than
 * Pending closes it: a pass runs the protected action, a failure just plays a sound. The back key
 * closes it with no verdict at all.
 */
#include "ui/gate/child_lock.h"

#include "config/layout.h"
#include "config/switches.h"
#include "engine/display/shapes.h"
#include "engine/engine.h"
#include "services/analytics/analytics.h"
#include "services/audio/sfx.h"
#include "services/flow/back_key.h"
#include "services/flow/director.h"
#include "services/graphics/bmf.h"
#include "services/graphics/images.h"
#include "services/lang/translation.h"
#include "services/services.h"
#include "ui/gate/swipe_attempt.h"

namespace jolo {
namespace {

constexpr float OVERLAY_ALPHA = 0.7F;
constexpr Millis FADE_TIME = 300;
constexpr size_t FINGERS = 2;
constexpr size_t SIMULATOR_FINGERS = 1;  // a mouse

struct Challenge {
  // A unit vector on the screen, where y grows downward: {0, -1} is up.
  Vector direction;
  std::string_view instruction;  // a text id
};

constexpr Challenge CHALLENGES[] = {
    {{0, -1}, "CHILD_LOCK_INSTRUCTION_UP"},
    {{0, 1}, "CHILD_LOCK_INSTRUCTION_DOWN"},
    {{-1, 0}, "CHILD_LOCK_INSTRUCTION_LEFT"},
    {{1, 0}, "CHILD_LOCK_INSTRUCTION_RIGHT"},
};

class Gate : public Group {
 public:
  Gate(Services& app, const Challenge& challenge, const Owner& owner, std::function<void()> action)
      : app_(app),
        attempt_(challenge.direction, app.system.isSimulator ? SIMULATOR_FINGERS : FINGERS),
        owner_(owner.lifeline()),
        action_(std::move(action)) {
    // Both fingers have to be reported at once, or the attempt could not see two of them down
    // together.
    app.input.setMultitouch(true);
    app.input.releaseFocus();
    app.input.cancelAll();  // or a finger that holds a button could still press it from under the gate
    // Backing out is not an attempt: neither the action nor the analytics hear of it.
    app.androidBackButton.setAction(*this, [this] { remove(); });
    addOverlay();
    addPanel(challenge.instruction);
    touch.connect(*this, [this](const TouchEvent& event) {
      onTouch(event);
      return true;
    });
  }

 private:
  void addOverlay() {
    auto& overlay = add<Rectangle>(Rect::at({}, app_.system.size()), Color::gray(0));
    overlay.setAlpha(0);
    overlay.setHitTestable(true);  // nothing slips through before the first frame of the fade
    app_.transitions.to(overlay, {.time = FADE_TIME, .alpha = OVERLAY_ALPHA});
  }

  void addPanel(std::string_view instruction) {
    // The group stands at the centre of the screen and its children are placed from there, so the
    // title sits 61 above the middle and the instruction 64 below it.
    auto& panel = add(std::make_unique<Group>(), app_.system.centre());
    panel.add(app_.images.create("images/panel/parent_panel.png", {360, 200}));
    panel.add(app_.images.create("images/panel/parents.png", {189, 117}), {0, 5}).setScale(0.8F);
    panel.add(line("CHILD_LOCK_TITLE", COLORS::RED, 0.4F), {0, -61});
    panel.add(line(instruction, COLORS::TEAL, 0.28F), {0, 64});
    panel.setAlpha(0);
    app_.transitions.to(panel, {.time = FADE_TIME, .alpha = 1, .transition = easing::outQuad});
  }

  std::unique_ptr<ColoredString> line(std::string_view id, Color color, float scale) const {
    return app_.bmf.newColoredString(app_.translation.get(id), {.rgb = color, .scale = scale, .align = Align::Center});
  }

  void onTouch(const TouchEvent& event) {
    // A swipe may well end beyond the edge of the picture.
    if (event.began()) app_.input.setFocus(*this, event.id);
    // Pending leaves the gate up, also after the first of two fingers has lifted; the verdict
    // comes with the last one.
    switch (attempt_.onTouch(event)) {
      case SwipeAttempt::Verdict::Passed: return open();
      case SwipeAttempt::Verdict::Failed: return refuse();
      case SwipeAttempt::Verdict::Pending: return;
    }
  }

  void open() {
    app_.analytics.childLock("opened");
    remove();
    // The owner may have gone while the gate was up, and the action may refer to it. The sound
    // plays either way.
    if (owner_.alive()) action_();
    app_.sfx.play("hot5", {.channel = app_.channels.getConstantChannel()});
  }

  void refuse() {
    app_.analytics.childLock("failed");
    remove();
    app_.sfx.play("bump");
  }

  Services& app_;
  SwipeAttempt attempt_;
  Lifeline owner_;
  std::function<void()> action_;
};

}  // namespace

void ChildLock::protect(Services& app, const Owner& owner, std::function<void()> action) {
  // With the switch on, the action runs at once, inside this call; otherwise it runs later, from a
  // touch, or not at all.
  if (app.switches.IGNORE_CHILD_LOCK) return action();
  app.director.directorView().add<Gate>(app, app.random.pick(CHALLENGES), owner, std::move(action));
}

}  // namespace jolo
