// The pictures that go with the lyrics. They fly by script or are thrown, and each can be tapped once for points.
#pragma once

#include <list>

#include "engine/display/group.h"
#include "games/karaoke/karaoke_params.h"
#include "games/karaoke/launcher.h"
#include "services/graphics/assets.h"

namespace jolo::karaoke {

class Annotator : public Group {
 public:
  Annotator(Services& app, const KaraokeParams& params);

  // Both give the picture, which may be removed at any time. A ready `sprite` stands in for the frame `spec` names.
  DisplayObject& animate(const AnimateSpec& spec, std::unique_ptr<DisplayObject> sprite = {});
  DisplayObject& spawn(const SpawnSpec& spec, std::unique_ptr<DisplayObject> sprite = {});

  void throwPicture(const std::string& name, const ThrowOptions& options = {});
  // One after another, each an interval after the one before; the first waits an interval too.
  void throwInTurn(const std::vector<std::string>& names, Millis interval, const ThrowOptions& options = {});
  void spout(const std::string& name, const ThrowOptions& options = {});

  // Removes every picture.
  void reset();
  Group& layer(Layer which) { return static_cast<Group&>(child(static_cast<size_t>(which))); }

 private:
  std::unique_ptr<Sprite> createPicture(const std::string& name, const std::string& sheet, const Sequence& sequence);
  DisplayObject& spawnShadow(SpawnSpec spec, const ThrowOptions& options);
  void reward(const DisplayObject& picture, int points);

  Services& app_;
  std::list<SheetUse> sheets_;
  Launcher launcher_;
};

}  // namespace jolo::karaoke
