// The arrow at the bottom left of a screen. The back key does the same while the arrow lives.
#pragma once

#include <functional>
#include <optional>
#include <variant>

#include "services/flow/scene.h"
#include "ui/button.h"

namespace jolo {

struct BackButtonOptions {
  struct Destination {
    std::string_view module;  // a literal
    SceneParams params;       // the music plays on, whatever these say
  };

  std::variant<Destination, std::function<void()>> action;
  std::optional<Vector> position;
  float rotation = 0;
  Millis slideTime = 300;
};

class BackButton : public Button {
 public:
  BackButton(Services& app, BackButtonOptions options);

 private:
  void goBack();

  Services& app_;
  BackButtonOptions options_;
};

}  // namespace jolo
