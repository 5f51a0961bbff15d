// The app as a family gets it.
#include <CLI/CLI.hpp>

#include <cstdlib>

#include "app/desktop.h"
#include "base/console.h"

namespace {

// Differs from EXIT_FAILURE, so a script can tell a bad command line from a failed run.
constexpr int USAGE_ERROR = 2;

// The first variable that is set and not empty wins. With LC_ALL empty, LC_MESSAGES unset and
// LANG=de_DE.UTF-8, the result is "de_DE.UTF-8", suffix included.
const char* desktopLocale() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (const char* value = std::getenv(variable); value && *value) return value;
  }
  return "en_US";
}

}  // namespace

// The try covers the whole body, so a failure to find the files or open the window also ends in a
// message and an exit code.
int main(int argc, char** argv) try {
  const jolo::AppOptions options;
  jolo::Platform platform{.resources = jolo::findResources(),
                          .documents = jolo::defaultDocuments(options.product),
                          .seed = jolo::seedFromTime()};
  platform.device.setLocale(desktopLocale());
  bool fullscreen = false;

  CLI::App cli("Jolo, a language-learning app for young children.", "jolo");
  cli.set_version_flag("--version", fmt::format("jolo {} ({})", JOLO_VERSION, options.product));
  cli.add_flag("--fullscreen", fullscreen, "Fill the screen");
  cli.add_option_function<std::string>(
         "--size", [&](const auto& size) { platform.device.setScreen(size); }, "Size of the window (default 960x640)")
      ->type_name("WxH");
  cli.add_option("--documents", platform.documents,
                 "Where options, scores and recordings are kept (default $XDG_DATA_HOME/jolo/<product code>)")
      ->type_name("DIR");
  try {
    // The options write straight into platform and fullscreen, so parsing must be over before
    // platform is moved away.
    cli.parse(argc, argv);
  } catch (const CLI::Success& request) {
    // Help and version requests arrive as exceptions too. They are caught ahead of the general
    // handler, which would report them as usage errors.
    return cli.exit(request);
  } catch (const std::exception& error) {
    jolo::trace("jolo: {}", error.what());
    return USAGE_ERROR;
  }

  jolo::runInWindow(std::move(platform), options, fullscreen);
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  jolo::trace("jolo: {}", error.what());
  return EXIT_FAILURE;
}
