/*
 * Deals the levels of a voice game from one shuffled list of animals. buildLevels pops new animals
 * for a level, deals its turns from their items and those of earlier levels, then adds the new
 * items to the earlier ones for the next level. The order matters: the new items must join the
 * earlier ones after the dealing, or the pool would hold them twice.
 */
#include "animals/voice/level_generator.h"

#include "animals/shuffled_animals.h"
#include "base/lists.h"

namespace jolo::animals_voice {
namespace {

using voice_game::VoiceGameItem;
using voice_game::VoiceGameLevel;
using voice_game::VoiceGameTurn;
using Items = std::vector<VoiceGameItem>;

constexpr size_t TURNS_PER_LEVEL[] = {5, 7, 8};
constexpr int ANIMALS_PER_LEVEL = 2;
constexpr size_t OPTIONS = 3;

bool looksTheSame(const VoiceGameItem& one, const VoiceGameItem& other) {
  return one.entry == other.entry && one.count == other.count;
}

// Positions count from 1, in the order of the list. An item's old position is overwritten, so a
// pool item can be used again as an option.
Items numbered(Items items) {
  int position = 0;
  for (VoiceGameItem& item : items) item.position = ++position;
  return items;
}

Items shuffled(Random& random, Items items) {
  random.shuffle(items);
  return items;
}

// Gives four items, two for each animal, and shortens `unseen`, so that no later level gets the
// same animals as new. Three levels take six animals in all, which the topic must have.
Items takeNewItems(Animals& unseen) {
  Items items;
  for (int i = 0; i < ANIMALS_PER_LEVEL; ++i) {
    const VocabEntry* animal = pop(unseen).value();
    add(items, Items{{animal, ALONE}, {animal, IN_A_GROUP}});
  }
  return numbered(items);
}

VoiceGameTurn dealTurn(Random& random, const VoiceGameItem& answer, const Items& pool) {
  Items options{answer};
  // Half the time the child must also tell "a cat" from "cats".
  if (random.coinToss()) options.push_back({answer.entry, answer.count == ALONE ? IN_A_GROUP : ALONE});
  // Fills up to three options, skipping what is already there. The pool holds at least the four
  // different items of the level, so there are always enough.
  for (const VoiceGameItem& drawn : shuffled(random, pool)) {
    const auto isTwin = [&](const VoiceGameItem& option) { return looksTheSame(option, drawn); };
    if (options.size() < OPTIONS && std::ranges::none_of(options, isTwin)) options.push_back(drawn);
  }

  // The answer stood first, so the options are shuffled before they are numbered. The correct
  // position is looked up afterwards, by entry and count, since the shuffle moved it.
  options = numbered(shuffled(random, options));
  const auto isAnswer = [&](const VoiceGameItem& option) { return looksTheSame(option, answer); };
  return {.options = options, .correct = std::ranges::find_if(options, isAnswer)->position};
}

// Every new item is asked for; the turns that are left go over the oldest items, or over the new ones again.
std::vector<VoiceGameTurn> dealTurns(Random& random, size_t count, const Items& fresh, const Items& earlier) {
  // The first `count` items of the pool become the answers, so its order decides what is asked. In
  // level 1, four new items fall short of five turns and are added again; in level 2, seven turns
  // take the four new ones and the three oldest; in level 3, eight turns take the four new ones
  // and four of the first level's.
  Items pool = shuffled(random, fresh);
  add(pool, earlier);
  if (pool.size() < count) add(pool, shuffled(random, fresh));

  std::vector<VoiceGameTurn> turns;
  for (size_t i = 0; i < count; ++i) turns.push_back(dealTurn(random, pool.at(i), pool));
  random.shuffle(turns);
  return turns;
}

}  // namespace

std::vector<VoiceGameLevel> buildLevels(Random& random, const Topic& animals) {
  Animals unseen = shuffledAnimals(random, animals);
  std::vector<VoiceGameLevel> levels;
  Items earlier;
  for (const size_t turnCount : TURNS_PER_LEVEL) {
    const Items fresh = takeNewItems(unseen);
    levels.push_back({.items = fresh, .turns = dealTurns(random, turnCount, fresh, earlier)});
    add(earlier, fresh);
  }
  return levels;
}

}  // namespace jolo::animals_voice
