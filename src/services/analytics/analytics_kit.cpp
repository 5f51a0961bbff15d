/*
 * Queues events as JSON text, mirrors the queue in a file and posts it in batches. One request
 * runs at a time; underWay_ says how many events at the front of the queue belong to it, and they
 * leave only when the answer comes. Whatever changes the front of the queue must therefore keep
 * that number right.
 */
#include "services/analytics/analytics_kit.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <random>
#include <utility>

#include "base/console.h"
#include "engine/engine.h"

namespace jolo {
namespace {

using nlohmann::json;

// A report never fails for its caller, not even over a name that is no UTF-8.
std::string toText(const json& value) {
  // By default dump throws on invalid UTF-8; here the bad bytes are replaced.
  return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

json toJson(const AnalyticsEvent& event) {
  json fields{{"category", "design"}, {"event_id", event.event_id}};
  if (event.area) fields["area"] = *event.area;
  if (event.value) fields["value"] = *event.value;
  return fields;
}

json systemInfo(const DeviceInfo& device) {
  return {{"model", device.model}, {"architecture", device.architecture}, {"store", device.store}};
}

// Not from the app's random source, whose seed is only the time.
std::string newDeviceID() {
  std::random_device entropy;
  return fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
}

}  // namespace

AnalyticsKit::AnalyticsKit(Engine& engine, Settings settings)
    : engine_(engine), settings_(std::move(settings)), file_(engine.files.document("analytics.txt")) {
  // Comes before anything can add an event, since newEvent rewrites the file and would wipe out
  // what the last run left.
  restore();
  if (settings_.batching) engine_.timers.every(*this, settings_.batchPeriod, [this] { send(); });
  engine_.timers.every(*this, settings_.frameRatePeriod, [this] { reportFrameRate(); });
  engine_.enterFrame.connect(*this, [this] { ++frames_; });
}

void AnalyticsKit::newEvent(const AnalyticsEvent& event) {
  waiting_.push_back(toText(toJson(event)));
  if (settings_.debug) trace("analytics: {}", waiting_.back());
  while (waiting_.size() > settings_.mostKept) {
    waiting_.pop_front();
    // The dropped event may be part of the batch under way, so the count shrinks with it. With 512
    // kept and 100 being sent, one more event leaves 99 to erase on the answer; erasing 100 would
    // lose one that was never sent.
    if (underWay_ > 0U) --*underWay_;
  }
  keep();
  if (!settings_.batching) send();
}

void AnalyticsKit::send() {
  // An empty underWay_ means that no request is running. A count that overflow has brought down to
  // 0 still means that one is.
  if (underWay_ || waiting_.empty()) return;
  underWay_ = waiting_.size();
  const WebRequest request{
      .url = settings_.account.address,
      .method = "POST",
      .headers = {{"Content-Type", "application/json"}, {"Authorization", "Bearer " + settings_.account.secretKey}},
      .body = batchBody()};
  engine_.network.request(*this, request, [this](const WebResponse& response) { onAnswer(response); });
}

void AnalyticsKit::onAnswer(const WebResponse& response) {
  // Emptied before anything else, because send refuses to start while it is set.
  const auto sent = static_cast<std::ptrdiff_t>(*std::exchange(underWay_, std::nullopt));
  if (!response.ok() && settings_.keepEvents) return;  // they go again with the next batch
  waiting_.erase(waiting_.begin(), waiting_.begin() + sent);
  keep();
  // Without batching no timer calls send, so events that came in during the request are sent on
  // from here.
  if (!settings_.batching) send();
}

std::string AnalyticsKit::batchBody() const {
  json events = json::array();
  // Parsed again so that the events go in as objects; as plain strings they would be quoted a
  // second time.
  for (const std::string& event : waiting_) events.push_back(json::parse(event));
  return toText({{"game_key", settings_.account.gameKey},
                 {"user_id", settings_.userID.value_or(deviceID_)},
                 {"build", settings_.build},
                 {"system", systemInfo(engine_.device)},
                 {"events", events}});
}

void AnalyticsKit::reportFrameRate() {
  // Reading the count also resets it for the next period. 18000 frames in 300 seconds give 60.
  newEvent({.event_id = "AverageFPS", .value = std::exchange(frames_, 0) * SECOND / settings_.frameRatePeriod});
}

// The file holds the device's id, then an event a line. A line that a crash cut short is skipped.
void AnalyticsKit::restore() {
  std::ifstream file(file_);
  // A missing or empty file leads to a new id, which is first written down by the next keep.
  if (!std::getline(file, deviceID_) || deviceID_.empty()) deviceID_ = newDeviceID();
  // The size is tested before a line is read, so an overlong file gives up its first lines and the
  // rest are ignored.
  for (std::string line; waiting_.size() < settings_.mostKept && std::getline(file, line);) {
    if (json::accept(line)) waiting_.push_back(line);
  }
}

// Rewrites the whole file each time. The id is saved even when events are not, so the device stays
// the same from run to run.
void AnalyticsKit::keep() const {
  std::ofstream file(file_);
  file << deviceID_ << '\n';
  if (!settings_.keepEvents) return;
  for (const std::string& event : waiting_) file << event << '\n';
}

}  // namespace jolo
