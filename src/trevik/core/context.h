// Everything that exists only while a message-driven game runs. The services point to it for just that time.
#pragma once

#include "trevik/core/abstract_controller.h"
#include "trevik/core/config.h"
#include "trevik/core/engine.h"
#include "trevik/core/model.h"

namespace jolo {
class ClockComponent;
class HiscoresComponent;
class LivesComponent;
class PanelComponent;
class ScoreComponent;
class TitleComponent;
}  // namespace jolo

namespace jolo::trevik {

class View;
struct GamePaths;

// Null where the game asked for none.
struct Hud {
  Handle<ClockComponent> clock;
  Handle<ScoreComponent> score;
  Handle<ScoreComponent> ammo;
  Handle<LivesComponent> lives;
  Handle<TitleComponent> title;
  Handle<PanelComponent> panel;
  Handle<HiscoresComponent> hiscores;
};

class Context {
 public:
  // Throws std::logic_error while another game runs.
  Context(Services& services, Config settings);
  ~Context();

  // Makes and wires the three parts. The view goes to the back of `shell`, whose children must not outlive the context.
  void init(const GamePaths& paths, Group& shell);
  void start() { controller_->start(); }
  // From here on the view and the controller hear nothing.
  void close();

  template <std::derived_from<Model> T = Model>
  T& model() const {
    return dynamic_cast<T&>(*model_);
  }
  AbstractController& controller() const { return *controller_; }
  View& view() const { return *view_; }

  void sendUpdate(const Message auto& update) { app.bus.dispatch(UpdateMessage(update)); }
  void tellViews(const Message auto& command) { app.bus.dispatch(CommandMessage(command)); }
  void done() { sendUpdate(Done{}); }
  RoutineStack::Wait wait(std::optional<Millis> time = {}) { return controller_->wait(time); }
  void stop() { controller_->stop(); }

  Services& app;
  Engine engine{app};
  Config config;
  Hud hud;

 private:
  std::unique_ptr<Model> model_;
  std::unique_ptr<AbstractController> controller_;
  View* view_ = nullptr;
};

}  // namespace jolo::trevik
