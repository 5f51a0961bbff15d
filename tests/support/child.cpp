/*
 * Plays the simulated app by touch and judges it by the objects on the screen and the journal of
 * events. Looking goes through findAll, and waiting for something to happen goes through
 * waitUntil, which lets the app run a frame between looks. listenFor moves a cursor through the
 * events, so the order of its calls matters, while count goes through the whole journal each time.
 * The lesson helpers are built from these and from touches of finger 1.
 */
#include "support/child.h"

#include <gtest/gtest.h>

#include "services/flow/director.h"

namespace jolo {
namespace {

constexpr Millis SPLASH_GONE = 2800;
constexpr Millis SCENE_SETTLES = 1000;

bool has(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

}  // namespace

std::vector<DeviceInfo> screenShapes() {
  return {{"Linux", 960, 640}, {"Linux", 1280, 720}, {"iPad", 1024, 768}, {"iPhone", 1136, 640}};
}

std::vector<DeviceInfo> everyScreenShape() {
  auto shapes = screenShapes();
  shapes.insert(shapes.end(), {{"Linux", 1280, 800}, {"iPad", 2048, 1536}});
  return shapes;
}

// Runs over the whole journal, also what listenFor has passed. expectsMissing excuses missing
// resources, but not errors.
Child::~Child() {
  for (const SimEvent& event : events()) {
    EXPECT_NE(event.type, JournalEntry::Type::Error) << event.name;
    EXPECT_TRUE(expectsMissing || event.type != JournalEntry::Type::Missing) << "missing " << event.name;
  }
}

// Looks before it waits, so a condition that already holds takes no time, and a limit of 0 means a
// single look.
bool Child::waitUntil(const std::function<bool()>& condition, Millis limit) {
  for (Millis waited = 0; !condition(); waited += FRAME) {
    if (waited >= limit) return false;
    wait(FRAME);
  }
  return true;
}

// Keeps the order of objects(), on which find relies when it takes the last as the front-most. An
// empty name matches everything on the screen.
std::vector<VisibleObject> Child::findAll(std::string_view name) {
  const Rect screen = Rect::at({}, engine().screen.pixelSize);
  auto found = objects();
  std::erase_if(found,
                [&](const VisibleObject& object) { return !has(object.name, name) || !object.box.overlaps(screen); });
  return found;
}

std::optional<VisibleObject> Child::find(std::string_view name) {
  const auto found = findAll(name);
  return found.empty() ? std::nullopt : std::optional(found.back());
}

bool Child::reads(std::string_view text) {
  return std::ranges::any_of(findAll(text), [&](const VisibleObject& object) { return object.name == text; });
}

bool Child::waitToSee(std::string_view name, Millis limit) {
  return waitUntil([&] { return sees(name); }, limit);
}

// Sounds that do not match are passed over for good: after listening for a later sound, an earlier
// one can no longer be heard. When the time runs out, the cursor stands at the end of the journal.
std::optional<SimEvent> Child::listenFor(std::string_view name, Millis limit) {
  const auto hears = [&] {
    while (listened_ < events().size()) {
      const SimEvent& event = events()[listened_++];
      if (event.type == JournalEntry::Type::Sound && has(event.name, name)) return true;
    }
    return false;
  };
  if (!waitUntil(hears, limit)) return std::nullopt;
  // The cursor has already moved past the match, hence the step back.
  return events()[listened_ - 1];
}

int Child::count(JournalEntry::Type type, std::string_view name) const {
  return static_cast<int>(std::ranges::count_if(
      events(), [&](const SimEvent& event) { return event.type == type && has(event.name, name); }));
}

void Child::tap(Vector pixel) {
  down(1, pixel);
  up(1, pixel);
}

void Child::tap(std::string_view name) {
  const auto object = find(name);
  ASSERT_TRUE(object) << "cannot see " << name << " in " << scene();
  tap(object->box.centre());
}

// Steps count from 1, so that with 8 moves the first goes an eighth of the way and the last lands
// exactly on the target. With no moves the finger stays at its start.
void Child::dragTo(int id, Vector from, Vector to, int moves) {
  down(id, from);
  for (int step = 1; step <= moves; ++step) {
    wait(FRAME);
    move(id, from + (to - from) * (static_cast<float>(step) / static_cast<float>(moves)));
  }
}

void Child::drag(Vector from, Vector to, int moves) {
  dragTo(1, from, to, moves);
  up(1, to);
}

Vector Child::pixel(Vector designPoint) {
  return engine().screen.contentToPixels().apply(app().director.directorView().localToContent(designPoint));
}

// Two corners are enough only while the view is not rotated.
Rect Child::pixels(const Rect& designArea) {
  const Vector topLeft = pixel(designArea.topLeft());
  const Vector bottomRight = pixel({designArea.right, designArea.bottom});
  return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

void Child::goToLesson() {
  // Waits just for what is left of the splash: 1800 ms when called at 1000, nothing after 2800.
  wait(std::max(0.0, SPLASH_GONE - now()));
  if (scene() != LESSON_SCENE || !sees("animals_icon_")) changeScene(LESSON_SCENE, "animals");
  wait(SCENE_SETTLES);
}

void Child::openActivity(std::string_view activity) {
  goToLesson();
  const std::string icon = "animals_icon_" + std::string(activity);
  const Rect reach = Rect::at({}, engine().screen.pixelSize).grown(-60);
  const auto inReach = [&] { return sees(icon) && reach.contains(find(icon)->box.centre()); };
  // Looks before each drag and stops once the icon is in reach. Two drags down the screen and then
  // six up search one side of the starting place, come back and go on past it. If the icon is
  // still nowhere to be seen, the tap below fails the test.
  for (const float direction : {1.F, 1.F, -1.F, -1.F, -1.F, -1.F, -1.F, -1.F}) {
    if (inReach()) break;
    const Vector start = pixel({350, 140});
    dragTo(1, start, start + Vector(0, 200 * direction));
    wait(SECOND);
    up(1, start);
    wait(SECOND);
  }
  tap(icon);
  wait(200);
}

void Child::pauseThen(std::string_view button, Millis pause) {
  tap("pause_button");
  wait(pause);
  // Names match by a part, so the "square/" narrows the search to buttons with that in their path.
  tap("square/" + std::string(button) + "_button");
}

}  // namespace jolo
