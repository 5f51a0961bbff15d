// Reports process-wide names as they first appear, so that a developer sees what a scene has brought in or left behind.
#pragma once

#include <set>
#include <string>

namespace jolo {

struct Services;

class GlobalTracker {
 public:
  // Whatever exists now is not news.
  explicit GlobalTracker(const Services& app) : app_(app), known_(names()) {}

  void compare();

 private:
  std::set<std::string> names() const;

  const Services& app_;
  std::set<std::string> known_;
};

}  // namespace jolo
