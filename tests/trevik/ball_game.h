// A small ball game that exists to try the runtime and the arena, and a fixture that opens it in the real app.
#pragma once

#include <gtest/gtest.h>

#include "base/lists.h"
#include "services/graphics/assets.h"
#include "support/child.h"
#include "trevik/core/abstract_game.h"
#include "trevik/world/arena.h"
#include "trevik/world/commands.h"
#include "trevik/world/world.h"

namespace jolo::trevik {

struct Supply : Player {
  std::string consumeBall() override { return shift(balls).value_or(BallType::DUDE); }
  std::vector<std::string> balls;
};

// Owns up to every item but the fox.
struct Words : ItemList {
  int count() const override { return static_cast<int>(items.size()); }
  Item pop() override { return shift(items).value(); }
  void push(const Item& item) override { items.push_back(item); }
  bool contains(const Item& item) const override { return item.word != "fox"; }
  std::vector<Item> items;
};

struct BallModel : WorldModel {
  explicit BallModel(Context& context) : WorldModel(context.app.timers) {}
  Player& getPlayer(int playerNum) override { return players[playerNum]; }
  std::optional<std::string> getPickupType() override { return pickup; }

  std::map<int, Supply> players;
  std::optional<std::string> pickup;
  std::shared_ptr<Words> words = std::make_shared<Words>();
  std::vector<std::string> log;  // what the controller has heard
};

struct BallView : WorldView {
  explicit BallView(Context& context) : WorldView(context) {}
  void init() override;
  void setOutRound();

  std::optional<World> world;
};

class BallGameTest : public testing::Test {
 protected:
  // The field stays empty until `startRound`.
  BallGameTest();
  void open(Orientation orientation = Orientation::Landscape);
  void startRound();

  Context& game() { return *child.app().context; }
  BallModel& model() { return game().model<BallModel>(); }
  World& world() { return *static_cast<BallView&>(game().view()).world; }
  Arena& arena() { return world().arena(); }
  size_t count(std::string_view category) { return world().getCategory(category).size(); }
  int logged(const std::string& line) { return static_cast<int>(std::ranges::count(model().log, line)); }
  void frames(int number) { child.wait(number * Child::FRAME + 1e-6); }
  Obstacle& put(const std::string& name, Vector position);

  TempDir resources;
  Child child;
};

testing::AssertionResult near(Vector actual, Vector expected, float tolerance = 0.01F);

}  // namespace jolo::trevik
