// A test player that knows only what it hears and sees, and plays with real touches. Every activity's tests use it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sim/simulator.h"

namespace jolo {

// The four shapes of screen that every layout must suit.
std::vector<DeviceInfo> screenShapes();
// Those and the rarer ones, for what must be looked at on every shape there is.
std::vector<DeviceInfo> everyScreenShape();

// Names are matched by a part of them. When it ends, any error or missing resource fails the test.
class Child : public Simulator {
 public:
  static constexpr Millis FRAME = SECOND / 30;

  explicit Child(Platform platform = {}, const AppOptions& options = {}) : Simulator(std::move(platform), options) {}
  explicit Child(const std::string& product) : Child({}, {.product = product}) {}
  ~Child();

  bool expectsMissing = false;

  // Looks again every frame. False when the time runs out first.
  [[nodiscard]] bool waitUntil(const std::function<bool()>& condition, Millis limit = 30 * SECOND);

  // Seeing: the images, sprites and texts that are at least partly on the screen, from back to front.
  std::vector<VisibleObject> findAll(std::string_view name);
  std::optional<VisibleObject> find(std::string_view name);  // the front-most
  bool sees(std::string_view name) { return find(name).has_value(); }
  // By the whole text.
  bool reads(std::string_view text);
  [[nodiscard]] bool waitToSee(std::string_view name, Millis limit = 30 * SECOND);

  // Hearing: the next sound after the one last listened to, waiting for it if need be.
  std::optional<SimEvent> listenFor(std::string_view name, Millis limit = 30 * SECOND);
  // How many sounds of that name, or events of another type, there have been.
  int heard(std::string_view name) const { return count(JournalEntry::Type::Sound, name); }
  int count(JournalEntry::Type type, std::string_view name = {}) const;
  // Makes `listenFor` pass over everything so far.
  void forgetSounds() { listened_ = events().size(); }

  // Touching. A tap takes no time.
  void tap(Vector pixel);
  // Fails the test when there is no such thing to see.
  void tap(std::string_view name);
  // Leaves the finger down at the end; one move a frame.
  void dragTo(int id, Vector from, Vector to, int moves = 8);
  void drag(Vector from, Vector to, int moves = 8);
  // Where a point of the design space is on the screen.
  Vector pixel(Vector designPoint);
  Rect pixels(const Rect& designArea);

  // From the launch, or from anywhere, to the animals lesson with its rows listening.
  void goToLesson();
  // Scrolls to the activity's row, such as "whack", and taps it. Returns when its scene has opened, if it does.
  void openActivity(std::string_view activity);
  // Opens the pause panel and taps "resume", "replay" or "menu" after that long.
  void pauseThen(std::string_view button, Millis pause = SECOND);

 private:
  size_t listened_ = 0;
};

}  // namespace jolo
