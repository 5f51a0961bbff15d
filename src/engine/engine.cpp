/*
 * The host passes in elapsed time, touches, keys and system events, and the engine turns them into
 * events that run one after another. advance() picks timers and frames in the order they fall due,
 * and handlers go through runEvent(), which stops their exceptions and then frees removed objects.
 * Suspension and a hold for uploads each stop the clock, the touches and the sound.
 */
#include "engine/engine.h"

#include <algorithm>

#include "base/console.h"

namespace jolo {

// Members are built in the order the header declares them, and many take references to earlier
// ones, so that order matters. On a virtual clock the network waits for its answers.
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
  elapsed = spendOnHold(elapsed);
  const Millis end = now() + elapsed;
  while (!hold_) {
    const auto timerDue = timers.nextDue();
    // A timer due at the same moment as a frame goes first. At 30 frames a second, 100 ms from the
    // start run the frames at 33.3, 66.7 and 100, each after the timers due by then.
    if (timerDue && *timerDue <= std::min(end, nextFrameDue())) {
      runEvent([this] { timers.fireNext(); });
    } else if (nextFrameDue() <= end) {
      runFrame();
    } else {
      break;
    }
  }
  // A hold that an event began stops the clock at that event's time.
  if (!hold_) timers.advanceTo(end);
}

void Engine::holdForPictures(Millis longest) {
  if (!textures.isUploading()) return;
  hold_ = longest;
  input.cancelAll();  // a finger lifted meanwhile would go unheard
  // Must follow the change of hold_, which holdSound() reads through isStill().
  holdSound();
}

// Gives what is left of `elapsed` for the app once the hold is over.
Millis Engine::spendOnHold(Millis elapsed) {
  if (!hold_) return elapsed;
  const bool uploading = textures.isUploading();
  // With 500 left, 200 of uploading leaves 300 and gives the app nothing. Another 400 then ends
  // the hold and gives the app 100. Once the uploads are done, all of the time is the app's.
  if (uploading && elapsed < *hold_) {
    *hold_ -= elapsed;
    return 0;
  }
  const Millis left = uploading ? elapsed - *hold_ : elapsed;
  hold_.reset();
  holdSound();
  return left;
}

Millis Engine::timeToNextEvent() {
  if (hold_) return frameTime_;  // the window uploads a little every frame
  return std::min(timers.nextDue().value_or(nextFrameDue()), nextFrameDue()) - now();
}

void Engine::runFrame() {
  // The clock moves before the count, because nextFrameDue() is worked out from the count.
  timers.advanceTo(nextFrameDue());
  ++frameCount_;
  // Each step is an event of its own, so an exception in one does not cost the frame the others.
  // Listeners of enterFrame see what answers, transitions and physics have already changed.
  runEvent([this] { network.update(); });
  runEvent([this] { transitions.update(); });
  runEvent([this] { physics.step(frameTime_); });
  runEvent([this] { enterFrame.emit(); });
  runEvent([this] { display.advance(frameTime_); });
  audio.update();
  recorder.update();
}

void Engine::touch(TouchPhase phase, int id, Vector pixel) {
  if (isStill()) return;
  runEvent([&] {
    if (phase == TouchPhase::Cancelled) {
      input.cancel(id);
    } else {
      input.handle(phase, id, screen.toContent(pixel));
    }
  });
}

void Engine::pressBack(KeyPhase phase) {
  if (isStill()) return;
  runEvent([&] {
    // An open alert keeps the back key from the app: the press is swallowed and the release
    // dismisses the alert.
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
    // A repeated suspend or resume is dropped whole, without reaching the app's listeners.
    if (suspend == suspended_) return;
    // Touches are cancelled before the app hears of the suspension, so no listener is left waiting
    // for a finger to lift.
    if (suspend) runEvent([this] { input.cancelAll(); });
    suspended_ = suspend;
    holdSound();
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
  // Freed only now, after an exception too, because the handler may have removed the very object
  // it was running on.
  display.freeRemoved();
}

void Engine::reportError(const std::string& message) {
  trace("unhandled error: {}", message);
  journal.write({.type = JournalEntry::Type::Error, .name = message});
  // An exception from a listener here is only traced; reporting it again could go round for ever.
  try {
    unhandledError.emit(message);
  } catch (const std::exception& error) {
    trace("while reporting it: {}", error.what());
  }
}

}  // namespace jolo
