// The client of the analytics service. It posts, with the secret key as a bearer token:
//   {"game_key", "user_id", "build", "system": {...}, "events": [{"category", "event_id", "area", "value"}, ...]}
#pragma once

#include <deque>
#include <filesystem>
#include <optional>
#include <string>

#include "base/owner.h"
#include "config/build_settings.h"
#include "engine/time/millis.h"

namespace jolo {

class Engine;
struct WebResponse;

struct AnalyticsEvent {
  std::string event_id;
  std::optional<std::string> area;
  std::optional<double> value;
};

class AnalyticsKit : public Owner {
 public:
  struct Settings {
    BuildSettings::Analytics account;
    std::string build;
    std::optional<std::string> userID;  // without one, the kit keeps a random id for this device
    bool batching = true;
    Millis batchPeriod = 60 * SECOND;
    bool keepEvents = true;  // on the device, from run to run, while they cannot be sent
    size_t mostKept = 512;   // the oldest make way
    Millis frameRatePeriod = 300 * SECOND;
    bool debug = false;  // shows every event on the console
  };

  AnalyticsKit(Engine& engine, Settings settings);

  void newEvent(const AnalyticsEvent& event);

 private:
  void send();
  void onAnswer(const WebResponse& response);
  std::string batchBody() const;
  void reportFrameRate();
  void restore();
  void keep() const;

  Engine& engine_;
  const Settings settings_;
  const std::filesystem::path file_;
  std::string deviceID_;
  std::deque<std::string> waiting_;  // as JSON, oldest first
  std::optional<size_t> underWay_;   // how many of those are in the batch being sent
  int frames_ = 0;
};

}  // namespace jolo
