// The advert and social-network plug-ins. A desktop has neither network, so the engine's own are stand-ins.
#pragma once

#include <optional>
#include <string>

#include "base/signal.h"
#include "engine/device/journal.h"
#include "engine/time/timers.h"

namespace jolo {

enum class AdvertKind { Interstitial, Banner };

std::string toString(AdvertKind kind);

struct AdvertEvent {
  enum class Phase { Loaded, Shown, Refreshed, Failed };

  Phase phase;
  AdvertKind type;
  bool isError = false;
  std::string response;
};

struct AdvertPlacement {
  float x = 0;
  float y = 0;
  std::string appID;
  bool testMode = false;
};

class AdvertPlugin {
 public:
  Signal<const AdvertEvent&> events;

  virtual ~AdvertPlugin() = default;

  virtual void init(const std::string& /*providerName*/, const std::string& /*appID*/) {}
  virtual void load(AdvertKind kind) = 0;
  virtual void show(AdvertKind kind, const AdvertPlacement& placement) = 0;
  virtual void hide() {}
  virtual std::optional<float> bannerHeight() const { return std::nullopt; }
};

// Answers every request with "no advert available" and draws nothing.
class NoAdverts final : public AdvertPlugin, public Owner {
 public:
  NoAdverts(Timers& timers, Journal& journal) : timers_(timers), journal_(journal) {}

  void load(AdvertKind kind) override;
  void show(AdvertKind kind, const AdvertPlacement& placement) override;

 private:
  Timers& timers_;
  Journal& journal_;
};

// Takes the install report and sends it nowhere.
class SocialPlugin {
 public:
  void publishInstall(const std::string& appID) { reportedAppID_ = appID; }
  const std::optional<std::string>& reportedAppID() const { return reportedAppID_; }

 private:
  std::optional<std::string> reportedAppID_;
};

}  // namespace jolo
