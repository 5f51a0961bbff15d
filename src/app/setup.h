// The app: every process-wide service, built in the start-up order and destroyed in reverse.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "config/switches.h"
#include "services/services.h"

namespace jolo {

struct AppOptions {
  std::string product = JOLO_PRODUCT;
  Switches switches;
  std::filesystem::path settings;  // by default the file among the resources
};

class App {
 public:
  // Starts the app on the engine, which must outlive it, and asks for the splash screen.
  App(Engine& engine, const AppOptions& options);
  ~App();

  Services& services();

 private:
  struct Setup;
  std::unique_ptr<Setup> setup_;
};

}  // namespace jolo
