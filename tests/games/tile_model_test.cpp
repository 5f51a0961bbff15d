/*
 * Plays thousands of random games on the tile model and checks each step against a separate
 * brute-force search. Follower does what a view would: it ticks until no group is left, deals new
 * tiles, makes a swap, and carries out the model's actions on a board of its own. That board has
 * to match both the search and the model's values, so a wrong action is caught even when the
 * model's state is right. Smaller tests cover a swap not yet shown, refused word lists and the
 * rewards of a chain.
 */
#include <gmock/gmock.h>

#include "base/random.h"
#include "games/twobytwo/model.h"
#include "games/twobytwo/scoring.h"
#include "support/tile_oracle.h"

namespace jolo::twobytwo {
namespace {

using namespace tile_oracle;
using Kind = CellAction::Kind;

// The first five are in play from the start, and the other five join one at a time.
const std::vector<std::string> WORDS{"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"};

// Cells count from 1 and the board is a flat array from 0, so i = 2, j = 3 is place SIDE + 2.
size_t placeOf(Cell cell) {
  return static_cast<size_t>(cell.i - 1) * SIDE + static_cast<size_t>(cell.j - 1);
}

// Drives a model as the view does, and keeps a board of its own from nothing but the model's actions.
class Follower {
 public:
  explicit Follower(std::uint32_t seed) : random_(seed) { model.reset(SIDE, SIDE, WORDS); }

  void settle() {
    do {
      // A fatal assertion only leaves the function it stands in, so each caller has to check for
      // it, or the game would go on with a wrong board.
      ASSERT_NO_FATAL_FAILURE(tick());
    } while (!model.groups().empty());
    // Tiles that fall can form new groups, so dealing waits for a tick that finds none. In a new
    // game the board is empty, and the first tick finds nothing.
    spawn();
  }

  // False when there is none.
  bool makeRandomSwap() {
    std::vector<Swap> swaps = modelSwaps();
    // Both lists are sorted, so they can be compared directly, and a seed leads to the same pick
    // each time.
    EXPECT_EQ(swaps, legalSwaps(shown_));
    if (swaps.empty()) return false;
    const Swap swap = random_.pick(swaps);
    model.swap(model.cells()[swap.from], model.cells()[swap.to]);
    // The swap has to be followed before the next tick, because the model leaves tiles with a
    // pending action out of its groups.
    follow();
    return true;
  }

  Model model;
  int introduced = 0;

 private:
  void tick() {
    // The groups of a tick are those of the board before it. The tiles are already gone from the
    // model once it returns, so a copy is needed to compare with.
    const Board before = shown_;
    model.tick();
    std::vector<Places> groups;
    for (const TileGroup& group : model.groups()) {
      Places& places = groups.emplace_back();
      std::ranges::transform(group.squares, std::back_inserter(places), placeOf);
      // The squares of a group may come in any order, but the order of the groups themselves has
      // to match the search.
      std::ranges::sort(places);
      ASSERT_EQ(group.word, before[places[0]]);
    }
    ASSERT_EQ(groups, findGroups(before));
    follow();
    ASSERT_EQ(shown_, clearedAndFallen(before));
  }

  void spawn() {
    // Counted before the deal, which fills every empty square.
    dealt_ += std::ranges::count(shown_, "");
    model.spawn(random_);
    follow();
    ASSERT_TRUE(findGroups(shown_).empty());
    for (const std::string& word : shown_) ASSERT_TRUE(word >= "a" && word <= WORDS[4 + introduced]) << word;

    constexpr int THRESHOLDS[] = {33, 66, 115, 166, 233};
    // Checked after the deal, so a new word is allowed from the next one on: once 33 tiles have
    // been dealt, "f" may appear.
    if (introduced < 5 && dealt_ >= THRESHOLDS[introduced]) ++introduced;
    for (int late = 1; late <= 5; ++late) {
      // With two words introduced, "f" multiplies by 2 and "g" by 3, while "h" to "j" still stand
      // at 1.
      ASSERT_EQ(model.getMultiplierByWord(WORDS[4 + late]), late <= introduced ? 1 + late : 1);
    }
  }

  void follow() {
    Board next;
    for (const Cell cell : model.cells()) {
      const auto action = model.getAction(cell);
      model.clearAction(cell);
      if (action && action->kind == Kind::Spawn) {
        next[placeOf(cell)] = *model.value(cell);
      } else if (!action || action->kind != Kind::Remove) {
        // Appending instead of assigning exposes two tiles sent to one square: they would read
        // "ab" and fail the comparison below. A removed tile is simply not carried over.
        next[placeOf(action ? action->destination : cell)] += shown_[placeOf(cell)];
      }
    }
    shown_ = next;
    for (const Cell cell : model.cells()) ASSERT_EQ(shown_[placeOf(cell)], model.value(cell).value_or(""));
  }

  std::vector<Swap> modelSwaps() const {
    const LegalMoves moves = model.getLegalMoves();
    std::vector<Swap> swaps;
    for (const auto& [cell, directions] : moves.directions) {
      for (const Direction direction : directions) swaps.push_back({placeOf(cell), placeOf(cell.neighbour(direction))});
    }
    EXPECT_EQ(moves.count, std::ssize(swaps));
    std::ranges::sort(swaps);
    return swaps;
  }

  Random random_;
  Board shown_;
  long dealt_ = 0;
};

TEST(TileModel, AgreesWithABruteForceSearchOverThousandsOfGames) {
  int stuck = 0;
  int withEveryWord = 0;
  for (std::uint32_t seed = 0; seed < 2000 && !HasFailure(); ++seed) {
    SCOPED_TRACE(seed);
    Follower game(seed);
    // Only long games meet the last words, and a few of those are enough.
    for (int swapsLeft = seed % 50 == 0 ? 150 : 4; swapsLeft > 0; --swapsLeft) {
      ASSERT_NO_FATAL_FAILURE(game.settle());
      if (game.makeRandomSwap()) continue;
      ++stuck;
      break;
    }
    withEveryWord += game.introduced == 5;
  }
  // Shows that the random games did reach both rare states, a board without a legal swap and one
  // with all ten words.
  EXPECT_GT(stuck, 0);
  EXPECT_GT(withEveryWord, 0);
}

TEST(TileModel, LeavesASwapOutOfTheGroupsUntilItHasBeenShown) {
  Follower game(1);
  game.settle();
  Model& model = game.model;
  const LegalMoves moves = model.getLegalMoves();
  const auto& [cell, ways] = *std::ranges::find_if(moves.directions, [](auto& entry) { return !entry.second.empty(); });
  model.swap(cell, cell.neighbour(ways[0]));
  // The swap's action has not been cleared, so the tick finds no group, although a legal swap is
  // one that makes a group.
  model.tick();
  EXPECT_TRUE(model.groups().empty());
  EXPECT_EQ(model.getAction(cell), (CellAction{Kind::Swap, cell.neighbour(ways[0])}));
}

TEST(TileModel, RefusesNineWordsAndKnowsNoStrangers) {
  Model model;
  const std::vector<std::string> nine(WORDS.begin(), WORDS.end() - 1);
  EXPECT_THAT([&] { model.reset(4, 4, nine); },
              testing::ThrowsMessage<std::invalid_argument>(testing::HasSubstr("at least 10 words")));
  model.reset(4, 4, WORDS);
  EXPECT_EQ(model.getMultiplierByWord("a"), 1);
  // An unknown word gives no value at all, which keeps it apart from a known word that multiplies
  // by 1.
  EXPECT_EQ(model.getMultiplierByWord("z"), std::nullopt);
}

TEST(TileScoring, AChainDoublesThePointsAndAddsToTheSecondsOfEachSize) {
  const struct {
    size_t tiles;
    int multiplier;
    Reward reward;
  } chain[] = {{2, 1, {50, 0}},   {2, 3, {300, 0}},   {3, 1, {200, 10}},  {3, 1, {400, 20}},
               {3, 1, {800, 30}}, {4, 2, {1000, 20}}, {7, 1, {1500, 50}}, {5, 1, {3000, 100}}};
  ComboCounts counts;
  for (const auto& [tiles, multiplier, reward] : chain) {
    // The counts carry over from row to row, so the order matters. Three tiles give 200, 400 and
    // 800 points with 10, 20 and 30 seconds. Four tiles start afresh at 500, times 2. Seven count
    // as five, so the five after them are the second of that size: 1500 becomes 3000, and 50
    // seconds become 100.
    EXPECT_EQ(rewardFor(countedSize(tiles), multiplier, counts), reward) << reward.points;
    counts.add(countedSize(tiles));
  }
}

}  // namespace
}  // namespace jolo::twobytwo
