// The 2D engine: one queue of events on one thread, run against whatever clock its host gives it.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "base/random.h"
#include "engine/audio/audio.h"
#include "engine/audio/recorder.h"
#include "engine/device/device_info.h"
#include "engine/display/display.h"
#include "engine/display/text.h"
#include "engine/display/transitions.h"
#include "engine/input/input.h"
#include "engine/native/alerts.h"
#include "engine/native/links.h"
#include "engine/native/plugins.h"
#include "engine/net/network.h"
#include "engine/physics/physics_world.h"

namespace jolo {

// What the app asks of the engine.
struct EngineSettings {
  ContentSettings content;
  int framesPerSecond = 30;
  int audioSampleRate = 44100;
};

// What the host gives it. The defaults are a silent device on a virtual clock that opens nothing.
struct Platform {
  DeviceInfo device;
  std::filesystem::path resources;
  std::filesystem::path documents;
  std::uint32_t seed = 1;
  bool wallClock = false;
  AudioOutput audioOutput;
  std::unique_ptr<Microphone> microphone;
  Opener opener;
};

enum class SystemEvent { Suspend, Resume, Exit, MemoryWarning };

class Engine {
 public:
  Engine(const EngineSettings& settings, Platform platform);

  const DeviceInfo device;
  Random random;
  Journal journal;
  Files files;
  Timers timers;
  Transitions transitions;
  Audio audio;
  Recorder recorder;
  PhysicsWorld physics;
  Network network;
  Links links;
  NoAdverts adverts;
  SocialPlugin social;
  const Screen screen;
  Textures textures;
  SystemFont systemFont;
  Display display;
  Input input;
  Alerts alerts;

  Signal<> enterFrame;
  Signal<SystemEvent> systemEvent;
  Signal<const std::string&> unhandledError;  // the message of an exception that left a handler

  Millis now() const { return timers.now(); }
  Millis frameTime() const { return frameTime_; }

  // Stops the clock, as a suspension does, while a window puts the pictures loaded so far on the card, for at most
  // `longest` of the host's time. Nothing runs meanwhile and no touch is taken, so that what was just built starts
  // when it is first seen.
  void holdForPictures(Millis longest);
  bool isHeld() const { return hold_.has_value(); }

  // Asks the host to end the app.
  void requestExit() { exitRequested_ = true; }

  // The rest is the host's side.
  bool exitRequested() const { return exitRequested_; }

  // Lets time pass, running the timers and frames that fall due. Does nothing while suspended, and gives the time of
  // a hold to the window's uploads.
  void advance(Millis elapsed);
  Millis timeToNextEvent();
  long frameCount() const { return frameCount_; }
  bool isSuspended() const { return suspended_; }

  // Positions are pixels of the screen held in landscape; a cancelled touch needs none.
  void touch(TouchPhase phase, int id, Vector pixel = {});
  void pressBack(KeyPhase phase);
  void send(SystemEvent event);
  // Runs app code as one event: an exception is reported and goes no further, and removed objects are freed after it.
  void runEvent(const std::function<void()>& handler);

 private:
  Millis nextFrameDue() const { return static_cast<Millis>(frameCount_ + 1) * SECOND / framesPerSecond_; }
  void runFrame();
  bool isStill() const { return suspended_ || hold_; }
  void holdSound() { audio.setSuspended(isStill()); }
  Millis spendOnHold(Millis elapsed);
  void reportError(const std::string& message);

  int framesPerSecond_;
  Millis frameTime_;
  long frameCount_ = 0;
  bool suspended_ = false;
  std::optional<Millis> hold_;  // what is left of it
  bool exitRequested_ = false;
};

}  // namespace jolo
