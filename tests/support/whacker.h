// A child at the game of animals that pop out of holes: it hears the animal named, and touches its heads.
#pragma once

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "config/vocab.h"
#include "support/child.h"

namespace jolo {

class Whacker : public Child {
 public:
  using Child::Child;

  // The animal that the next prompt names, in any language: its clip is filed under the English word.
  std::string listenForAnimal() {
    const std::string clip = listenFor("/animals/").value().name;
    for (const VocabEntry& animal : app().vocab.animals) {
      if (clip.find(animal.word) != std::string::npos || clip.find(animal.plural) != std::string::npos)
        return animal.word;
    }
    throw std::runtime_error("no animal in " + clip);
  }

  void touch(const VisibleObject& head) { tap(head.box.centre() - Vector(0, head.box.height() / 6)); }

  // Gives the number of animals touched.
  int playTurn(Millis reaction) {
    const std::string animal = listenForAnimal();
    wait(500 + reaction);
    const auto heads = findAll(animal + "_head");
    for (const auto& head : heads) {
      EXPECT_GE(head.box.top, -1) << head.name << " is cut off";
      touch(head);
    }
    return static_cast<int>(heads.size());
  }
};

}  // namespace jolo
