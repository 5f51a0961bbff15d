// Steps that know a topic's words. Clips are named in English in every language, so the languages share them.
#pragma once

#include "services/audio/voice/steps.h"

namespace jolo::voice {

void animalFolder(Take& take);
void cataloguePrefix(Take& take);
Step foldLetter(std::map<std::string, std::string> beyondAcuteVowels = {});
void itOrThey(Take& take);

Step fruitArticle();
Step likeOrNot();
bool isPluralFruit(const Take& take);
bool isSingleFruit(const Take& take);

Step bodyArticle();
void bodyPlural(Take& take);

void clothesName(Take& take);  // after the tone is drawn
Step vehicleArticle();
Step foodArticle();
Step wantOrNot();
Step houseNames();
void munchVariant(Take& take);

}  // namespace jolo::voice
