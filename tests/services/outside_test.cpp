// The services that reach outside the app: analytics, adverts and the rating prompt.
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <atomic>

#include "services/admob/advert_wrapper.h"
#include "services/analytics/analytics.h"
#include "services/social/promote.h"
#include "services/test_shell.h"
#include "support/loopback_server.h"

namespace jolo {
namespace {

using nlohmann::json;
using testing::ElementsAre;

constexpr Millis BATCH_PERIOD = 60 * SECOND;

// Sets the switch and the server's address before start() builds an Analytics from them. The
// constructor body runs once all members exist, so server.url() can be used there although server
// is declared last.
struct AnalyticsTest : testing::Test, TestShell {
  AnalyticsTest() {
    switches.ENABLE_ANALYTICS = true;
    settings.analytics = {server.url() + "/events", "game", "secret"};
  }

  Analytics start() { return {engine, db, system, switches, settings}; }
  void awaitBatch() { engine.advance(BATCH_PERIOD + SECOND); }
  json lastBatch() const { return json::parse(server.requests().at(server.requests().size() - 1).body); }

  // Declared before the server and so destroyed after it, because the server's handler reads it.
  std::atomic<int> status = 200;
  LoopbackServer server{[this](const auto&) { return LoopbackServer::Answer{status}; }};
};

TEST_F(AnalyticsTest, PostsCleanedEventsInBatches) {
  Analytics analytics = start();
  // Dots and slashes in the names become underscores, while a colon stays as the separator between
  // parts. For the game score the option's 20 is sent, not the 10.
  analytics.screen("scenes.LessonScene", "animals");
  analytics.button("app_button:animals/animals", {.area = "apps"});
  analytics.gameTime("animals_spell", 2.5);
  analytics.gameScore("animals_whack", 10, {.score = 20});
  engine.advance(SECOND);
  EXPECT_TRUE(server.requests().empty());

  awaitBatch();
  // The second wait finds nothing queued and must not post an empty batch.
  awaitBatch();
  ASSERT_EQ(server.requests().size(), 1U);
  EXPECT_TRUE(server.requests()[0].has("Authorization: Bearer secret"));
  EXPECT_EQ(lastBatch()["user_id"], db.getOption(option::CLIENT_ID).value());
  EXPECT_EQ(lastBatch()["events"], json::parse(R"([
      {"category": "design", "event_id": "Scene:scenes_LessonScene:animals"},
      {"category": "design", "event_id": "Button:app_button:animals_animals", "area": "apps"},
      {"category": "design", "event_id": "GameTime:animals_spell", "value": 2.5},
      {"category": "design", "event_id": "GameScore:animals_whack", "value": 20}])"));
}

TEST_F(AnalyticsTest, KeepsTheNewestEventsUntilALaterRunCanSendThem) {
  status = 503;
  {
    Analytics analytics = start();
    // At most 512 events are kept and the oldest are dropped: of 520 the first 8 go, so the batch
    // starts with "9".
    for (int n = 1; n <= 520; ++n) analytics.event(std::to_string(n));
    awaitBatch();
  }
  const json refused = lastBatch();
  status = 200;
  // The first Analytics is gone by now, so the refused events can reach this one only through the
  // shell that both share. The whole body is compared, user_id included.
  const Analytics nextRun = start();
  awaitBatch();
  EXPECT_EQ(server.requests().size(), 2U);
  EXPECT_EQ(lastBatch(), refused);
  EXPECT_EQ(refused["events"].size(), 512U);
  EXPECT_EQ(refused["events"][0]["event_id"], "9");
}

TEST_F(AnalyticsTest, DoesNothingUnlessSwitchedOn) {
  switches.ENABLE_ANALYTICS = false;
  Analytics analytics = start();
  analytics.event("App:exit");
  awaitBatch();
  EXPECT_TRUE(server.requests().empty());
  EXPECT_EQ(db.getOption(option::CLIENT_ID), std::nullopt);
}

TEST_F(AnalyticsTest, SendsAtOnceForADeveloper) {
  switches.DEBUG = true;
  Analytics analytics = start();
  analytics.childLock("opened");
  // One second is far below the batch period, so DEBUG has to send without waiting for it.
  engine.advance(SECOND);
  EXPECT_EQ(lastBatch()["events"][0]["event_id"], "ChildLock:opened");
}

// Stands in for the advert library: load and show only note that they were called, and the test
// emits each event by hand through report(), always as a banner's.
struct ScriptedPlugin : AdvertPlugin {
  void load(AdvertKind) override { log += "load "; }
  void show(AdvertKind, const AdvertPlacement& placement) override { log += placement.appID + ' '; }
  std::optional<float> bannerHeight() const override { return 50; }
  void report(AdvertEvent::Phase phase) { events.emit({phase, AdvertKind::Banner}); }

  std::string log;
};

TEST(Ads, OnlyTheLatestRequestIsCalledBack) {
  using enum AdvertEvent::Phase;
  ScriptedPlugin plugin;
  AdvertWrapper ads(plugin, {"full", "strip"});
  Scope caller;
  // An absent height compares unequal to 50 and would show up in the log as "? ".
  const auto onBanner = [&](std::optional<float> height) { plugin.log += height == 50 ? "lift " : "? "; };

  ads.showBanner(caller, onBanner);
  for (const auto phase : {Shown, Loaded, Refreshed}) plugin.report(phase);
  ads.showInterstitial(caller, [&] { plugin.log += "seen "; });
  for (const auto phase : {Refreshed, Failed, Shown}) plugin.report(phase);
  ads.showBanner(caller, onBanner);
  caller.cancelAll();
  plugin.report(Refreshed);

  // The first three events lift the caller twice. After the interstitial takes the banner's place,
  // three more give one "seen" and no lift. The last banner is shown, but its scope is cancelled,
  // so the final event adds nothing.
  EXPECT_EQ(plugin.log, "load strip lift lift full load seen strip ");
  const auto is = [](AdvertEvent::Phase phase) { return testing::Field(&AdvertEvent::phase, phase); };
  // Of the seven events reported, the newest three are kept, newest first.
  EXPECT_THAT(ads.getRecentEvents(), ElementsAre(is(Refreshed), is(Shown), is(Failed)));
}

TEST(Ads, TheSimulatorShowsThemAtOnceInEditionsThatHaveAny) {
  for (const std::string_view edition : {JOLO_ENGLISH_ANIMALS, JOLO_ENGLISH}) {
    TestShell shell(edition, {.device = {.simulator = true}});
    bool shown = false;
    // The engine is not advanced before the check, so the callback has to come within this very
    // call.
    makeAds(shell.engine, shell.system, shell.product, {})->showBanner(shell.engine, [&](auto) { shown = true; });
    EXPECT_EQ(shown, edition == JOLO_ENGLISH_ANIMALS);
  }
}

// Members are built in the order of their declaration, so promote comes after the texts and
// analytics that it is handed.
struct Promotion : TestShell {
  Promotion(std::string_view edition, const DeviceInfo& device) : TestShell(edition, {.device = device}) {}

  std::vector<std::string> opened() const { return engine.names(JournalEntry::Type::Open); }

  Translation texts = translation();
  Analytics analytics{engine, db, system, switches, settings};
  int declined = 0;
  Promote promote{engine, system, product, settings, db, texts, analytics, [this] { ++declined; }};
};

TEST(Promote, AnswersEachButtonOfThePrompt) {
  Promotion app(JOLO_ENGLISH, {.model = "iPhone", .store = "google"});
  // Offers the prompt anew for each answer. A stored refusal does not keep offerRating() from
  // showing it: the last answer(1) comes after button 3 and still finds an alert to press.
  const auto answer = [&](int button) {
    app.promote.offerRating();
    EXPECT_TRUE(app.engine.alerts.press(button));
    app.engine.advance(SECOND);
  };
  answer(1);
  EXPECT_TRUE(app.opened().empty()) << "the settings name no review page";

  // Set after promote was built and still used, so it reads these values at the time of the
  // prompt.
  app.settings.links.reviewPage = "https://store.example";
  app.product.iOSAppID = "42";
  answer(2);
  EXPECT_EQ(app.db.getOption(option::DECLINED_RATING), std::nullopt);
  answer(3);
  EXPECT_EQ(app.db.getOption(option::DECLINED_RATING), "true");
  answer(1);
  EXPECT_EQ(app.declined, 1);
  EXPECT_THAT(app.opened(), ElementsAre("https://store.example/WebObjects/MZStore.woa/wa/viewContentsUserReviews"
                                        "?id=42&pageNumber=0&sortOrdering=2&type=Purple+Software&mt=8"));
}

TEST(Promote, SupportPageAndListingFollowTheStore) {
  // The columns are edition, store, support page, and package name joined to EAN, so pkg978 means
  // that both are set. With no store the edition decides: JECnabi gets the android page, while JE
  // gets no page, which the test writes as none.
  const std::array<const char*, 4> CASES[] = {{"JE", "apple", "site/support/ios", ""},
                                              {"JE", "amazon", "site/support/kindle", "pkg"},
                                              {"JE", "nook", "site/support/android", "pkg978"},
                                              {"JECnabi", "none", "site/support/android", "pkg"},
                                              {"JE", "none", "none", "pkg"}};
  for (const auto& [edition, store, support, ids] : CASES) {
    Promotion app(edition, {.store = store});
    app.settings.links.site = "site/";
    app.settings.store = {"pkg", "978"};
    EXPECT_EQ(app.promote.getSupportURL().value_or("none"), support);
    EXPECT_EQ(app.promote.listing().androidAppPackageName + app.promote.listing().nookAppEAN, ids);
  }
}

}  // namespace
}  // namespace jolo
