/*
 * Assembles a puppet from up to three sprites and plays its clips on all of them together. The
 * design table gives the frames and places, Clips turns them into sequences with the same four
 * names for each part, and playClip can then address the parts without knowing which of them move.
 */
#include "animals/puppet/animal_sprite.h"

#include "animals/puppet/puppet_table.h"
#include "services/graphics/sprite_factory.h"
#include "services/services.h"

namespace jolo {
namespace {

// In the order of PuppetClip, whose values serve as indices here and in Clips::sequences.
constexpr const char* CLIP_NAMES[] = {"wait", "wink", "happy", "sad"};

const char* nameOf(PuppetClip clip) {
  return CLIP_NAMES[static_cast<size_t>(clip)];
}

// Every part has all four clips; unless told otherwise, each is the part's first frame.
class Clips {
 public:
  Clips() {
    for (const char* name : CLIP_NAMES) sequences.push_back({.name = name, .loopCount = 1});
  }

  Clips& with(PuppetClip clip, const PuppetDesign::HeadClip& run) {
    // Replaces the still default in its slot. Sequence takes the loop count before the direction,
    // while HeadClip declares them the other way round.
    sequences[static_cast<size_t>(clip)] = {nameOf(clip), run.start,     run.count,
                                            run.time,     run.loopCount, run.loopDirection};
    return *this;
  }

  std::vector<Sequence> sequences;
};

}  // namespace

// The body reads word_, because word has been moved from.
AnimalSprite::AnimalSprite(Services& app, std::string word) : word_(std::move(word)), sheet_(app.assets) {
  using enum PuppetClip;
  const PuppetDesign& design = puppetDesign(word_);
  const auto addPart = [&](const char* firstFrame, Vector centre, const Clips& clips) {
    auto sprite =
        app.sprites.create({.name = word_ + firstFrame, .sheet = sheet_.id(), .sequenceData = clips.sequences});
    parts_.push_back(&add(std::move(sprite), design.toPuppet(centre)));
  };

  // The order of adding is the order from back to front. The tail moves only in the happy clip,
  // there and back over its frames.
  if (const auto& tail = design.tail) {
    addPart("_tail0001", tail->centre, Clips().with(Happy, {1, tail->frames, SECOND, LoopDirection::Bounce}));
  }
  addPart("_body", design.body, Clips());
  addPart("_head0001", design.head, Clips().with(Wink, design.wink).with(Happy, design.happy).with(Sad, design.sad));
  playClip(Wink);
}

void AnimalSprite::playClip(PuppetClip clip) {
  for (Sprite* part : parts_) part->play(nameOf(clip));
}

void AnimalSprite::pause() {
  for (Sprite* part : parts_) part->pause();
}

void AnimalSprite::resume() {
  for (Sprite* part : parts_) part->play();
}

}  // namespace jolo
