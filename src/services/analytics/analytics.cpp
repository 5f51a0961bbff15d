/*
 * Gives each kind of report its prefix and passes it to the kit, which exists only if the
 * switches, the account and the device allow it. The public methods all end in post, which drops
 * the report when there is no kit, so callers need no check of their own.
 */
#include "services/analytics/analytics.h"

#include <ctime>

#include "base/console.h"
#include "base/text.h"
#include "config/layout.h"
#include "config/switches.h"
#include "engine/engine.h"
#include "services/analytics/analytics_kit.h"
#include "services/store/database.h"

namespace jolo {
namespace {

// Makes an id on the first call and stores it, so that later runs report as the same user. It
// joins the time in seconds to a random number, as in 1700000000-48213.
std::string clientID(Database& db, Random& random) {
  if (std::string stored = db.getOption(option::CLIENT_ID, ""); !stored.empty()) return stored;
  const std::string id = fmt::format("{}-{}", std::time(nullptr), random(10000, 99999));
  db.setOption(option::CLIENT_ID, id);
  return id;
}

std::unique_ptr<AnalyticsKit> makeKit(Engine& engine, Database& db, const Layout& system, const Switches& switches,
                                      const BuildSettings::Analytics& account) {
  if (!switches.ENABLE_ANALYTICS) return nullptr;
  AnalyticsKit::Settings settings{.account = account, .build = JOLO_VERSION};
  // On Apple devices the user id stays unset, and the kit falls back on the device id that it
  // keeps itself.
  if (!system.isApple) settings.userID = clientID(db, engine.random);
  if (switches.DEBUG) {
    settings.debug = true;
    // While debugging, events go out without waiting for a batch, and those that fail to send are
    // dropped rather than kept.
    settings.batching = settings.keepEvents = false;
  }
  // A developer's runs would spoil the figures, unless it is the analytics that they are working on.
  if (account.address.empty() || (system.isSimulator && !switches.DEBUG)) return nullptr;
  return std::make_unique<AnalyticsKit>(engine, std::move(settings));
}

}  // namespace

Analytics::Analytics(Engine& engine, Database& db, const Layout& system, const Switches& switches,
                     const BuildSettings& settings)
    : kit_(makeKit(engine, db, system, switches, settings.analytics)) {
  if (!kit_) trace("analytics disabled");
}

// Defined here, where AnalyticsKit is a complete type; the header only declares it, and unique_ptr
// could not delete it there.
Analytics::~Analytics() = default;

void Analytics::button(std::string_view name, const AnalyticsParams& params) {
  post("Button:", name, params);
}

void Analytics::childLock(std::string_view name, const AnalyticsParams& params) {
  post("ChildLock:", name, params);
}

void Analytics::screen(std::string_view module, std::string_view name, const AnalyticsParams& params) {
  // A module "game" with the name "abc" is reported as "Scene:game:abc", and without a name as
  // "Scene:game".
  post("Scene:", name.empty() ? std::string(module) : fmt::format("{}:{}", module, name), params);
}

void Analytics::event(std::string_view name, const AnalyticsParams& params) {
  post("", name, params);
}

void Analytics::gameScore(std::string_view gameID, double score, AnalyticsParams params) {
  // The parameters are this method's own copy, so the caller's stay as they were. A score set in
  // them still beats this value in post.
  params.value = score;
  post("GameScore:", gameID, params);
}

void Analytics::gameTime(std::string_view gameID, double seconds, AnalyticsParams params) {
  params.value = seconds;
  post("GameTime:", gameID, params);
}

void Analytics::post(std::string_view kind, std::string_view name, const AnalyticsParams& params) {
  if (!kit_) return;
  // Only the name is cleaned, so the colon of the prefix survives: "a.b/c" as a game's score
  // becomes "GameScore:a_b_c".
  const std::string cleanName = replaceAll(replaceAll(name, ".", "_"), "/", "_");
  kit_->newEvent({.event_id = std::string(kind) + cleanName,
                  .area = params.area,
                  .value = params.score ? params.score : params.value});
}

}  // namespace jolo
