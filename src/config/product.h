// The edition: which of the many apps that share this code is the one that runs.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "config/editions.h"
#include "config/language.h"

namespace jolo {

struct BuildSettings;

struct Product {
  struct StartScene {
    std::string module = "scenes.MenuScene";
    std::string name;  // its `name` parameter: a lesson, or empty for none
  };

  // An unknown code gives a nameless edition with a lesson menu and the English voice.
  static Product create(std::string_view code, const BuildSettings& settings);

  Language soundLib = Language::English;  // whose voice-over speaks
  StartScene startScene;                  // what follows the splash
  std::string name;
  std::string id;  // the product code
  std::optional<std::string> iOSAppID;
  bool menuActive = true;  // false in the single-topic editions
  std::string logoPrefix = "jolo_english";
  Language language = Language::English;
  bool hasAds = false;
};

}  // namespace jolo
