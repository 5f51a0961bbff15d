#include "games/twobytwo/dealer.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "base/random.h"
#include "games/twobytwo/cell.h"

namespace jolo::twobytwo {
namespace {

// The tiles dealt, the first fill included, at which each held-back word comes in.
constexpr std::array THRESHOLDS{33, 66, 115, 166, 233};
constexpr int HELD_BACK = THRESHOLDS.size();
// A new tile must differ from all its neighbours, so one word more than those has to be in play.
constexpr size_t FEWEST_WORDS = HELD_BACK + DIRECTIONS.size() + 1;

}  // namespace

Dealer::Dealer(std::vector<std::string> words) : words_(std::move(words)) {
  if (words_.size() < FEWEST_WORDS) {
    throw std::invalid_argument(
        fmt::format("the tile game needs at least {} words, and was given {}", FEWEST_WORDS, words_.size()));
  }
}

const std::string& Dealer::draw(Random& random) const {
  return words_[static_cast<size_t>(random(startingWords() + introduced_) - 1)];
}

void Dealer::countDealt(int tiles) {
  dealt_ += tiles;
  if (introduced_ < HELD_BACK && dealt_ >= THRESHOLDS[static_cast<size_t>(introduced_)]) ++introduced_;
}

std::optional<int> Dealer::multiplier(std::string_view word) const {
  const auto found = std::ranges::find(words_, word);
  if (found == words_.end()) return std::nullopt;
  const int arrival = static_cast<int>(found - words_.begin()) + 1 - startingWords();
  return arrival >= 1 && arrival <= introduced_ ? 1 + arrival : 1;
}

int Dealer::startingWords() const {
  return static_cast<int>(words_.size()) - HELD_BACK;
}

}  // namespace jolo::twobytwo
