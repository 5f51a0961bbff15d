/*
 * Works out where each picture of the song starts, stops and leaves, from the screen size and the
 * score's area. visit describes the round trip of an animal, and flyBy alters such a visit into a
 * crossing. The grass and the background have no way out and earn no points: they stay.
 */
#include "animals/song/guests.h"

namespace jolo::animals_song {
namespace {

using karaoke::AnimateSpec;
using karaoke::Layer;

constexpr int POINTS = 500;
constexpr float WINGS = 100;  // how far outside the screen a guest waits
constexpr Millis STAY = 1000;
constexpr float GRASS_RISE = 50;
// From the monkey's middle to the score's left edge: its ropes come straight down left of it.
constexpr float MONKEY_ROOM = 114;

// Slides in, stays a moment, and leaves the way it came.
AnimateSpec visit(std::string frame, Vector from, Vector to, Easing leaving = easing::inQuad) {
  // p1 to p2 is the way in and p3 the way out, so a p3 equal to p1 sends the guest back where it
  // came from.
  return {.name = std::move(frame),
          .p1 = from,
          .p2 = to,
          .e1 = easing::outQuad,
          .d = STAY,
          .p3 = from,
          .e2 = leaving,
          .points = POINTS};
}

// Flaps in, hovers in the middle, and flies on.
AnimateSpec flyBy(const std::string& animal, int frames, Vector from, Vector middle, Millis approach) {
  AnimateSpec spec = visit(animal + "_0001", from, middle);
  spec.sequence.count = frames;
  spec.t1 = approach;
  // The exit mirrors the entrance. On a screen 480 wide the bee goes from 580 to 240, then on to
  // -100, as far outside as it began.
  spec.p3 = middle + (middle - from);
  return spec;
}

AnimateSpec grass(Vector from) {
  return {.name = "grass",
          .layer = Layer::Front,
          .p1 = from,
          .p2 = from - Vector(0, GRASS_RISE),
          .e1 = easing::outQuad,
          .cannotTouch = true,
          .donotClean = true};
}

}  // namespace

std::map<std::string, AnimateSpec> guestsOf(Vector screen, const Rect& score) {
  const auto [w, h] = screen;
  const float monkey = score.left - MONKEY_ROOM;
  // On a 480 by 320 screen these are 120, 360, 80 and 200, so the bear rises from (360, 420) to
  // (360, 230).
  const float left = w / 4;
  const float right = 3 * w / 4;
  const float high = h / 4;
  const float low = 5 * h / 8;
  return {
      {"bear", visit("bear", {right, h + WINGS}, {right, low + 30})},
      {"bee", flyBy("bee", 10, {w + WINGS, high}, {w / 2, high}, 300)},
      {"bird", flyBy("bird", 6, {-WINGS, high}, {w / 2, high}, 700)},
      {"cat", visit("cat", {left, -WINGS}, {left, high})},
      {"dog", visit("dog", {right, h + WINGS}, {right, low + 50})},
      {"frog", visit("frog", {left, h + WINGS}, {left, low + 50})},
      {"grass", grass({w / 2 - 10, h})},
      {"lion", visit("lion", {left, h + WINGS}, {left, low + 30})},
      {"monkey", visit("monkey", {monkey, -WINGS}, {monkey, high + 20}, easing::linear)},
      {"mouse", visit("mouse", {left, h + WINGS}, {left, low + 50})},
      {"pig", visit("pig", {-WINGS, low}, {left - 40, low})},
      {"tiger", visit("tiger", {w + WINGS, high}, {right + 60, high})},
      {"turtle", visit("turtle", {w + WINGS, low}, {right + 40, low})},
  };
}

AnimateSpec backgroundOf(Vector screen) {
  // Both places are the same, so nothing moves: only the alpha changes, from a1 = 0.
  return {.name = "background",
          .layer = Layer::Back,
          .p1 = screen / 2,
          .a1 = 0,
          .p2 = screen / 2,
          .e1 = easing::outQuad,
          .cannotTouch = true,
          .donotClean = true};
}

}  // namespace jolo::animals_song
