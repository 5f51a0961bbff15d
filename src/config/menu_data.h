// Which lessons the lesson menu shows in this edition, and what each card opens.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace jolo {

struct Product;
struct Switches;

struct MenuEntry {
  std::string name;   // the lesson's key
  std::string title;  // in English; the menu shows the translated one
  bool comingSoon = false;
  std::string scene = "scenes.LessonScene";
};

struct MenuData {
  MenuData(const Product& product, const Switches& switches);

  std::map<std::string, MenuEntry, std::less<>> MENU_DATA;
  std::vector<std::string> ALL_LESSONS;  // keys of MENU_DATA, in the menu's order
};

}  // namespace jolo
