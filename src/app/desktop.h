// The app on a desktop: where its files are, and running it in a window.
#pragma once

#include <filesystem>

#include "app/setup.h"
#include "engine/engine.h"

namespace jolo {

// The installed resources beside the program, or else those of the source tree.
std::filesystem::path findResources();
// "$XDG_DATA_HOME/jolo/<product code>", or under "$HOME/.local/share". Empty without a home: then nothing is kept.
std::filesystem::path defaultDocuments(const std::string& product);
std::uint32_t seedFromTime();

// Opens a window of the device's screen size and returns when it is closed. The desktop's sound card, microphone and
// opener serve where the platform has none of its own. Throws std::runtime_error when there is no display.
void runInWindow(Platform platform, const AppOptions& options, bool fullscreen = false);

}  // namespace jolo
