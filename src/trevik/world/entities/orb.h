// A vocabulary item as a body. It turns with its motion, pulses, and goes when a command says so.
#pragma once

#include "engine/display/transitions.h"
#include "trevik/core/receiver.h"
#include "trevik/graphics/composite_factory.h"
#include "trevik/world/entities/placing.h"
#include "trevik/world/entity.h"

namespace jolo::trevik {

struct OrbOptions {
  std::optional<CollisionFilter> filter;  // by default the orbs'
  Placing placing;
};

// One in `steps` of the shorter way round, in degrees from 0 up to 360.
float turnTowards(float rotation, float target, int steps);

class Orb : public Entity, public Receiver {
 public:
  Orb(Item shown, const OrbOptions& options) : item(std::move(shown)), filter_(options.filter) {}

  // Ignored while one runs.
  void pulse();
  // After a short wait, which asking again starts over.
  void tweenOutAndRemoveSelf();
  void completedPath() override;

  const Item item;

 private:
  void handleAdded() override;
  void handleFrame() override;
  void handleRemoved() override;

  void addLook();
  void answerCommands();
  void burst();
  void pulseOut();
  void fadeOut();

  std::optional<CollisionFilter> filter_;
  Handle<Composite> look_;
  Transition pulseTween_;
  Timer removal_;
};

}  // namespace jolo::trevik
