// Tells whoever watches (the simulator, a test) what the app does to the outside world and what goes wrong.
#pragma once

#include <string>
#include <vector>

#include "base/signal.h"

namespace jolo {

struct JournalEntry {
  enum class Type { Sound, Record, Alert, Open, Advert, Missing, Error };

  Type type;
  std::string name;
  int channel = 0;                   // of a sound
  std::vector<std::string> buttons;  // of an alert
};

class Journal {
 public:
  Signal<const JournalEntry&> written;

  void write(const JournalEntry& entry) { written.emit(entry); }

  // A file, frame or glyph was needed and is not there, or is damaged. Also gives a console line.
  void missing(std::string name);
};

}  // namespace jolo
