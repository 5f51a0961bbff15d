// The steps that the languages' rules are written in. A step that only one language needs lives with that language.
#pragma once

#include <map>
#include <set>
#include <string>

#include "services/audio/voice/take.h"

namespace jolo::voice {

using Condition = bool (*)(const Take&);
Step when(Condition condition, Step step);
bool isBare(const Take& take);  // without an article

// Who speaks.
void resolveGender(Take& take);  // the current, the other or the toggled narrator, as asked
void toggleIfAsked(Take& take);
void toggleIfUnset(Take& take);
void toggleByDefault(Take& take);  // both of the above
void alwaysToggle(Take& take);
void drawGender(Take& take);
Step voicedBy(Gender gender);

// In which tone.
void drawTone(Take& take);
void drawToneByDefault(Take& take);
Step swapTone(Tone from, Tone to);

// What is said.
Step withArticle(std::set<std::string> takingAn = {});
void articleByDefault(Take& take);
void numberInFront(Take& take);
void countInFront(Take& take);
Step renamed(std::map<std::string, std::string> fileNames);
Step formBy(bool VoiceOptions::*flag, std::string ifSet, std::string otherwise);
Step numberFolderBy(bool VoiceOptions::*flag);
void silent(Take& take);
void importantByDefault(Take& take);

}  // namespace jolo::voice
