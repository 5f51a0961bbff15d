/*
 * Prepares a Platform for a desktop and runs the app on it in a window. The path and seed helpers
 * give their results to the caller, who puts them in the Platform. runInWindow then corrects the
 * screen size, fills in what is missing and hands the Platform over to the engine, so every change
 * to it has to come before that.
 */
#include "app/desktop.h"

#include <cstdlib>
#include <ctime>

#include "config/build_settings.h"
#include "config/engine_settings.h"
#include "config/product.h"
#include "engine/window/window.h"

namespace jolo {

namespace fs = std::filesystem;

fs::path findResources() {
  std::error_code ignored;
  // On Linux this link leads to the running program, so the working directory does not matter.
  const fs::path installed = fs::read_symlink("/proc/self/exe", ignored).parent_path() / JOLO_INSTALLED_RESOURCES;
  return fs::is_directory(installed, ignored) ? installed : JOLO_SOURCE_RESOURCES;
}

// As the XDG rules have it, a relative path in either variable is ignored.
fs::path defaultDocuments(const std::string& product) {
  const auto absolute = [](const char* variable) {
    const char* value = std::getenv(variable);
    return value && fs::path(value).is_absolute() ? fs::path(value) : fs::path();
  };
  fs::path base = absolute("XDG_DATA_HOME");
  // With HOME=/home/kid and no usable XDG_DATA_HOME, the base is /home/kid/.local/share.
  if (base.empty() && !absolute("HOME").empty()) base = absolute("HOME") / ".local/share";
  return base.empty() ? base : base / "jolo" / product;
}

std::uint32_t seedFromTime() {
  return static_cast<std::uint32_t>(std::time(nullptr));
}

void runInWindow(Platform platform, const AppOptions& options, bool fullscreen) {
  DeviceInfo& device = platform.device;
  Window window({.title = Product::create(options.product, {}).name,
                 .icon = platform.resources / "icon.png",
                 .size = {device.screenWidth, device.screenHeight},
                 .fullscreen = fullscreen});
  // The window may not get the size it asked for, in full screen for one, so the device takes the
  // real pixels.
  device.screenWidth = static_cast<int>(window.pixelSize().x);
  device.screenHeight = static_cast<int>(window.pixelSize().y);

  platform.wallClock = true;
  platform.audioOutput.soundCard = !platform.audioOutput.onMix;
  if (!platform.microphone) platform.microphone = makeSystemMicrophone();
  if (!platform.opener) platform.opener = openWithDesktop;

  Engine engine(engineSettings(), std::move(platform));
  // Declared after the engine and so destroyed before it, as App requires.
  const App app(engine, options);
  window.run(engine);
}

}  // namespace jolo
