// Modal alerts, drawn by the engine over everything else. They do not block the event loop.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "base/owner.h"
#include "engine/device/journal.h"

namespace jolo {

class Display;
class DisplayObject;
class SystemFont;

struct Alert {
  std::string title;
  std::string message;
  std::vector<std::string> buttons;
  // Gets the pressed button's number, from 1. Not called when the alert is dismissed.
  std::function<void(int button)> onClicked;
};

class Alerts : public Owner {
 public:
  Alerts(Display& display, SystemFont& font, Journal& journal) : display_(display), font_(font), journal_(journal) {}

  // An alert asked for while another is open waits its turn.
  void show(const Owner& owner, Alert alert);
  bool isOpen() const { return !queue_.empty(); }

  // False when the open alert has no such button.
  bool press(int button);
  void dismiss();

 private:
  struct Entry {
    Lifeline owner;
    Alert alert;
  };

  void present();

  Display& display_;
  SystemFont& font_;
  Journal& journal_;
  std::deque<Entry> queue_;
  Handle<DisplayObject> view_;
};

}  // namespace jolo
