// The sheet of the five best results, with its title and its buttons.
#pragma once

#include <vector>

#include "config/layout.h"
#include "services/store/database.h"
#include "ui/button.h"

namespace jolo {

// "1st", "12th", "22nd".
std::string ordinal(int rank);
// "9.50 secs", "120", "75%".
std::string formatResult(double result, ScoreType type);

class HiscoreTable : public Group {
 public:
  static constexpr int LINES = 5;

  HiscoreTable(Services& app, Orientation orientation, const std::string& title);

  // A rank below the fifth goes on a line of its own under the others.
  void showLine(int rank, const std::string& result, Color color);

  // Slots count upward from the bottom. `name` is that of the button's images.
  void addButton(int slot, const std::string& name, const std::string& labelID, std::function<void()> onRelease);
  void deactivate();

 private:
  // Texts are placed from the centre of the screen.
  struct Metrics {
    float titleY;
    float ordinalX;
    float resultX;
    float lineOffset;
    float lineSpacing = 30;
    float lineScale = 0.42F;
    Vector bottomButton;
  };

  static Metrics metricsFor(const Layout& system, Orientation orientation);

  Services& app_;
  Vector centre_;
  Metrics metrics_;
  std::vector<Button*> buttons_;
};

}  // namespace jolo
