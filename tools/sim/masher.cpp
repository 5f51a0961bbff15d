/*
 * Plays random input into an engine, one step for each call of act, which returns the milliseconds
 * that the caller has to let pass. The steps are tied together by fingers_, which holds the last
 * position of a finger that is down and nothing for one that is up. Calling random_ with n is
 * taken to give 1 to n, so odds of 25 mean one in 25.
 */
#include "sim/masher.h"

namespace jolo {
namespace {

constexpr int DISTURBANCE_ODDS = 25;
constexpr int LONG_WAIT_ODDS = 40;
constexpr float EDGE = 0.14F;  // of the screen's width
constexpr float NUDGE = 0.15F;

}  // namespace

Millis Masher::act(Mood mood) {
  // A suspension from disturb lasts until the next step, which does nothing but resume.
  if (engine_.isSuspended()) {
    engine_.send(SystemEvent::Resume);
  } else if (mood == Mood::Wild && random_(DISTURBANCE_ODDS) == 1) {
    disturb();
  } else if (random_(3) == 1) {
    useFinger(random_(FINGERS) - 1, mood);
  } else {
    // Most screens hear one finger at a time, so mostly go on with the one that is down.
    const auto down = std::ranges::find_if(fingers_, &std::optional<Vector>::has_value);
    useFinger(down == fingers_.end() ? 0 : static_cast<int>(down - fingers_.begin()), mood);
  }
  return random_(LONG_WAIT_ODDS) == 1 ? random_(3000) : random_.coinToss() ? 0 : random_(200);
}

void Masher::letGo() {
  engine_.send(SystemEvent::Resume);
  for (int id = 0; id < FINGERS; ++id) engine_.touch(TouchPhase::Cancelled, id);
  fingers_ = {};
}

void Masher::useFinger(int id, Mood mood) {
  std::optional<Vector>& finger = fingers_[static_cast<size_t>(id)];
  const int choice = random_(10);
  // A finger that is up can only go down. For one that is down, 1 and 2 jump to a new aim, 3 and 4
  // nudge it, 5 to 9 lift it and 10 cancels it.
  if (!finger) {
    engine_.touch(TouchPhase::Began, id, finger.emplace(aim(mood)));
  } else if (choice <= 4) {
    const float reach = engine_.screen.pixelSize.x * NUDGE;
    finger = choice <= 2 ? aim(mood) : Vector{random_.jittery(finger->x, reach), random_.jittery(finger->y, reach)};
    engine_.touch(TouchPhase::Moved, id, *finger);
  } else {
    engine_.touch(choice == 10 ? TouchPhase::Cancelled : TouchPhase::Ended, id, *std::exchange(finger, std::nullopt));
  }
}

void Masher::disturb() {
  const int choice = random_(4);
  if (choice <= 2) {
    engine_.pressBack(KeyPhase::Down);
    engine_.pressBack(KeyPhase::Up);
  } else {
    engine_.send(choice == 3 ? SystemEvent::Suspend : SystemEvent::MemoryWarning);
  }
}

// At something that can be seen, more often than not.
Vector Masher::aim(Mood mood) {
  const Vector screen = engine_.screen.pixelSize;
  // On a screen 1000 pixels wide a playful finger aims between 140 and 860.
  const float margin = mood == Mood::Playful ? screen.x * EDGE : 0;
  const Rect area{margin, 0, screen.x - margin, screen.y};

  auto objects = engine_.display.visibleObjects();
  std::erase_if(objects, [&](const VisibleObject& object) { return !area.contains(object.box.centre()); });
  if (!objects.empty() && random_(4) > 1) return random_.pick(objects).box.centre();
  return area.topLeft() + area.size().scaledBy({random_(), random_()});
}

}  // namespace jolo
