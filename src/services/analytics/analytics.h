// Where the whole app reports its use. Unless a developer switches it on, every report goes nowhere.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace jolo {

class AnalyticsKit;
class Database;
class Engine;
struct BuildSettings;
struct Layout;
struct Switches;

struct AnalyticsParams {
  std::optional<std::string> area;
  std::optional<double> value;
  std::optional<double> score;  // wins over any value
};

class Analytics {
 public:
  Analytics(Engine& engine, Database& db, const Layout& system, const Switches& switches,
            const BuildSettings& settings);
  ~Analytics();

  void button(std::string_view name, const AnalyticsParams& params = {});
  void childLock(std::string_view name, const AnalyticsParams& params = {});
  // `name` is the scene's parameter of that name, such as its lesson; empty for none.
  void screen(std::string_view module, std::string_view name = {}, const AnalyticsParams& params = {});
  void event(std::string_view name, const AnalyticsParams& params = {});
  void gameScore(std::string_view gameID, double score, AnalyticsParams params = {});
  void gameTime(std::string_view gameID, double seconds, AnalyticsParams params = {});

 private:
  void post(std::string_view kind, std::string_view name, const AnalyticsParams& params);

  std::unique_ptr<AnalyticsKit> kit_;  // null while disabled
};

}  // namespace jolo
