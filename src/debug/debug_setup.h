// The tools that run under the DEBUG switch: the error report, the overlay and the tracker.
#pragma once

#include "base/owner.h"
#include "debug/global_tracker.h"

namespace jolo {

class DebugSetup : public Owner {
 public:
  explicit DebugSetup(Services& app);

 private:
  void showError(const std::string& message);

  Services& app_;
  GlobalTracker tracker_;
};

}  // namespace jolo
