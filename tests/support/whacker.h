// A child at the game of animals that pop out of holes: it hears the animal named, and touches its heads.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "animals/puppet/puppet_table.h"
#include "config/vocab.h"
#include "support/child.h"

namespace jolo {

class Whacker : public Child {
 public:
  using Child::Child;

  static constexpr Millis LONGEST_GAP = 15 * SECOND;  // between prompts, with a level's title between them

  // Answers each prompt with `turn`, given the animal named, until the game ends on its table.
  void playToTable(const std::function<void(const std::string&)>& turn) {
    while (const auto animal = nextAnimal()) turn(*animal);
    EXPECT_TRUE(waitToSee("replay_button", LONGEST_GAP));
  }

  // The animal that the next prompt names, in any language: its clip is filed under the English word.
  std::string listenForAnimal() { return nextAnimal().value(); }
  // None once the game is over.
  std::optional<std::string> nextAnimal() {
    const auto prompt = listenFor("/animals/", LONGEST_GAP);
    if (!prompt) return std::nullopt;
    const std::string& clip = prompt->name;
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

  // What a child sees of a head, as a share of it: in the picture, and above the front of any hole.
  float shownShare(const VisibleObject& head) {
    constexpr int STEPS = 24;
    const Rect screen = Rect::at({}, engine().screen.pixelSize);
    const std::vector<Rect> fronts = holeFrontsOver(head);
    int seen = 0;
    for (int row = 0; row < STEPS; ++row) {
      for (int column = 0; column < STEPS; ++column) {
        const Vector point =
            head.box.topLeft() + head.box.size().scaledBy({(column + 0.5F) / STEPS, (row + 0.5F) / STEPS});
        if (screen.contains(point) &&
            std::ranges::none_of(fronts, [&](const Rect& front) { return front.contains(point); }))
          ++seen;
      }
    }
    return static_cast<float>(seen) / (STEPS * STEPS);
  }

  // Whether the middle of its eyes is in sight, above the front of its hole.
  bool seesEyes(const VisibleObject& head) {
    const std::string kind = head.name.substr(0, head.name.find("_head"));
    const Vector eyes(head.box.centre().x, head.box.top + head.box.height() * puppetDesign(kind).eyes);
    return head.box.top >= -1 &&
           std::ranges::none_of(holeFrontsOver(head), [&](const Rect& front) { return front.contains(eyes); });
  }

  // Touches the animals named once they have risen, and gives how many there were.
  int touchAll(const std::string& animal, Millis reaction) {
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
  std::vector<Rect> coversOf(const VisibleObject& head) { return inFrontOf(head, true); }
  std::vector<Rect> holeFrontsOver(const VisibleObject& head) { return inFrontOf(head, false); }

  std::vector<Rect> inFrontOf(const VisibleObject& head, bool withAnimals) {
    constexpr float LIP = (203 * 0.5F - 56.5F) / 203;  // of the front's height, from its top
    const auto all = objects();
    auto inFront = std::ranges::find_if(all, [&](const auto& object) { return object.box == head.box; });
    std::vector<Rect> covers;
    for (++inFront; inFront < all.end(); ++inFront) {
      Rect box = inFront->box;
      const bool isAnimal =
          inFront->name.find("_head") != std::string::npos || inFront->name.find("_body") != std::string::npos;
      if (inFront->name.find("hole_front") != std::string::npos) {
        box.top += box.height() * LIP;
        covers.push_back(box);
      } else if (withAnimals && isAnimal) {
        covers.push_back(box);
      }
    }
    return covers;
  }
};

// What a game showed of each kind of head: the least and the most of it, and of its width.
struct HeadWatch {
  struct Range {
    float least = INFINITY;
    float most = 0;
    void add(float value) {
      least = std::min(least, value);
      most = std::max(most, value);
    }
    float spread() const { return least / most; }
  };

  // Once the animals are fully up.
  void look(Whacker& child) {
    for (const VisibleObject& head : child.findAll("_head")) {
      const std::string kind = head.name.substr(0, head.name.find("_head"));
      shares[kind].add(child.shownShare(head));
      widths[kind].add(head.box.width());
      if (!child.seesEyes(head)) eyesHidden.push_back(kind);
    }
  }

  static constexpr float LEAST_SHOWN = 0.5F;  // of a head, and of the most that its kind showed

  // Every kind showed at least half of its head, and at least half as much as it did at best, with its eyes, and
  // kept its size.
  void expectFaces(const std::string& where) const {
    EXPECT_EQ(widths.size(), 10U) << where;
    for (const auto& [kind, share] : shares) {
      EXPECT_GE(share.least, LEAST_SHOWN) << kind << " on " << where;
      EXPECT_GE(share.spread(), LEAST_SHOWN) << kind << " on " << where;
    }
    for (const auto& [kind, width] : widths) EXPECT_GT(width.spread(), 0.9F) << kind << " on " << where;
    EXPECT_TRUE(eyesHidden.empty()) << eyesHidden.front() << " with its eyes hidden on " << where;
  }

  std::map<std::string, Range> shares;
  std::map<std::string, Range> widths;
  std::vector<std::string> eyesHidden;
};

}  // namespace jolo
