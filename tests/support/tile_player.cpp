/*
 * Reads the tile board from the screen, and foretells what a swap will earn and when, by the rules
 * of tile_oracle. look() has to come first, as it fills the board, the centres and the multipliers
 * that foresee works from. play drags the tiles and returns the forecast but leaves the stored
 * board as it was, so the next move needs a new look().
 */
#include "support/tile_player.h"

#include <gtest/gtest.h>

#include <numeric>

namespace jolo {
namespace {

using namespace tile_oracle;

constexpr Millis SETTLE = 300;
constexpr Millis PER_GROUP = 1500;
constexpr Millis FLIGHT = 1200;
// Both tables are indexed by the size of a group, from 2 up to 5; a pair earns points but no
// seconds.
constexpr int POINTS[] = {0, 0, 50, 200, 500, 1500};
constexpr int SECONDS[] = {0, 0, 0, 10, 20, 50};

std::string wordOf(const VisibleObject& tile) {
  return tile.name.substr(0, tile.name.size() - 2);
}

}  // namespace

int TilePlayer::Forecast::points() const {
  return std::transform_reduce(prizes.begin(), prizes.end(), 0, std::plus(), std::mem_fn(&Prize::points));
}

int TilePlayer::Forecast::seconds() const {
  return std::transform_reduce(prizes.begin(), prizes.end(), 0, std::plus(), std::mem_fn(&Prize::seconds));
}

void TilePlayer::open() {
  openActivity("twobytwo");
  waitForDeal();
}

void TilePlayer::waitForDeal() {
  forgetSounds();
  // The clock counts from 300 before the sound of the deal.
  clockStart = listenFor("tiles_begin_slide").value().time - SETTLE;
  wait(SETTLE + 2 * FRAME);
}

std::vector<VisibleObject> TilePlayer::tiles() {
  auto found = objects();
  std::erase_if(found, [](const VisibleObject& object) { return object.kind != Description::Kind::Sprite; });
  return found;
}

std::vector<Swap> TilePlayer::look() {
  auto seen = tiles();
  // A board in motion or half dealt may not show 16 tiles, and the places could not be told then.
  if (seen.size() != board_.size()) throw std::runtime_error("tiles on the board: " + std::to_string(seen.size()));
  // The device is upright: its columns run up the landscape screen, and its rows across.
  std::ranges::sort(seen, {}, [](const VisibleObject& tile) {
    // The greatest y comes first, and x orders the tiles within it. Rounding y keeps tiles of one
    // column together when their centres differ by a fraction.
    return std::pair(-std::lround(tile.box.centre().y), tile.box.centre().x);
  });
  const auto badges = findAll("x");
  centres_.clear();
  multipliers_.clear();
  for (size_t place = 0; const VisibleObject& tile : seen) {
    const std::string& word = board_[place++] = wordOf(tile);
    centres_.push_back(tile.box.centre());
    const auto badge = std::ranges::find_if(badges, [&](const VisibleObject& text) {
      return text.name.size() == 2 && tile.box.contains(text.box.centre());
    });
    // A badge such as "3x" gives 3. It is kept by word, so tiles with the same word are taken to
    // share one multiplier.
    multipliers_[word] = badge == badges.end() ? 1 : std::stoi(badge->name);
  }
  return legalSwaps(board_);
}

std::string TilePlayer::face(size_t place) {
  for (const VisibleObject& tile : tiles()) {
    if (tile.box.centre().getDistanceTo(centre(place)) < 1) return tile.name;
  }
  return "nothing";
}

TilePlayer::Forecast TilePlayer::foresee(Swap swap) const {
  Forecast forecast;
  std::map<int, int> chain;
  Millis time = now() + SETTLE;
  // Works on a copy and drops no new tiles in, so each round has fewer words and the loop ends.
  for (Board board = swapped(board_, swap); !findGroups(board).empty(); board = clearedAndFallen(board)) {
    for (const Places& group : findGroups(board)) {
      const std::string& word = board[group[0]];
      // Larger groups earn as five do, and count as fives in the chain.
      const int size = std::min(static_cast<int>(group.size()), 5);
      const int multiplier = multipliers_.at(word);
      const int earlier = chain[size]++;
      // Each earlier group of the same size in this cascade doubles the points and adds the
      // seconds once more. A second group of three with multiplier 2 earns 200 * 2 << 1 = 800
      // points and 10 * 2 = 20 seconds.
      forecast.prizes.push_back({word, size, multiplier, earlier, POINTS[size] * multiplier << earlier,
                                 SECONDS[size] * (earlier + 1), time + FLIGHT});
      // Groups of one round are paid in turn: the first prize lands 1500 after now and the second
      // 3000 after.
      time += PER_GROUP;
    }
    time += SETTLE;
  }
  forecast.still = time + SETTLE + 2 * FRAME;
  return forecast;
}

TilePlayer::Forecast TilePlayer::play(Swap swap) {
  // Of three steps only the last is far enough to swap.
  drag(centre(swap.from), centre(swap.to), 3);
  // Called after the drag, so that the times count from its end.
  return foresee(swap);
}

}  // namespace jolo
