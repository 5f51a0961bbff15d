// Logs in to the spreadsheet service and fetches worksheets. It always ends, and it keeps
// the password and the token off the console.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "base/owner.h"
#include "config/build_settings.h"
#include "engine/net/network.h"
#include "services/lang/worksheet.h"

namespace jolo {

class SpreadsheetReader {
 public:
  using Data = std::map<std::string, Worksheet>;  // by worksheet name

  struct Request {
    std::string spreadsheet;          // its key
    std::vector<std::string> sheets;  // the service knows a worksheet by its place in this list
    // Called once: with every worksheet, or with nothing when any part of the reading failed.
    std::function<void(std::optional<Data>)> onComplete;
    Millis timeout = 15 * SECOND;  // for each answer
  };

  SpreadsheetReader(Network& network, BuildSettings::Spreadsheet account);

  // Gives up a reading that is still under way. The callback lasts as long as the reader.
  void read(Request request);

 private:
  void onLogin(const WebResponse& response);
  void getWorksheets(const std::string& token);
  void onResult(const std::string& sheet, const WebResponse& response);
  void fail(std::string_view reason);
  void finish(std::optional<Data> data);

  Network& network_;
  const BuildSettings::Spreadsheet account_;
  Request request_;
  Data data_;
  size_t sheetCount_ = 0;  // answers still awaited
  Scope reading_;
};

}  // namespace jolo
