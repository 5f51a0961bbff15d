// What most services stand on, for one edition on one device. Change the settings before making the service.
#pragma once

#include "config/build_settings.h"
#include "config/layout.h"
#include "config/product.h"
#include "config/switches.h"
#include "services/lang/translation.h"
#include "services/store/database.h"
#include "support/test_engine.h"

namespace jolo {

struct TestShell {
  explicit TestShell(std::string_view edition = JOLO_ENGLISH_ANIMALS, Platform platform = {})
      : engine(std::move(platform)), product(Product::create(edition, settings)) {}

  Translation translation(std::function<void(const std::string&)> onLanguage = {}) {
    return {engine, db, product, switches, settings, std::move(onLanguage)};
  }

  TestEngine engine;
  BuildSettings settings;
  Switches switches;
  Product product;
  Layout system{engine.device, engine.screen, switches};
  Database db{engine.files.document("data.db").parent_path()};
};

}  // namespace jolo
