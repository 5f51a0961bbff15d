// The voice-over in the taught language. Each call plays at most one clip and returns at once; activities
// pace what is said with their own timers. Words are always asked for in English.
#pragma once

#include <optional>
#include <string>

#include "services/audio/channels.h"
#include "services/audio/voice/script.h"
#include "services/audio/voice_player.h"

namespace jolo {

class Engine;
class Translation;
struct Layout;
struct Product;

enum class Praise { Correct, General };

struct Congratulation {
  std::string file;
  std::string text;  // in the taught language
};

class Sounds {
 public:
  // Nothing when the request was dropped, or when this language does not say such a thing.
  using Channel = std::optional<int>;

  Sounds(Engine& engine, Channels& channels, const Layout& system, const Product& product, const Vocabulary& vocabulary,
         const Translation& translation, ShowSubtitle showSubtitle);

  Gender toggleGender() { return script_.narrator().toggle(); }

  void allow() { player_.allow(); }  // lets the next request through at once
  void mute() { player_.mute(); }    // for the rest of the run
  void unload() { player_.unload(); }

  // Where the clips are looked for: the folder given, then the device's format.
  void setRootFolder(std::string folder) { script_.setRootFolder(std::move(folder)); }
  std::string rootFolder() const { return script_.rootFolder(); }
  std::string extension() const { return script_.extension(); }

  Channel playAnimalVocab(std::string word, const VoiceOptions& options);
  Channel playLetter(std::string letter, VoiceOptions options = {});
  Channel playCharacter(std::string syllable, const VoiceOptions& options = {});
  void playLessonTitle(std::string lesson);

  Congratulation getCongratulations(Praise kind = Praise::General);
  std::string playCongratulations(Praise kind = Praise::General);  // gives the text to show with it

  // Any word from the flat catalogue of early recordings.
  Channel play(std::string word, const VoiceOptions& options);

  Channel playColorVocab(std::string word, const VoiceOptions& options = {});
  Channel playHitColor(std::string word, const VoiceOptions& options = {});
  Channel playItThey(std::string word, const VoiceOptions& options = {});
  Channel playPaintIt(std::string word, std::optional<Gender> gender = {});

  Channel playNumberVocab(std::string word, const VoiceOptions& options = {});
  void playTumbleHitNumber(std::string word);

  Channel playFruit(std::string word, const VoiceOptions& options = {});
  Channel playHitFruit(std::string word, const VoiceOptions& options = {});
  Channel playLikeFruit(const VocabEntry& fruit, const VoiceOptions& options = {});

  Channel playBodyPart(std::string word, const VoiceOptions& options = {});
  Channel playBodySentence(std::string name, const VoiceOptions& options = {});
  Channel playCopSentence(std::string code, const VoiceOptions& options = {});
  Channel playBodySight(std::string word, const VoiceOptions& options = {});
  void playMatchScore(int matches);

  Channel playClothesVocab(std::string word, const VoiceOptions& options = {});
  Channel playClothesNumbers(std::string word, const VoiceOptions& options = {});
  Channel playClothesSentence(Gender who, bool wearing, std::string first, std::string second,
                              const VoiceOptions& options = {});

  Channel playVehicleVocab(std::string word, const VoiceOptions& options = {});
  Channel playVehicleSentence(std::string first, std::string second, const VoiceOptions& options = {});

  Channel playFood(std::string word, const VoiceOptions& options = {});
  Channel playHitFood(std::string word, const VoiceOptions& options = {});
  Channel playWantFood(const VocabEntry& food, const VoiceOptions& options = {});
  Channel playSheNoWantFood(const VocabEntry& food, const VoiceOptions& options = {});

  Channel playHouseVocab(std::string word, const VoiceOptions& options = {});
  Channel playHousePut(std::string item, std::string place, std::string target, const VoiceOptions& options = {});

  Channel playSeaVocab(std::string word, const VoiceOptions& options = {});
  Channel playSeaSentence(std::string first, std::string second, const VoiceOptions& options = {});
  Channel playMunch(std::string suffix = {});

 private:
  Channel say(const voice::Request& request);

  Channels& channels_;
  std::optional<Channels::ConstantTurn> lastTitle_;
  Random& random_;
  const Translation& translation_;
  voice::Script script_;
  VoicePlayer player_;
};

}  // namespace jolo
