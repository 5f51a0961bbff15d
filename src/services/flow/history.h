// A stack of visited scenes to step back through, and a few remembered choices.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "services/flow/scene.h"

namespace jolo {

class Director;

class History {
 public:
  enum class Change { Now, Suppress };

  explicit History(Director& director) : director_(director) {}

  void push(std::string scene, SceneParams params = {}, Change change = Change::Now);
  // Goes back one scene. The first entry stays, and is opened again.
  void pop(Change change = Change::Now);
  void clear() { entries_.resize(std::min<size_t>(entries_.size(), 1)); }

  void setLastCharacter(std::string name, int slot) { characters_[slot] = std::move(name); }
  std::optional<std::string> getLastCharacter(int slot) const;

  std::optional<std::string> lastStage;
  std::optional<std::string> lastLesson;

 private:
  struct Entry {
    std::string scene;
    SceneParams params;
  };

  void open(Change change);

  Director& director_;
  std::vector<Entry> entries_;
  std::map<int, std::string> characters_{{1, "dude"}, {2, "dude"}};
};

}  // namespace jolo
