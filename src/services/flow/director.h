// Switches from one scene to the next behind a short fade.
#pragma once

#include <functional>
#include <map>
#include <memory>

#include "services/flow/scene.h"

namespace jolo {

class Analytics;
class Engine;
class Images;
class Manager;
class Sfx;
struct Layout;

using SceneMaker = std::function<std::unique_ptr<Scene>(const SceneParams&)>;

class Director : public Owner {
 public:
  Director(Engine& engine, const Layout& system, Images& images, Manager& manager, Analytics& analytics, Sfx& sfx);

  // Just after a scene has been built.
  Signal<> sceneChanged;

  void addScene(std::string module, SceneMaker maker) { makers_[std::move(module)] = std::move(maker); }
  bool hasScene(std::string_view module) const { return makers_.contains(module); }

  // False for a scene that does not exist. A request made while another waits for its swap is dropped, unnoticed.
  bool changeScene(std::string_view module, SceneParams params = {});

  // "main" before the first scene.
  const std::string& currentScene() const { return current_; }
  // The root of the design space. Whatever is added to it lies over every scene.
  Group& directorView() { return root_; }

 private:
  void fade();
  void swap(const std::string& module, SceneParams params);
  void closeScene();

  Engine& engine_;
  const Layout& system_;
  Images& images_;
  Manager& manager_;
  Analytics& analytics_;
  Sfx& sfx_;
  Group& root_;
  Group& sceneLayer_ = root_.add<Group>();
  Group& faderLayer_ = root_.add<Group>();
  std::map<std::string, SceneMaker, std::less<>> makers_;
  std::string current_ = "main";
  bool busy_ = false;
};

}  // namespace jolo
