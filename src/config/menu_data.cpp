/*
 * Keeps a card for every lesson the menu knows and, separately, the ordered list of those this
 * edition shows, chosen by its start scene or its language.
 */
#include "config/menu_data.h"

#include "config/product.h"
#include "config/switches.h"

namespace jolo {
namespace {

std::vector<MenuEntry> everyEntry() {
  constexpr bool COMING_SOON = true;
  return {
      {"colors", "Colors"},
      {"animals", "Animals"},
      {"numbers", "Numbers"},
      {"fruits", "Fruits"},
      {"body", "The Body"},
      {"clothes", "Clothes"},
      {"vehicles", "Vehicles"},
      {"food", "Food"},
      {"house", "The House"},
      {"sea_animals", "Sea Animals"},
      {"ideas", "Ideas", COMING_SOON},
      {"songs", "Songs", COMING_SOON},
  };
}

std::vector<std::string> lessonsOf(const Product& product) {
  // An edition that opens straight on a lesson has no other.
  if (!product.startScene.name.empty()) return {product.startScene.name};
  switch (product.language) {
    case Language::French: return {"colors", "animals", "numbers", "food", "vehicles", "body", "house"};
    case Language::Chinese: return {"colors", "animals", "numbers", "vehicles", "house"};
    // English, Spanish and German share this full list.
    default:
      return {"colors", "animals", "numbers", "food", "vehicles", "body", "fruits", "clothes", "house", "sea_animals"};
  }
}

}  // namespace

MenuData::MenuData(const Product& product, const Switches& switches) : ALL_LESSONS(lessonsOf(product)) {
  // Cards are stored whether or not the edition shows them, so each key in ALL_LESSONS finds one.
  for (const MenuEntry& entry : everyEntry()) MENU_DATA[entry.name] = entry;
  // Added last, so these follow the lessons even in an edition that has only one.
  if (switches.BETA_LESSONS) ALL_LESSONS.push_back("ideas");
  if (switches.SHOW_SONGS_LESSON) ALL_LESSONS.push_back("songs");
}

}  // namespace jolo
