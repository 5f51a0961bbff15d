/*
 * Runs the spreadsheet reader against a server on this machine, which answers a login request with
 * one canned reply and any other request with a second. The first test reads two worksheets and
 * checks the requests that the server noted. The next feeds in broken replies and expects one
 * empty result and a log without secrets. The last goes through Translation, to show when the
 * built-in texts give way.
 */
#include <gmock/gmock.h>

#include "services/test_shell.h"
#include "support/loopback_server.h"

namespace jolo {
namespace {

using Answer = LoopbackServer::Answer;
using Data = SpreadsheetReader::Data;

// Auth appears twice, and the feed requests must carry t0ken, so the later line wins.
const Answer LOGIN{200, "SID=1\nAuth=old\nAuth=t0ken\n"};
// Both rows are titled HELLO, and the second replaces the first whole: de is gone from the
// expected rows. The id cell, without the gsx$ prefix, and the empty it cell are dropped too, and
// " 007 " comes out as the number 7.
const Answer FEED{200, R"({"feed": {"entry": [
    {"title": {"$t": "HELLO"}, "gsx$de": {"$t": "replaced"}},
    {"title": {"$t": "HELLO"}, "id": {"$t": "no cell"}, "gsx$en": {"$t": "“Hi”"}, "gsx$es": {"$t": " 007 "},
     "gsx$fr": {"$t": "2.50"}, "gsx$it": {"$t": ""}}]}})"};

struct Service : LoopbackServer {
  Service(std::optional<Answer> login, std::optional<Answer> feed)
      : LoopbackServer([=](const Request& request) { return request.has("ClientLogin") ? login : feed; }) {}

  BuildSettings::Spreadsheet account() const { return {url(), url(), "a+b@example.com", "s3cret&x=1", "KEY"}; }
};

// Returns what the callback got, one entry per call, so a second or a missing call shows in the
// length. The engine advances by one second: a timeout of 300 ms runs out within it, the default
// of 15 s does not.
std::vector<std::optional<Data>> completions(const BuildSettings::Spreadsheet& account, Millis timeout = 15 * SECOND) {
  TestEngine engine;
  SpreadsheetReader reader(engine.network, account);
  std::vector<std::optional<Data>> results;
  reader.read({"KEY", {"One", "Two"}, [&](std::optional<Data> data) { results.push_back(data); }, timeout});
  engine.advance(SECOND);
  return results;
}

TEST(Spreadsheet, LogsInAndReadsEveryWorksheet) {
  const Service service(LOGIN, FEED);
  const Worksheet rows{{"HELLO", {{"en", "“Hi”"}, {"es", 7.0}, {"fr", 2.5}}}};
  EXPECT_THAT(completions(service.account()), testing::ElementsAre(Data{{"One", rows}, {"Two", rows}}));

  const auto requests = service.requests();
  ASSERT_EQ(requests.size(), 3U);
  EXPECT_TRUE(requests[0].has("POST /accounts/ClientLogin "));
  EXPECT_EQ(requests[0].body,
            "accountType=GOOGLE&Email=a%2Bb%40example.com&Passwd=s3cret%26x%3D1&service=wise&source=JoloEnglishApp");
  for (const char* line :
       {"GET /feeds/list/KEY/1/private/full?alt=json ", "GET /feeds/list/KEY/2/private/full?alt=json "}) {
    // The worksheets may be asked for in either order, so each line has to match exactly one of
    // the two requests.
    EXPECT_NE(requests[1].has(line), requests[2].has(line)) << line;
  }
  EXPECT_TRUE(requests[1].has("Authorization: GoogleLogin auth=t0ken\r\n"));
}

TEST(Spreadsheet, EndsOnceAndKeepsItsSecretsWhateverGoesWrong) {
  const std::optional<Answer> NO_ANSWER;
  const std::pair<std::optional<Answer>, std::optional<Answer>> CASES[] = {
      {Answer{403, LOGIN.body}, FEED},
      {Answer{200, "Error=BadAuthentication\n"}, FEED},
      {Answer{200, "SID=1\nAuth="}, FEED},
      {Answer{200, "SID=1\nAuth=t0ken\r\nCookie: mine\n"}, FEED},
      {NO_ANSWER, FEED},
      {LOGIN, Answer{500, FEED.body}},
      {LOGIN, Answer{200, "<html>t0ken"}},
      {LOGIN, Answer{200, R"({"feed": {"entry": [{"title": 1}]}})"}},
      {LOGIN, NO_ANSWER},
  };
  constexpr Millis SHORT_WAIT = 300;
  for (const auto& [login, feed] : CASES) {
    const Service service(login, feed);
    testing::internal::CaptureStderr();
    const auto results = completions(service.account(), SHORT_WAIT);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), Not(testing::ContainsRegex("s3cret|t0ken")));
    EXPECT_THAT(results, testing::ElementsAre(std::nullopt));
  }
  EXPECT_THAT(completions({}), testing::ElementsAre(std::nullopt));
}

TEST(Spreadsheet, ReplacesTheTextsOnlyWhenItWasRead) {
  for (const bool works : {true, false}) {
    const Service service(LOGIN, works ? FEED : Answer{404});
    TestShell shell;
    shell.switches.LOAD_TRANSLATION_FROM_SPREADSHEET = true;
    shell.settings.spreadsheet = service.account();
    Translation texts = shell.translation();

    std::string whenReady;
    texts.prepare(shell.engine, [&] { whenReady = texts.get("HELLO") + texts.get("PANEL_MENU"); });
    shell.engine.advance(SECOND);
    // After a good read PANEL_MENU shows its bare id, because the sheet's table replaces the
    // built-in one instead of being merged into it.
    EXPECT_EQ(whenReady, works ? "\"Hi\"PANEL_MENU" : "HELLOMenu");
    texts.changeLanguage("es");
    EXPECT_EQ(texts.get("HELLO"), works ? "7" : "HELLO");
  }
}

}  // namespace
}  // namespace jolo
