// A three-year-old: up to five fingers anywhere, at any moment. The endurance test and the benchmark both play with it.
#pragma once

#include <array>
#include <optional>

#include "engine/engine.h"

namespace jolo {

class Masher {
 public:
  enum class Mood {
    Playful,  // stays away from the edges, where the buttons are, and so gets far into a game
    Wild,     // also the edges, the back key, suspensions and memory warnings
  };

  Masher(Engine& engine, std::uint32_t seed) : engine_(engine), random_(seed) {}

  // Does one thing, in no time, and says how long to wait before the next.
  Millis act(Mood mood);
  // Lifts every finger and brings the app back to the front.
  void letGo();

 private:
  static constexpr int FINGERS = 5;

  void useFinger(int id, Mood mood);
  void disturb();
  Vector aim(Mood mood);

  Engine& engine_;
  Random random_;
  std::array<std::optional<Vector>, FINGERS> fingers_;
};

}  // namespace jolo
