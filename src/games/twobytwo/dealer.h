// Knows which words are in play. It holds five back, and brings them in one by one, each worth more than the last.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace jolo {
class Random;
}

namespace jolo::twobytwo {

class Dealer {
 public:
  Dealer() = default;
  // The last five words are held back. Throws std::invalid_argument for fewer than ten.
  explicit Dealer(std::vector<std::string> words);

  const std::string& draw(Random& random) const;
  // Brings in one word at most.
  void countDealt(int tiles);

  std::optional<int> multiplier(std::string_view word) const;

 private:
  int startingWords() const;

  std::vector<std::string> words_;
  int dealt_ = 0;
  int introduced_ = 0;
};

}  // namespace jolo::twobytwo
