// The common make of the grown-ups' buttons: an icon that clicks, reports and acts, with a label to its right.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "ui/button.h"

namespace jolo {

struct IconButtonOptions {
  std::string_view stem;  // of its pair of pictures, under "images/"
  Vector position;        // of the icon's centre; the group itself stays at its parent's origin
  Vector size{40, 40};
  std::string_view label;  // a text id; empty for none
  std::string name;        // reported to the analytics; empty when the action does its own reporting
  std::function<void()> action;
};

class IconButton : public Group {
 public:
  IconButton(Services& app, const IconButtonOptions& options);

 protected:
  Button& icon() { return icon_; }
  void setLabel(std::string_view id);
  // Deaf from here on, so that a second press during the fade does nothing.
  void leaveFor(std::string_view scene);

  Services& app_;

 private:
  Button& icon_;
  Group& label_ = add<Group>();
};

// Puts the text of that id beside a 40-unit icon.
void addIconLabel(Services& app, Group& parent, std::string_view id, Vector iconPosition);

}  // namespace jolo
