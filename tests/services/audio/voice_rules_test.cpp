// Each case is the first request of a run, so the narrator is the man when it starts.
#include <gmock/gmock.h>

#include "services/audio/voice/script.h"

namespace jolo::voice {
namespace {

using enum Line;
// These short names keep a case on one row. In the rows below, M, F, P and O leave the narrator as
// the man, and T may move it on to the woman. The voice in the file name is a separate matter: O
// gives "f_q_a_bear" while the narrator stays M.
constexpr Gender M = Gender::Male, F = Gender::Female, T = Gender::Toggle, P = Gender::Previous, O = Gender::Other;
constexpr Tone N = Tone::Normal, Q = Tone::Question, X = Tone::Excited;

struct Case {
  Request request;
  std::string path;  // empty when nothing is said
  std::string key;   // empty when it is the path
  // The default stands for a narrator that has not moved. A row that expects F has to fill the key
  // before it, so "" there is only a placeholder meaning that the subtitle is the path.
  Gender narratorAfter = M;
};

// Members are initialised in the order they are declared, whatever the constructor's list says.
// The script is built from the vocabulary and the random source, so both must stay above it.
struct Voice {
  explicit Voice(Language language) : vocabulary(language), script(language, "mp3", vocabulary, random) {}

  Vocabulary vocabulary;
  // The same argument for every Voice, so that no case depends on draws made by an earlier one.
  Random random{1};
  Script script;
};

// Checks a language's rows one by one: the narrator first, then whether there is a cue, then its
// file, subtitle and subtitle time. The root and ".mp3" are put around each path here, so rows
// leave them out.
void expectCases(Language language, const std::string& root, const std::vector<Case>& cases) {
  for (const Case& expected : cases) {
    // All rows fail at the same few lines below, so the trace is what tells which row it was.
    SCOPED_TRACE(expected.request.word + " " + expected.path);
    // A new Voice per row puts the narrator back to the man. With a shared one, a row that toggles
    // would change what the next row gets.
    Voice voice(language);
    const std::optional<Cue> cue = voice.script.cueFor(expected.request);
    // Stands before the check for a cue so that silent rows are covered too: the French request
    // for the letter " " with T says nothing and must leave the narrator at M.
    EXPECT_EQ(voice.script.narrator().current(), expected.narratorAfter);
    // An ASSERT leaves this function, so one mismatch skips the remaining rows of the language. It
    // also ensures that a cue read below exists.
    ASSERT_EQ(cue.has_value(), !expected.path.empty());
    if (!cue) continue;

    const bool showsFile = language == Language::Chinese;
    EXPECT_EQ(cue->file, root + expected.path + ".mp3");
    // Chinese shows the whole file name, so a key in a Chinese row would never be compared.
    // Elsewhere the key is shown, or the path without root and extension: "three" in English gives
    // "numbers/hit/f_n_hit3".
    EXPECT_EQ(cue->subtitle, showsFile ? cue->file : expected.key.empty() ? expected.path : expected.key);
    EXPECT_EQ(cue->subtitleTime, showsFile ? 3000 : 4000);
  }
}

// clang-format off
TEST(VoiceRules, English) {
  // A rule can override what the request asks for, so expected paths cannot be worked out from the
  // request alone. "bears" with F and a count of 3 gives m_x_bears, and "ear" with Q gives
  // f_n_an_ear.
  expectCases(Language::English, "audio/english/voice/mp3/", {
      {{Animal, "bear", {O, Q, true}}, "animals/f_q_a_bear", "a_bear_f_q"},
      {{Animal, "bears", {.gender = T, .tone = X, .number = 3}}, "animals/f_x_3bears", "3bears_f_x", F},
      {{Animal, "bears", {.gender = F, .tone = X, .count = 3}}, "animals/m_x_bears", "bears_m_x"},
      {{Animal, "lion", {F, X, true}}, "animals/f_x_a_lion", "a_lion_f_x"},
      {{Animal, "cat"}, "animals/m_n_cat", "cat_m_n"},
      {{Letter, "b"}, "alphabet/b", "b", F},
      {{Letter, "b", {P}}, "alphabet/b", "b"},
      {{Color, "red", {F, N}}, "082_03a_f_n_red", "red_f_n"},
      {{Number, "seven", {M, X}}, "098_03b_m_x_seven", "seven_m_x"},
      {{ItThey, "red", {.tone = Q, .number = 1}}, "colors/q_red_it", "red_it_q"},
      {{TumbleHitNumber, "three"}, "numbers/hit/f_n_hit3"},
      {{Fruit, "apple", {M, Q, true}}, "fruits/f/singular/a/f_q_an_apple", "an_apple_f_q"},
      {{Fruit, "pears", {.gender = F, .tone = X, .plural = true}}, "fruits/m/plural/m_x_pears", "pears_m_x"},
      {{LikeFruit, "pears", {F}}, "fruits/f/like/f_n_he_doesnt_pears", "f_fruit_he_doesnt_pears"},
      {{BodyPart, "ear", {F, Q, true}}, "body/f/singular/a/f_n_an_ear", "body_an_ear_f_n"},
      {{Clothes, "socks", {M, N, true}}, "clothes/vocab/f_n_pairsocks"},
      {{Clothes, "socks", {M, Q, true}}, "clothes/vocab/f_q_socks"},
      {{Clothes, "t-shirt", {M, X, true}}, "clothes/vocab/f_x_a_tshirt"},
      {{ClothesNotWorn, "she", {}, "red", "hat"}, "clothes/isnt/she_not_red_hat"},
      {{Vehicle, "airplane", {M, N, true}}, "vehicles/vocab/f_n_an_airplane", "an_airplane_f_n"},
      {{Food, "rice", {T, N, true}}, "food/m/m_n_rice", "rice_m_n"},
      {{HousePut, "television", {}, "next_to", "dining room"}, "house/put/tv_next_diningroom"},
      {{SeaSentence, "crab", {T}, "big"}, "sea/f/sents/f_crab_big", "", F},
      {{Character, "mao1"}},
  });
}

TEST(VoiceRules, Chinese) {
  // Where a request has both, the count is written before the number: number 2 with count 5 gives
  // "52bear".
  expectCases(Language::Chinese, "audio/chinese/mp3/", {
      {{Animal, "bear", {.gender = T, .tone = N, .number = 1}}, "animals/count/x/m_x_1bear"},
      {{Animal, "bear", {.gender = T, .number = 2, .count = 5}}, "animals/count/x/f_x_52bear", "", F},
      {{Animal, "cat", {.tone = Q, .article = true}}, "animals/vocab/f_n_cat", "", F},
      {{Character, "mao1", {P}}, "character/m/m_mao1"},
      {{Letter, "é"}, "alphabet/f_e", "", F},
      {{Color, "pink", {.character = true}}, "character/m/m_fen3"},
      {{Color, "pink", {.tone = X}}, "colors/vocab/f_x_pink", "", F},
      {{Word, "red", {O, N}}, "_f_n_red"},
      {{ItThey, "red", {.gender = M, .tone = N, .number = 2}}, "colors/vocab/m_x_red"},
      {{TumbleHitNumber, "three"}, "numbers/hit/f_hit_three", "", F},
      {{Fruit, "pear", {F, X}}, "fruits/f/singular/f_x_pear"},
      {{BodyPart, "eyes", {.gender = F, .tone = X, .plural = true}}, "body/f/plural/f_x_eyes"},
      {{Clothes, "socks", {M, Q, true}}, "clothes/vocab/f_n_pairsocks"},
      {{Vehicle, "airplane", {T, N, true}}, "vehicles/vocab/f_n_a_airplane", "", F},
      {{LessonTitle, "animals"}},
      {{Reaction, "correct"}},
      {{Munch}},
  });
}

TEST(VoiceRules, French) {
  // The word of a CopSentence carries numbering that does not reach the file name: "take
  // 2/14_arm.mp3" ends as m_n_arm and "1/3_leg" as f_n_leg. Plain "leg", with no slash, gives no
  // cue.
  expectCases(Language::French, "audio/french/mp3/", {
      {{Animal, "bear", {O, Q, true}}, "animals/f/f_q_a_bear", "a_bear_f_q"},
      {{Animal, "dogs", {.gender = T, .tone = N, .count = 2}}, "animals/f/f_n_2dogs", "2dogs_f_n", F},
      {{Animal, "lion", {F, X}}, "animals/f/f_x_lion", "lion_f_x"},
      {{Letter, "é"}, "alphabet/m_e", "e_m"},
      {{Letter, "ç", {T}}, "alphabet/f_ç", "ç_f", F},
      {{Letter, " ", {T}}},
      {{LessonTitle, "animals"}, "titles/f_title_animals", "", F},
      {{Word, "red", {O, N}}, "082_03a_f_n_red", "red_f_n"},
      {{ItThey, "red", {.tone = X}}, "colors/f/f_n_they_red", "they_red_f_n", F},
      {{BodyPart, "foot", {.gender = T, .tone = Q, .isPlural = true}}, "body/plural/f_n_feet", "", F},
      {{CopSentence, "take 2/14_arm.mp3"}, "body/cops/m_n_arm"},
      {{CopSentence, "1/3_leg"}, "body/cops/f_n_leg"},
      {{CopSentence, "leg"}},
      {{Vehicle, "fast", {T, N}}, "vehicles/vocab/m_n_fast"},
      {{Food, "egg", {.tone = N, .noArticle = true}}, "food/spelling/f_n_egg", "", F},
      {{House, "television", {F, Q}}, "house/spelling/f_n_tv", "tv_f_n"},
      {{HousePut, "bed", {}, "in", "kitchen"}, "house/put/bed_in_kitchen", "", F},
      {{Reaction, "correct"}},
      {{BodySight, "eye"}},
      {{MatchScore, "3"}},
  });
}

TEST(VoiceRules, German) {
  // The narrator can move although the file keeps the man's voice: "chicken" with T gives
  // m_n_chicken and leaves the narrator at F.
  expectCases(Language::German, "audio/german/mp3/", {
      {{Animal, "dogs", {.gender = F, .tone = N, .number = 2}}, "animals/f/f_x_2dogs", "2dogs_f_x"},
      {{Animal, "dogs", {.gender = F, .tone = N, .count = 2}}, "animals/f/f_n_2dogs", "2dogs_f_n"},
      {{Letter, "ä"}, "alphabet/m_a1", "a1_m"},
      {{Letter, " ", {T}}, "alphabet/f_ ", " _f", F},
      {{LessonTitle, "animals"}, "titles/f_title_animals", "", F},
      {{Reaction, "good_job"}, "shared/reactions/f_n_good_job"},
      {{Fruit, "apples", {.gender = M, .tone = Q, .plural = true}}, "fruits/f/plural/f_q_apples", "apples_f_q"},
      {{Fruit, "apple", {M, N}}, "fruits/m/singular/a/m_n_an_apple", "an_apple_m_n"},
      {{Fruit, "apple", {M, Q, false}}, "fruits/m/singular/m_n_apple", "apple_m_n"},
      {{LikeFruit, "pears", {.gender = M, .like = true}}, "fruits/f/like/f_n_he_likes_pears", "f_fruit_he_likes_pears"},
      {{BodyPart, "arm", {M, Q, true}}, "body/singular/a/m_q_an_arm"},
      {{Clothes, "hat", {O, N}}, "clothes/vocab/f_n_hat"},
      {{Vehicle, "fast", {T, N}}, "vehicles/vocab/f_n_fast", "", F},
      {{VehicleSentence, "big", {M, N}, "bus"}, "vehicles/sentences/m_n_big_bus", "big_bus_m_n"},
      {{Food, "chicken", {T, N}}, "food/vocab/m_n_chicken", "", F},
      {{House, "bed", {F, Q}}, "house/f/f_q_bed", "bed_f_q"},
      {{Sea, "octopus", {M, Q}}, "sea/m/vocab/a/m_n_an_octopus"},
      {{Sea, "octopus", {M, N, false}}, "sea/m/vocab/m_n_octopus"},
      {{Munch, "yum"}, "sea/big_mouth/fish_munch_yum"},
      {{MatchScore, "3"}, "body/score/3-9"},
  });
}

TEST(VoiceRules, Spanish) {
  // Leaving the article out differs from passing false: "banana" with M and X gives
  // a/m_x_a_banana, while a false after them gives m_n_banana, which loses the excited tone as
  // well.
  expectCases(Language::Spanish, "audio/spanish/mp3/", {
      {{Animal, "dogs", {.gender = F, .tone = N, .number = 2}}, "animals/f/f_n_2dogs", "2dogs_f_n"},
      {{Letter, "ñ"}, "alphabet/l_nn", "nn_l"},
      {{Letter, "á", {T}}, "alphabet/f_a", "a_f", F},
      {{LessonTitle, "animals"}},
      {{Fruit, "banana", {M, X}}, "fruits/m/singular/a/m_x_a_banana", "a_banana_m_x"},
      {{Fruit, "banana", {M, X, false}}, "fruits/m/singular/m_n_banana", "banana_m_n"},
      {{BodyPart, "arm", {M, N, true}}, "body/singular/a/m_n_an_arm"},
      {{BodyPart, "arm", {.gender = M, .tone = N, .article = true, .isPlural = true}}, "body/plural/m_n_a_arms"},
      {{BodySight, "eye", {F, Q}}, "body/sights/f_q_eye", "body_sight_f_q_eye"},
      {{Clothes, "hat", {.tone = N}}, "clothes/vocab/f_n_hat", "", F},
      {{Food, "egg", {M, N, true}}, "food/vocab/m_n_an_egg"},
      {{House, "living room", {F, N}}, "house/f/f_n_a_livingroom", "livingroom_f_n"},
      {{House, "living room", {.gender = F, .tone = N, .noArticle = true}}, "house/f/f_n_livingroom", "livingroom_f_n"},
      {{HousePut, "bed", {}, "in", "kitchen"}, "house/put/bed_in_kitchen"},
      {{Sea, "crab", {M, N}}, "sea/m/vocab/a/m_n_a_crab"},
  });
}
// clang-format on

TEST(VoiceRules, EveryRuleNamesAFile) {
  // The languages are listed by hand, so a new one is covered only once it is added here.
  for (const Language language :
       {Language::English, Language::Chinese, Language::French, Language::German, Language::Spanish}) {
    // One Voice serves all lines of a language, so the narrator carries over from line to line.
    // That does no harm, as only the presence of a cue is checked.
    Voice voice(language);
    for (const auto& [line, rule] : rulesFor(language).lines) {
      // A CopSentence needs the numbered form, since a word without a slash can give no cue.
      const std::string word = line == CopSentence ? "1/1_one" : "one";
      // Tests that the optional holds a cue, not that the file is on disk.
      EXPECT_TRUE(voice.script.cueFor({line, word, {Gender::Random, Tone::Random}})) << rule.path;
    }
  }
}

TEST(VoiceRules, ARandomChineseToneIsExcitedOneTimeInThree) {
  Voice voice(Language::Chinese);
  std::map<std::string, int> heard;
  // The gender is fixed, so only the tone can vary the file. The Voice is shared by all draws,
  // because a new one each time would start its random source afresh.
  for (int draw = 0; draw < 900; ++draw) ++heard[voice.script.cueFor({Animal, "cat", {M}})->file];
  // Must come before the lookup below, since operator[] adds a missing key and would change the
  // size.
  EXPECT_EQ(heard.size(), 2U);
  // A third of 900 draws is 300. The standard deviation is about 14, the root of 900 × 1/3 × 2/3,
  // so 50 allows some three and a half of them.
  EXPECT_NEAR(heard["audio/chinese/mp3/animals/vocab/m_x_cat.mp3"], 300, 50);
}

}  // namespace
}  // namespace jolo::voice
