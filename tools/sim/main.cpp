// jolo-sim: the app as any edition on any device, in a window or headless under a script. See docs/simulator.md.
#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>

#include "app/desktop.h"
#include "base/console.h"
#include "base/lists.h"
#include "config/editions.h"
#include "config/engine_settings.h"
#include "engine/audio/wav_writer.h"
#include "sim/script.h"
#include "sim/simulator.h"

namespace jolo {
namespace {

// The exit code when an exception ends the run, be it a bad option or a wrong script command. A
// headless run whose app journalled an error gives EXIT_FAILURE instead.
constexpr int USAGE_ERROR = 2;

// describeOptions binds the parser to these fields by reference, so a Request may be moved only
// after parsing.
struct Request {
  Platform platform{.resources = findResources(), .seed = seedFromTime()};
  AppOptions app;
  std::string audioOut;
  std::string script;
};

void describeOptions(CLI::App& cli, Request& request) {
  Platform& platform = request.platform;
  DeviceInfo& device = platform.device;
  // For options that need a setter instead of a plain variable. The callbacks run inside
  // cli.parse, after this function has returned, so they may capture parts of request but no local
  // objects.
  const auto each = [&cli](const char* name, const char* help, const std::function<void(std::string)>& take) {
    return cli.add_option(name)->description(help)->expected(1)->each(take);
  };

  cli.add_option("--product", request.app.product, "The edition")->type_name("CODE");
  cli.add_option("--model", device.model, "The device's model");
  each("--screen", "The device's screen", [&](const auto& size) { device.setScreen(size); })->type_name("WxH");
  cli.add_option("--store", device.store, "The store that the app came from")->type_name("NAME");
  each("--locale", "The device's language and country", [&](const auto& locale) {
    device.setLocale(locale);
  })->type_name("ll_CC");
  cli.add_flag("--simulator", device.simulator, "Report the simulator environment");
  each("--switch", "Set a developer switch; may be repeated", [&](const auto& name) { request.app.switches.set(name); })
      ->take_all()
      ->type_name("NAME[=VALUE]");
  cli.add_option("--settings", request.app.settings, "The build's addresses, ids and keys")->check(CLI::ExistingFile);
  cli.add_option("--seed", platform.seed, "Seed of the random source");
  cli.add_option("--documents", platform.documents, "The documents directory; by default a temporary one")
      ->type_name("DIR");
  cli.add_option("--resources", platform.resources, "The resources directory")->check(CLI::ExistingDirectory);
  each("--mic", "What the microphone hears, in a loop", [&](const auto& file) {
    platform.microphone = makeLoopMicrophone(file);
    // Leaves through cli.parse, so a bad file ends the run before there is an engine.
    if (!platform.microphone) throw std::invalid_argument("not a sound file: " + file);
  })->type_name("FILE.wav");
  cli.add_option("--audio-out", request.audioOut, "Write the mix")->type_name("FILE.wav");
  cli.add_option("--script", request.script, "Run these commands headless; - is standard input")->type_name("FILE");
}

int runHeadless(Request request) {
  std::ifstream file;
  if (request.script != "-") file.open(request.script);
  // For "-" the stream was never opened and so has not failed; being closed, it then selects
  // std::cin below.
  if (!file) throw std::invalid_argument("cannot read " + request.script);

  Simulator simulator(std::move(request.platform), request.app);
  runScript(simulator, file.is_open() ? file : std::cin, std::cout);
  // Sent here rather than left to the destructor, so that errors journalled during the exit still
  // count in the result.
  simulator.exit();
  return simulator.hadError() ? EXIT_FAILURE : EXIT_SUCCESS;
}

int run(Request request) {
  if (!contains(ALL_EDITIONS, request.app.product))
    throw std::invalid_argument("no such edition: " + request.app.product);

  // Must outlive the app, because onMix keeps a reference to it. Declared here, it is destroyed
  // only after runHeadless or runInWindow has returned.
  std::optional<WavWriter> mix;
  if (!request.audioOut.empty()) {
    if (!mix.emplace(request.audioOut, engineSettings().audioSampleRate, 2).good()) {
      throw std::invalid_argument("cannot write " + request.audioOut);
    }
    request.platform.audioOutput.onMix = [&mix](std::span<const float> samples) { mix->write(samples); };
  }
  std::optional<TempDir> documents;
  // Like the mix, the directory has to outlive the app. With the path filled in, Simulator makes
  // no temporary directory of its own.
  if (request.platform.documents.empty()) request.platform.documents = documents.emplace().path();

  if (!request.script.empty()) return runHeadless(std::move(request));
  runInWindow(std::move(request.platform), request.app);
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace jolo

int main(int argc, char** argv) try {
  jolo::Request request;
  CLI::App cli("Runs Jolo as any edition on any device.", "jolo-sim");
  jolo::describeOptions(cli, request);
  try {
    cli.parse(argc, argv);
  } catch (const CLI::Success& help) {
    // A request for help arrives as an exception too. Without this handler it would reach the
    // outer one and end with code 2 in place of 0.
    return cli.exit(help);
  }
  return jolo::run(std::move(request));
} catch (const std::exception& error) {
  jolo::trace("jolo-sim: {}", error.what());
  return jolo::USAGE_ERROR;
}
