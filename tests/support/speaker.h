// A child in the voice studio and on its stage: it hums a note for each thing that it is shown, and answers each
// question by the note that it hears.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "config/vocab.h"
#include "support/child.h"
#include "support/tones.h"

namespace jolo {

inline constexpr const char* RECORDING = "animals_voice_";
inline constexpr const char* NARRATOR = "/animals/";
inline constexpr Millis CURTAINS_OPEN = 1400;  // after the question
inline constexpr std::array SEATS{87, 237, 387};

// What stands in the studio, or at one place of the stage.
struct Sight {
  std::string word;
  size_t animals = 0;
  Vector spot;  // to touch

  // "a_bear" or "mice", as the narrator's clips end.
  std::string name(const Vocabulary& vocab) const {
    return animals == 1 ? "a_" + word : vocab.animals.at(word)->plural;
  }
  std::string tag() const { return word + (animals == 1 ? "1" : "2"); }
};

struct MouthAndEars {
  Hum hum;
  std::vector<float> mix;  // its left side, since it was last cleared
};

// Hums a new note for everything that it is shown, and knows the questions by their notes alone.
class Speaker : public MouthAndEars, public Child {
 public:
  enum class Ears { Shut, Open };

  explicit Speaker(DeviceInfo device = {}, Ears ears = Ears::Shut, const AppOptions& options = {},
                   std::uint32_t seed = 1)
      : Child(platform(*this, std::move(device), ears, seed), options) {
    openActivity("voice");
    forgetSounds();
  }

  bool waitForMicrophone() {
    return waitUntil([this] { return hum.overheard; });
  }

  void nameFourItems() {
    for (int item = 0; item < 4; ++item) {
      hum.hertz = 3000 + 200 * static_cast<double>(notes_.size());
      ASSERT_TRUE(waitForMicrophone());
      notes_[lookAt(findAll("_body")).tag()] = hum.hertz;
      wait(FRAME);  // for the light to begin its fade
      ASSERT_TRUE(waitUntil([this] {
        EXPECT_TRUE(!hum.overheard || sees("p_on"));
        return !hum.overheard;
      }));
    }
  }

  // The tags of all the items whose notes are in the next moment of the mix.
  std::vector<std::string> listen() {
    mix.clear();
    wait(200);
    std::vector<std::string> tags;
    for (const auto& [tag, hertz] : notes_) {
      if (toneShare(mix, hertz) > 0.5) tags.push_back(tag);
    }
    return tags;
  }

  std::vector<Sight> options() {
    std::vector<Sight> sights;
    for (const int seat : SEATS) {
      auto bodies = findAll("_body");
      const float middle = pixel({seat, 0}).x;
      const float reach = pixel({seat + 75, 0}).x - middle;
      std::erase_if(bodies, [&](const VisibleObject& body) { return std::abs(body.box.centre().x - middle) > reach; });
      sights.push_back(lookAt(bodies));
    }
    return sights;
  }

  // For tests that are not about the sound: the options, with the one that the next question's file names last.
  std::vector<Sight> nextTurn() {
    const std::string asked = listenFor(RECORDING).value().name;
    auto sights = options();
    std::ranges::partition(sights, [&](const Sight& sight) { return RECORDING + sight.tag() != asked; });
    return sights;
  }

  std::string nextWords() { return listenFor(NARRATOR, 0).value_or(SimEvent()).name; }

 private:
  static Platform platform(MouthAndEars& self, DeviceInfo device, Ears ears, std::uint32_t seed) {
    Platform platform{
        .device = std::move(device), .seed = seed, .microphone = std::make_unique<ToneMicrophone>(self.hum)};
    if (ears == Ears::Shut) return platform;
    platform.audioOutput.onMix = [&self](std::span<const float> stereo) {
      if (self.mix.size() > Microphone::SAMPLE_RATE) self.mix.clear();
      for (size_t i = 0; i < stereo.size(); i += 2) self.mix.push_back(stereo[i]);
    };
    return platform;
  }

  static Sight lookAt(const std::vector<VisibleObject>& bodies) {
    if (bodies.empty()) return {};
    const VisibleObject& front = bodies.back();
    return {front.name.substr(0, front.name.find('_')), bodies.size(), front.box.centre()};
  }

  std::map<std::string, double> notes_;
};

}  // namespace jolo
