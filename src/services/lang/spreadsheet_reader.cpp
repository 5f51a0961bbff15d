/*
 * Fetches a set of worksheets over the network in two stages: a login that yields a token, then
 * one request for each worksheet, all sent together. Answers gather in data_ until sheetCount_
 * reaches zero. Success and failure both go through finish, which ends the remaining requests and
 * calls the callback. One reader handles one reading at a time, since the request, the data and
 * the count are shared members.
 */
#include "services/lang/spreadsheet_reader.h"

#include <algorithm>
#include <utility>

#include "base/console.h"
#include "base/text.h"

namespace jolo {
namespace {

std::string loginBody(const BuildSettings::Spreadsheet& account) {
  return fmt::format("accountType=GOOGLE&Email={}&Passwd={}&service=wise&source=JoloEnglishApp",
                     percentEncode(account.account), percentEncode(account.password));
}

// The answer ends with the line "Auth=<token>".
std::optional<std::string> findToken(std::string_view answer) {
  constexpr std::string_view MARK = "Auth=";
  // Searches from the end, since the token is on the last line. The last character is then cut off
  // as the line break: "SID=a", a break, "Auth=xyz" and a break give "xyz".
  const size_t mark = answer.rfind(MARK);
  if (mark == std::string_view::npos || mark == 0) return std::nullopt;

  const std::string_view line = answer.substr(mark + MARK.size());
  const std::string_view token = line.substr(0, line.size() - 1);
  // The token goes into a header, where a line break would start a header of the sender's choosing.
  const bool printable = std::ranges::all_of(token, [](char c) { return c >= ' ' && c <= '~'; });
  if (token.empty() || !printable) return std::nullopt;
  return std::string(token);
}

}  // namespace

SpreadsheetReader::SpreadsheetReader(Network& network, BuildSettings::Spreadsheet account)
    : network_(network), account_(std::move(account)) {}

void SpreadsheetReader::read(Request request) {
  // Earlier requests must go first, or their late answers would count towards the new reading. The
  // callback of the reading given up is dropped without a call.
  reading_.cancelAll();
  request_ = std::move(request);
  sheetCount_ = request_.sheets.size();
  data_.clear();

  // An empty list succeeds at once with no data, even when the settings name no addresses.
  if (request_.sheets.empty()) return finish(Data{});
  if (account_.loginAddress.empty() || account_.feedAddress.empty() || request_.spreadsheet.empty()) {
    return fail("the settings name none");
  }
  const WebRequest login{.url = account_.loginAddress + "/accounts/ClientLogin",
                         .method = "POST",
                         .body = loginBody(account_),
                         .timeout = request_.timeout};
  network_.request(reading_, login, [this](const WebResponse& response) { onLogin(response); });
}

void SpreadsheetReader::onLogin(const WebResponse& response) {
  const std::optional<std::string> token = response.ok() ? findToken(response.body) : std::nullopt;
  if (!token) return fail("the login failed");
  getWorksheets(*token);
}

void SpreadsheetReader::getWorksheets(const std::string& token) {
  int position = 0;
  for (const std::string& sheet : request_.sheets) {
    // The address carries the position, not the name, and positions start at 1: for sheets A and
    // B, A is fetched as 1 and B as 2. The order of the list must match the spreadsheet.
    const WebRequest feed{.url = fmt::format("{}/feeds/list/{}/{}/private/full?alt=json", account_.feedAddress,
                                             percentEncode(request_.spreadsheet), ++position),
                          .headers = {{"Authorization", "GoogleLogin auth=" + token}},
                          .timeout = request_.timeout};
    network_.request(reading_, feed, [this, sheet](const WebResponse& response) { onResult(sheet, response); });
  }
}

void SpreadsheetReader::onResult(const std::string& sheet, const WebResponse& response) {
  std::optional<Worksheet> rows = response.ok() ? parseWorksheet(response.body) : std::nullopt;
  if (!rows) return fail("no usable answer for the worksheet " + sheet);
  data_[sheet] = std::move(*rows);
  // Counts answers, not names, so a name listed twice still lets the reading end.
  if (--sheetCount_ == 0) finish(std::move(data_));
}

void SpreadsheetReader::fail(std::string_view reason) {
  trace("the spreadsheet was not read: {}", reason);
  finish(std::nullopt);
}

void SpreadsheetReader::finish(std::optional<Data> data) {
  reading_.cancelAll();
  // The callback is taken out of request_ before it runs, so it can start a new reading whose own
  // callback is not overwritten.
  std::exchange(request_.onComplete, nullptr)(std::move(data));
}

}  // namespace jolo
