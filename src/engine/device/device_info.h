// What the device reports about itself.
#pragma once

#include <string>
#include <string_view>

namespace jolo {

struct DeviceInfo {
  std::string model = "Linux";
  int screenWidth = 960;  // pixels, held in landscape
  int screenHeight = 640;
  std::string store = "none";
  std::string language = "en";  // a code such as "en" or "zh-Hans"
  std::string country = "US";
  std::string architecture = hostArchitecture();
  bool simulator = false;

  // Takes "ll_CC", with or without an encoding after it.
  void setLocale(std::string_view locale);
  // Takes "WxH", either way up. Throws std::invalid_argument for anything else.
  void setScreen(std::string_view size);

  static std::string hostArchitecture();
};

}  // namespace jolo
