/*
 * Seats the characters from a fixed table and switches them between three clips: waiting, cheering
 * and booing. A reaction starts its clip and a timer, and when that runs out everyone goes back to
 * waiting. With nobody seated, the loops over the characters do nothing.
 */
#include "games/voice/sprites/crowd.h"

#include "base/random.h"
#include "config/layout.h"
#include "services/flow/trigger.h"
#include "services/graphics/sprite_factory.h"
#include "services/services.h"

namespace jolo::voice_game {
namespace {

constexpr Millis REACTION_TIME = 2000;
constexpr float DRAWN_SCALE = 0.7F;  // the frames are this much of their size on the screen

enum class Run { Once, Loop, Bounce };
using enum Run;

struct Clip {
  int start;
  int count;
  Millis time;
  Run run;

  // Once gives a loop count of 1; Loop and Bounce both give 0 and differ in direction alone.
  Sequence named(const char* name) const {
    return {
        name, start, count, time, run == Once ? 1 : 0, run == Bounce ? LoopDirection::Bounce : LoopDirection::Forward};
  }
};

struct Seat {
  const char* firstFrame;
  Clip wait;
  Clip cheer;
  Clip boo;
  float booChance;
  float x;
  float rise;  // from the bottom of the screen
};

// From back to front.
constexpr Seat SEATS[] = {
    {"potato01", {1, 2, 1000, Loop}, {3, 5, 2000, Once}, {8, 17, 2000, Once}, 0.2F, 430, 100},
    {"kiwi01", {1, 5, 700, Bounce}, {6, 13, 900, Bounce}, {19, 12, 900, Once}, 0.7F, 150, 110},
    {"qerlin01", {1, 10, 3000, Loop}, {11, 17, 1800, Bounce}, {28, 14, 1800, Once}, 0.8F, 70, 110},
    {"apple01", {1, 4, 800, Bounce}, {5, 16, 900, Once}, {21, 12, 2000, Once}, 0.8F, 330, 100},
    {"mushroom01", {1, 1, 100, Loop}, {2, 7, 1200, Bounce}, {9, 7, 2000, Once}, 0.5F, 240, 100},
};

}  // namespace

Crowd::Crowd(Services& app) : app_(app) {}

void Crowd::takeSeats() {
  // The stage calls this both when it gets ready and when it enters; the second call must not seat
  // everyone twice.
  if (sheet_) return;
  sheet_.emplace(app_.assets, "crowdSprites", "art.voice.crowd_sprites", SheetLoad::AtOnce);
  for (const Seat& seat : SEATS) {
    auto sprite = app_.sprites.create(
        {.name = seat.firstFrame,
         .sheet = sheet_->id(),
         .scale = app_.system.spriteScale / DRAWN_SCALE,
         .sequenceData = {seat.wait.named("wait"), seat.cheer.named("cheer"), seat.boo.named("boo")}});
    characters_.push_back({add(std::move(sprite), {seat.x, app_.system.height - seat.rise}), seat.booChance});
  }
  wait();
}

void Crowd::leaveSeats() {
  settle_.cancel();
  // The sprites go before the references to them are dropped, and the sheet they draw from goes
  // last.
  for (const Character& character : characters_) character.sprite.remove();
  characters_.clear();
  sheet_.reset();
}

void Crowd::wait() {
  for (const Character& character : characters_) character.sprite.play("wait");
}

void Crowd::cheer() {
  for (const Character& character : characters_) character.sprite.play("cheer");
  settleSoon();
}

void Crowd::boo() {
  for (const Character& character : characters_) {
    // Each character draws its own number: on a 0.6 the kiwi, at 0.7, boos, but the mushroom, at
    // 0.5, carries on with its clip.
    if (app_.random() < character.booChance) character.sprite.play("boo");
  }
  settleSoon();
}

void Crowd::settleSoon() {
  // A new reaction starts the time again: after a cheer at 0 and a boo at 1500 they settle at
  // 3500, not at 2000.
  settle_.cancel();
  settle_ = app_.trigger.create(*this, REACTION_TIME, [this] { wait(); });
}

}  // namespace jolo::voice_game
