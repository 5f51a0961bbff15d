// A share icon that unfolds a column of links, for a screen that a child sees: each link has a gate of its own.
#pragma once

#include <functional>
#include <string_view>

#include "engine/display/group.h"
#include "engine/display/transitions.h"

namespace jolo {

struct Services;

class ShareStack : public Group {
 public:
  ShareStack(Services& app, Vector position);

 private:
  void addLink(std::string_view stem, std::function<void()> action);
  void toggle();

  Services& app_;
  Group& links_ = add<Group>();  // from the lowest to the highest
  std::vector<Transition> moves_;
  bool open_ = false;
};

}  // namespace jolo
