// Leads to the store's rating, and can call attention to itself.
#pragma once

#include "ui/settings/icon_button.h"

namespace jolo {

struct ReviewButtonOptions {
  enum class Label { Usual, Small, None };

  Vector position;
  Label text = Label::Usual;
  std::function<void()> action;  // stands in for the report and for opening the store
};

class ReviewButton : public IconButton {
 public:
  ReviewButton(Services& app, const ReviewButtonOptions& options);

  // The call to action: after a moment it sparkles, pulses and wobbles, and a caption bounces in and stays.
  void cta();

 private:
  void pulse();
  void wobble();
  void showCaption();

  Group& effects_ = add<Group>();
};

}  // namespace jolo
