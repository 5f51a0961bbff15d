// Ends a scored game: stores the result, slides in the five best, and offers the next flow step.
#pragma once

#include "components/hud/hiscore_table.h"
#include "ui/veil.h"

namespace jolo {

class Manager;

struct HiscoreRecord {
  double myscore = 0;  // milliseconds, points or a percentage
  ScoreType scoreType = ScoreType::Score;
  std::optional<int> level;     // for a game that keeps a table for each
  bool continueButton = false;  // in place of replay
  bool againButton = false;
};

class HiscoresComponent : public Group {
 public:
  explicit HiscoresComponent(Services& app, Orientation orientation = Orientation::Landscape);

  void show(const HiscoreRecord& record);
  // Puts the table out of view at once, unless it is already sliding out.
  void hide();
  bool isActive() const { return active_; }

 private:
  std::string title(const HiscoreRecord& record) const;
  void listResults(const std::string& board, const HiscoreRecord& record, int rank);
  void addButtons(const HiscoreRecord& record);
  void report(const std::string& board, const HiscoreRecord& record);
  void enter(int rank);
  void on(int rank);
  void exit();

  Services& app_;
  Orientation orientation_;
  float travel_;
  Veil& veil_;
  Handle<HiscoreTable> table_;
  Transition slide_;
  bool active_ = false;
};

}  // namespace jolo
