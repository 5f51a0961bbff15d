// The requests of the lessons other than the animals. What each comes to is in the languages' rules.
#include "services/audio/sounds.h"

namespace jolo {

using Say = voice::Line;

Sounds::Channel Sounds::play(std::string word, const VoiceOptions& options) {
  return say({Say::Word, word, options});
}

// With the character option, the Chinese rules play the colour's character instead and give back
// no channel.
Sounds::Channel Sounds::playColorVocab(std::string word, const VoiceOptions& options) {
  return say({Say::Color, word, options});
}

// In English and French this follows the same rule as playColorVocab, so a hit just names the
// colour; Chinese has separate hit recordings.
Sounds::Channel Sounds::playHitColor(std::string word, const VoiceOptions& options) {
  return say({Say::HitColor, word, options});
}

Sounds::Channel Sounds::playItThey(std::string word, const VoiceOptions& options) {
  return say({Say::ItThey, word, options});
}

// Always important. The gender can only matter where the clip's path has a {g}: the Chinese one
// does, while the English and French paths name a fixed file for each word.
Sounds::Channel Sounds::playPaintIt(std::string word, std::optional<Gender> gender) {
  return say({Say::PaintIt, word, {.gender = gender, .important = true}});
}

Sounds::Channel Sounds::playNumberVocab(std::string word, const VoiceOptions& options) {
  return say({Say::Number, word, options});
}

// Takes the number as a word. The English rule turns it into digits, so "seven" asks for
// "numbers/hit/f_n_hit7".
void Sounds::playTumbleHitNumber(std::string word) {
  say({Say::TumbleHitNumber, word});
}

Sounds::Channel Sounds::playFruit(std::string word, const VoiceOptions& options) {
  return say({Say::Fruit, word, options});
}

Sounds::Channel Sounds::playHitFruit(std::string word, const VoiceOptions& options) {
  return say({Say::HitFruit, word, options});
}

// These clips are filed under the plural, so the entry's plural is sent here, where the food
// sentences send the plain word.
Sounds::Channel Sounds::playLikeFruit(const VocabEntry& fruit, const VoiceOptions& options) {
  return say({Say::LikeFruit, fruit.plural, options});
}

Sounds::Channel Sounds::playBodyPart(std::string word, const VoiceOptions& options) {
  return say({Say::BodyPart, word, options});
}

Sounds::Channel Sounds::playBodySentence(std::string name, const VoiceOptions& options) {
  return say({Say::BodySentence, name, options});
}

// The code goes through whole, as in "2/14_arm". English uses it directly as a path, its slash
// marking a folder, while French takes it apart to find the reader and the body part.
Sounds::Channel Sounds::playCopSentence(std::string code, const VoiceOptions& options) {
  return say({Say::CopSentence, code, options});
}

Sounds::Channel Sounds::playBodySight(std::string word, const VoiceOptions& options) {
  return say({Say::BodySight, word, options});
}

// The number becomes the word of the request: 3 matches give "body/score/3-9" in English.
void Sounds::playMatchScore(int matches) {
  say({Say::MatchScore, std::to_string(matches)});
}

Sounds::Channel Sounds::playClothesVocab(std::string word, const VoiceOptions& options) {
  return say({Say::Clothes, word, options});
}

Sounds::Channel Sounds::playClothesNumbers(std::string word, const VoiceOptions& options) {
  return say({Say::ClothesNumbers, word, options});
}

Sounds::Channel Sounds::playClothesSentence(Gender who, bool wearing, std::string first, std::string second,
                                            const VoiceOptions& options) {
  // The pronoun takes the place of the request's word, and the two garments follow as second and
  // third. A girl wearing "hat" and "coat" comes to "clothes/is/she_hat_coat" in English; not
  // wearing them, to "clothes/isnt/she_not_hat_coat". The options are passed on unchanged, so
  // `who` picks the pronoun and not the narrator.
  const char* pronoun = who == Gender::Female ? "she" : "he";
  return say({wearing ? Say::ClothesWorn : Say::ClothesNotWorn, pronoun, options, first, second});
}

Sounds::Channel Sounds::playVehicleVocab(std::string word, const VoiceOptions& options) {
  return say({Say::Vehicle, word, options});
}

Sounds::Channel Sounds::playVehicleSentence(std::string first, std::string second, const VoiceOptions& options) {
  // The options sit between the first word and the second, so the words fill {w} and {w2} of the
  // path in the order they are given.
  return say({Say::VehicleSentence, first, options, second});
}

Sounds::Channel Sounds::playFood(std::string word, const VoiceOptions& options) {
  return say({Say::Food, word, options});
}

Sounds::Channel Sounds::playHitFood(std::string word, const VoiceOptions& options) {
  return say({Say::HitFood, word, options});
}

Sounds::Channel Sounds::playWantFood(const VocabEntry& food, const VoiceOptions& options) {
  return say({Say::WantFood, food.word, options});
}

// A line of its own rather than an option of playWantFood: its path has "she_no_" built in and no
// {form} to choose.
Sounds::Channel Sounds::playSheNoWantFood(const VocabEntry& food, const VoiceOptions& options) {
  return say({Say::SheNoWantFood, food.word, options});
}

Sounds::Channel Sounds::playHouseVocab(std::string word, const VoiceOptions& options) {
  return say({Say::House, word, options});
}

Sounds::Channel Sounds::playHousePut(std::string item, std::string place, std::string target,
                                     const VoiceOptions& options) {
  // Item, place and target fill {w}, {w2} and {w3} in that order, after the houseNames step has
  // had its say on them.
  return say({Say::HousePut, item, options, place, target});
}

Sounds::Channel Sounds::playSeaVocab(std::string word, const VoiceOptions& options) {
  return say({Say::Sea, word, options});
}

Sounds::Channel Sounds::playSeaSentence(std::string first, std::string second, const VoiceOptions& options) {
  return say({Say::SeaSentence, first, options, second});
}

Sounds::Channel Sounds::playMunch(std::string suffix) {
  // The suffix travels as the request's word. Left empty, it also keeps the English rule from
  // tossing for the second file name.
  return say({Say::Munch, suffix});
}

}  // namespace jolo
