/*
 * Turns a request for speech into a clip in the taught language. The script's rules make a cue of
 * the request, or nothing where the language has no such line, and the player plays the cue. Most
 * methods only name the line and pass their words to say. Lesson titles go their own way, because
 * they take a constant channel and must replace the title before them.
 */
#include "services/audio/sounds.h"

#include "config/layout.h"
#include "config/product.h"
#include "engine/engine.h"
#include "services/audio/channels.h"
#include "services/lang/translation.h"

namespace jolo {
namespace {

using Say = voice::Line;

constexpr float LETTER_VOLUME = 0.8F;

struct Reaction {
  const char* file;
  const char* textID;
};

constexpr Reaction TO_A_RIGHT_ANSWER[] = {
    {"correct", "TITLE_CORRECT"}, {"thats_right", "TITLE_THATS_RIGHT"}, {"you_got_it", "TITLE_YOU_GOT_IT"}};
constexpr Reaction TO_ANYTHING_ELSE[] = {{"good_job", "TITLE_GOOD_JOB"}, {"nice_one", "TITLE_NICE_ONE"}};

}  // namespace

Sounds::Sounds(Engine& engine, Channels& channels, const Layout& system, const Product& product,
               const Vocabulary& vocabulary, const Translation& translation, ShowSubtitle showSubtitle)
    : channels_(channels),
      random_(engine.random),
      translation_(translation),
      script_(product.soundLib, std::string(clipFormat(system.isApple)), vocabulary, engine.random),
      player_(engine.audio, engine.timers, std::move(showSubtitle)) {}

Sounds::Channel Sounds::playAnimalVocab(std::string word, const VoiceOptions& options) {
  return say({Say::Animal, word, options});
}

Sounds::Channel Sounds::playLetter(std::string letter, VoiceOptions options) {
  // A volume given by the caller wins; 0.8 only fills an empty one, before say would fill it with
  // 1.
  options.volume = options.volume.value_or(LETTER_VOLUME);
  return say({Say::Letter, letter, options});
}

Sounds::Channel Sounds::playCharacter(std::string syllable, const VoiceOptions& options) {
  return say({Say::Character, syllable, options});
}

// On a constant channel, to be heard out while its lesson opens.
void Sounds::playLessonTitle(std::string lesson) {
  // The turn is taken only once there is a cue, so a language without spoken titles uses up no
  // constant channel. If the new clip does not play, the method leaves before the stop, and the
  // earlier title is neither cut off nor forgotten.
  const auto cue = script_.cueFor({Say::LessonTitle, lesson});
  if (!cue) return;
  const Channels::ConstantTurn turn = channels_.takeConstantTurn();
  if (!player_.playVoiceClip(*cue, turn.channel, 1)) return;
  // A title tapped again starts over, rather than talk over the one before.
  if (lastTitle_) channels_.stop(*lastTitle_);
  lastTitle_ = turn;
}

Congratulation Sounds::getCongratulations(Praise kind) {
  // File and text come from the same entry, so what is shown matches what is said.
  const Reaction& reaction = kind == Praise::Correct ? random_.pick(TO_A_RIGHT_ANSWER) : random_.pick(TO_ANYTHING_ELSE);
  return {reaction.file, translation_.get(reaction.textID, Translation::Mode::Product)};
}

std::string Sounds::playCongratulations(Praise kind) {
  const Congratulation congratulation = getCongratulations(kind);
  // The text is returned whether or not the clip plays, so it can be shown even in a language that
  // has no spoken reactions.
  say({Say::Reaction, congratulation.file, {.important = true}});
  return congratulation.text;
}

Sounds::Channel Sounds::say(const voice::Request& request) {
  const std::optional<voice::Cue> cue = script_.cueFor(request);
  if (!cue) return std::nullopt;
  const Channel channel = player_.playVoiceClip(*cue, request.options.channel, request.options.volume.value_or(1));
  // Some cues play but keep their channel to themselves, so an empty result does not prove
  // silence. A Chinese colour asked for as a character is one.
  return cue->tellsChannel ? channel : std::nullopt;
}

}  // namespace jolo
