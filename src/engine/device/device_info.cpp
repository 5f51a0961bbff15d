/*
 * Turns a locale and a screen size given as text into the fields of DeviceInfo, and asks uname for
 * the machine's architecture.
 */
#include "engine/device/device_info.h"

#include <fmt/core.h>
#include <sys/utsname.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "base/text.h"

namespace jolo {
namespace {

constexpr double FEWEST_PIXELS = 16;
constexpr double MOST_PIXELS = 16384;

// Gives 0 for text that is no number, has a fraction or is out of range, which setScreen takes as
// a refusal.
int parsePixels(std::string_view text) {
  const auto pixels = parseNumber(text);
  const bool fit = pixels && *pixels >= FEWEST_PIXELS && *pixels <= MOST_PIXELS && *pixels == std::floor(*pixels);
  return fit ? static_cast<int>(*pixels) : 0;
}

}  // namespace

void DeviceInfo::setLocale(std::string_view locale) {
  // "zh_TW.UTF-8" is cut to "zh_TW", gives "zh" and "TW", and ends as "zh-Hant".
  const auto pieces = split(locale.substr(0, locale.find_first_of(".@")), "_");
  language = pieces.front();
  country = pieces.size() > 1 ? pieces.back() : "";
  if (language == "zh") language = country == "TW" || country == "HK" || country == "MO" ? "zh-Hant" : "zh-Hans";
}

void DeviceInfo::setScreen(std::string_view size) {
  const auto sides = split(size, "x");
  const int first = parsePixels(sides.front());
  const int second = parsePixels(sides.back());
  // The count matters: "960" alone would pass as both the front and the back piece.
  if (sides.size() != 2 || first == 0 || second == 0) {
    throw std::invalid_argument(fmt::format("not a size like 960x640: {}", size));
  }
  // "640x960" becomes 960 wide and 640 high.
  screenWidth = std::max(first, second);
  screenHeight = std::min(first, second);
}

std::string DeviceInfo::hostArchitecture() {
  utsname host{};
  return uname(&host) == 0 ? host.machine : "unknown";
}

}  // namespace jolo
