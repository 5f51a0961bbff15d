// Children at the two games of balls and holes: spelling, and its twin with Chinese characters. They see the balls
// and holes, hear the words, and drag the balls with their fingers.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "animals/spell/levels.h"
#include "base/utf8.h"
#include "config/product.h"
#include "config/vocab.h"
#include "services/flow/scene.h"
#include "services/store/database.h"
#include "support/animal_figure.h"

namespace jolo {

inline constexpr Millis BOARD_SETTLES = 700;
inline constexpr float BALL_IN_PICTURE =
    0.42F;  // the radius of the ball that its picture shows, for the picture's width

class BallPlayer : public Child {
 public:
  BallPlayer(std::string_view activity, const std::string& product, Platform platform)
      : Child(std::move(platform), {.product = product}) {
    wait(SECOND);
    changeScene(LESSON_SCENE,
                "animals");  // past the lesson menu, in the editions that have one
    openActivity(activity);
  }

  void waitForBoard() {
    ASSERT_TRUE(listenFor("letters_in"));
    wait(BOARD_SETTLES);
  }

  std::vector<Vector> centresOf(std::string_view name) {
    std::vector<Vector> centres;
    for (const VisibleObject& object : findAll(name)) centres.push_back(object.box.centre());
    return centres;
  }

  std::vector<Vector> balls() { return centresOf("images/ball.png"); }

  // From left to right, and each column from the top.
  std::vector<Vector> holes() {
    auto found = centresOf("images/hole.png");
    std::ranges::sort(found, {}, [](Vector hole) { return std::pair(hole.x, hole.y); });
    return found;
  }

  float units(float distance) { return pixel({distance, 0}).x - pixel({0, 0}).x; }

  // The balls with that text on them.
  std::vector<Vector> ballsWith(const std::string& text) {
    auto found = balls();
    std::erase_if(found, [&](Vector ball) {
      return std::ranges::none_of(findAll(text), [&](const VisibleObject& label) {
        return label.name == text && label.box.centre().getDistanceTo(ball) < units(15);
      });
    });
    return found;
  }

  Vector highestBall(const std::string& text) { return std::ranges::min(ballsWith(text), {}, &Vector::y); }

  bool isFilled(Vector hole, const std::string& text) { return ballsIn(hole, text) > 0; }
  int ballsIn(Vector hole, const std::string& text) {
    return static_cast<int>(
        std::ranges::count_if(ballsWith(text), [&](Vector ball) { return ball.getDistanceTo(hole) < units(20); }));
  }

  // By way of a point above the hole, so as not to plough through the balls
  // that lie beside it.
  void carry(int finger, Vector ball, Vector hole) {
    const Vector above = hole - Vector(0, units(90));
    dragTo(finger, ball, above);
    wait(200);
    move(finger, hole);
    wait(400);
  }

  void carry(int finger, const std::string& text, Vector hole) { carry(finger, highestBall(text), hole); }

  // Of several balls with that text, the one that lies farthest from every hole
  // that wants it.
  Vector looseBall(const std::string& text, const std::vector<std::string>& texts) {
    const std::vector<Vector> places = holes();
    return std::ranges::max(ballsWith(text), {}, [&](Vector ball) {
      float nearest = INFINITY;
      for (size_t i = 0; i < places.size(); ++i) {
        if (texts[i] == text) nearest = std::min(nearest, ball.getDistanceTo(places[i]));
      }
      return nearest;
    });
  }

  // Lets go of a loose ball of `text` at `point`, and gives it time to settle.
  void dropAt(const std::string& text, const std::vector<std::string>& texts, Vector point,
              Millis settle = 2 * SECOND) {
    carry(1, looseBall(text, texts), point);
    up(1, point);
    wait(settle);
  }

  // Puts its own ball into one hole. False when it does not stay there.
  bool fillHole(const std::vector<std::string>& texts, size_t hole) {
    const Vector place = holes().at(hole);
    dropAt(texts.at(hole), texts, place, SECOND);
    return isFilled(place, texts[hole]);
  }

  // One text for each hole. A ball may knock another out, so it goes over them
  // until it hears the board lock.
  bool fill(const std::vector<std::string>& texts) {
    const int solved = heard("/snap_in");
    const std::vector<Vector> places = holes();
    if (places.size() != texts.size()) return false;
    for (size_t turn = 0; turn < 8 * texts.size() && heard("/snap_in") == solved; ++turn) {
      const size_t i = texts.size() - 1 - turn % texts.size();  // backwards, to fill a column from its foot
      if (!isFilled(places[i], texts[i])) {
        carry(1, looseBall(texts[i], texts), places[i]);
        up(1, places[i]);
      }
      wait(200);
    }
    return heard("/snap_in") == solved + 1;
  }

  // Plays the six levels, and gives the time that they took.
  Millis playGame(const std::function<std::vector<std::string>()>& lookAtBoard) {
    Millis solving = 0;
    for (int level = 1; level <= spell::LEVEL_COUNT; ++level) {
      const Millis start = listenFor("letters_in").value().time;
      wait(BOARD_SETTLES);
      EXPECT_TRUE(fill(lookAtBoard())) << "level " << level;
      solving += listenFor("/snap_in").value().time - start;
    }
    EXPECT_TRUE(waitToSee("replay_button"));
    return solving;
  }

  void expectOnlyTime(std::string_view game, Millis time) {
    const auto times = app().db.top(game, 5, false);
    ASSERT_EQ(times.size(), 1U);
    EXPECT_NEAR(times[0].score, time, 2);
  }

  bool clockReads(int seconds) { return reads(std::to_string(seconds) + "."); }
};

class Speller : public BallPlayer {
 public:
  explicit Speller(const std::string& product = "JEanimals", Platform platform = {})
      : BallPlayer("spell", product, std::move(platform)) {}

  std::vector<std::string> hearWord() {
    word = animalIn(*this, listenFor("animals/").value().name);
    return spell::spelledLetters(*app().vocab.animals.at(word), app().product.language);
  }

  std::vector<std::string> nextWord() {
    waitForBoard();
    return hearWord();
  }

  // Spells its way to that word, through as many games as it takes.
  void playUntil(std::string_view spelling) {
    for (int level = 1; level < 10 * spell::LEVEL_COUNT; ++level) {
      letters = nextWord();
      if (letters == utfChars(spelling)) return;
      ASSERT_TRUE(fill(letters));
      if (level % spell::LEVEL_COUNT == 0) pauseThen("replay");
    }
    FAIL() << spelling << " never came";
  }

  std::string word;
  std::vector<std::string> letters;
};

class Reader : public BallPlayer {
 public:
  explicit Reader(Platform platform = {}) : BallPlayer("char", "JC", std::move(platform)) {}

  // The animals on the screen, from left to right.
  std::vector<const VocabEntry*> animals() {
    auto bodies = findAll("_body");
    std::ranges::sort(bodies, {}, [](const VisibleObject& body) { return body.box.centre().x; });
    std::vector<const VocabEntry*> found;
    for (const auto& body : bodies) found.push_back(app().vocab.animals.at(body.name.substr(0, body.name.find('_'))));
    return found;
  }

  std::vector<std::string> characters(std::string ChineseSyllable::*form = &ChineseSyllable::sCharacter) {
    std::vector<std::string> texts;
    for (const VocabEntry* animal : animals()) {
      for (const ChineseSyllable& syllable : animal->chinese) texts.push_back(syllable.*form);
    }
    return texts;
  }

  // Plays on, through as many games as it takes, to a level where two animals share that character.
  std::vector<std::string> playUntilShared(const std::string& character) {
    for (int level = 1; level < 20 * spell::LEVEL_COUNT; ++level) {
      waitForBoard();
      const auto texts = characters();
      if (std::ranges::count(texts, character) == 2) return texts;
      EXPECT_TRUE(fill(texts));
      if (level % spell::LEVEL_COUNT == 0) pauseThen("replay");
    }
    ADD_FAILURE() << character << " never came twice";
    return {};
  }
};

}  // namespace jolo
