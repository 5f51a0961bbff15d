// A child at the game of silhouettes: it hears the animal named, and touches its shadow.
#pragma once

#include <string>

#include "support/animal_figure.h"

namespace jolo {

inline constexpr Millis ANSWERING_BEGINS = 500;
inline constexpr Millis PROBE_TIME = 61;

class Seeker : public Child {
 public:
  explicit Seeker(Platform platform = {}, const AppOptions& options = {}) : Child(std::move(platform), options) {
    openActivity("silhouette");
  }

  // Returns as soon as an answer counts.
  std::string hearPrompt() {
    const SimEvent heard = listenFor("/m_").value();  // in every language
    prompt = heard.name;
    wait(heard.time + ANSWERING_BEGINS + 1 - now());
    return animalIn(*this, prompt);
  }

  void tapAnimal(const std::string& word) {
    tap(figureOf(*this, word).middle());
    wait(PROBE_TIME);
  }

  bool isBlack(const std::string& word) { return find(word + "_head").value().tint == Color::gray(0); }

  std::string anotherThan(const std::string& word) {
    for (const VisibleObject& head : findAll("_head0")) {
      if (!head.name.starts_with(word)) return head.name.substr(0, head.name.find('_'));
    }
    return {};
  }

  // The clock's whole seconds.
  bool clockReads(int seconds) { return reads(std::to_string(seconds) + "."); }

  std::string prompt;
};

}  // namespace jolo
