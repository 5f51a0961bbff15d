// What the lyrics tell the rest of the sing-along through the Manager.
#pragma once

namespace jolo::karaoke {

class Word;

struct SentenceCreated {};

// The word swells, because it is about to be sung.
struct WordCreated {
  Word& wordObject;
};

struct WordShrunk {
  Word& wordObject;
};

// At most once for a word, and only while it is swollen.
struct WordTouched {
  Word& wordObject;
};

}  // namespace jolo::karaoke
