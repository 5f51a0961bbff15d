#include "engine/engine.h"

#include <algorithm>

#include "base/console.h"

namespace jolo {

Engine::Engine(const EngineSettings& settings, Platform platform)
    : device(std::move(platform.device)),
      random(platform.seed),
      files(journal, std::move(platform.resources), std::move(platform.documents)),
      transitions(timers),
      audio(timers, files, journal, std::move(platform.audioOutput), settings.audioSampleRate),
      recorder(timers, files, journal, std::move(platform.microphone)),
      network(!platform.wallClock),
      links(journal, device.store, std::move(platform.opener)),
      adverts(timers, journal),
      screen({device.screenWidth, device.screenHeight}, settings.content),
      textures(files, journal, screen.imageSuffix),
      systemFont(files, journal, 1 / screen.contentScale),
      display(screen),
      input(display),
      alerts(display, systemFont, journal),
      framesPerSecond_(settings.framesPerSecond),
      frameTime_(SECOND / settings.framesPerSecond) {}

void Engine::advance(Millis elapsed) {
  if (suspended_) return;
  const Millis end = now() + elapsed;
  for (;;) {
    const auto timerDue = timers.nextDue();
    if (timerDue && *timerDue <= std::min(end, nextFrameDue())) {
      runEvent([this] { timers.fireNext(); });
    } else if (nextFrameDue() <= end) {
      runFrame();
    } else {
      break;
    }
  }
  timers.advanceTo(end);
}

Millis Engine::timeToNextEvent() {
  return std::min(timers.nextDue().value_or(nextFrameDue()), nextFrameDue()) - now();
}

void Engine::runFrame() {
  timers.advanceTo(nextFrameDue());
  ++frameCount_;
  runEvent([this] { network.update(); });
  runEvent([this] { transitions.update(); });
  runEvent([this] { physics.step(frameTime_); });
  runEvent([this] { enterFrame.emit(); });
  runEvent([this] { display.advance(frameTime_); });
  audio.update();
  recorder.update();
}

void Engine::touch(TouchPhase phase, int id, Vector pixel) {
  if (suspended_) return;
  runEvent([&] {
    if (phase == TouchPhase::Cancelled) {
      input.cancel(id);
    } else {
      input.handle(phase, id, screen.toContent(pixel));
    }
  });
}

void Engine::pressBack(KeyPhase phase) {
  if (suspended_) return;
  runEvent([&] {
    if (!alerts.isOpen()) {
      input.backKey.emit(phase);
    } else if (phase == KeyPhase::Up) {
      alerts.dismiss();
    }
  });
}

void Engine::send(SystemEvent event) {
  if (event == SystemEvent::Suspend || event == SystemEvent::Resume) {
    const bool suspend = event == SystemEvent::Suspend;
    if (suspend == suspended_) return;
    if (suspend) runEvent([this] { input.cancelAll(); });
    suspended_ = suspend;
    audio.setSuspended(suspend);
  }
  runEvent([&] { systemEvent.emit(event); });
  // Whatever the app does about it, nobody is overheard while it is out of sight.
  if (suspended_) recorder.stop();
}

void Engine::runEvent(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& error) {
    reportError(error.what());
  }
  display.freeRemoved();
}

void Engine::reportError(const std::string& message) {
  trace("unhandled error: {}", message);
  journal.write({.type = JournalEntry::Type::Error, .name = message});
  try {
    unhandledError.emit(message);
  } catch (const std::exception& error) {
    trace("while reporting it: {}", error.what());
  }
}

}  // namespace jolo
