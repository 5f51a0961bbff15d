// A child at the game of animals that pop out of holes: it hears the animal named, and touches its heads.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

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

  // A child taps what it sees of a head: near its middle, away from the animals in front and the front of its hole.
  void touch(const VisibleObject& head) {
    const std::vector<Rect> covers = coversOf(head);
    const Vector aim = head.box.centre() - Vector(0, head.box.height() / 6);
    for (float away = 0; away < head.box.height(); away += 2) {
      for (const Vector point : {aim - Vector(0, away), aim + Vector(0, away)}) {
        const auto covered = [&](const Rect& cover) { return cover.contains(point); };
        if (head.box.contains(point) && std::ranges::none_of(covers, covered)) return tap(point);
      }
    }
    tap(aim);
  }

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

 private:
  // What lies in front of the head: animals, and the fronts of holes, which take touches from their lip down.
  std::vector<Rect> coversOf(const VisibleObject& head) {
    constexpr float LIP = (203 * 0.5F - 56.5F) / 203;  // of the front's height, from its top
    const auto all = objects();
    auto inFront = std::ranges::find_if(all, [&](const auto& object) { return object.box == head.box; });
    std::vector<Rect> covers;
    for (++inFront; inFront < all.end(); ++inFront) {
      Rect box = inFront->box;
      if (inFront->name.find("hole_front") != std::string::npos) {
        box.top += box.height() * LIP;
        covers.push_back(box);
      } else if (inFront->name.find("_head") != std::string::npos || inFront->name.find("_body") != std::string::npos) {
        covers.push_back(box);
      }
    }
    return covers;
  }
};

}  // namespace jolo
