/*
 * Builds the catalogue of lessons and their activities for one edition. It starts from a full base
 * set and then edits it in place: extra activities are added where the device and store allow,
 * spelling gives way to characters for Chinese, and songs go for languages other than English.
 * Activities keep the order of their lists, while the lessons themselves are sorted by key in the
 * map.
 */
#include "config/lesson_data.h"

#include <algorithm>

#include "config/colors.h"
#include "config/product.h"

namespace jolo::LessonData {
namespace {

using namespace COLORS;
using enum Orientation;

// Names the fifth value of an activity's row, which would otherwise be a bare true.
constexpr bool RECORDS_AUDIO = true;
constexpr Vector QERLIN_SIZE{153, 156};

LessonRecord colors() {
  return {.name = "colors",
          .activities = {{"memory", "_colors.memory.Game", Landscape, BROWN},
                         {"bubbles", "_colors.bubbles.bubbles_scene", Portrait, RED},
                         {"search", "_colors.poster.bedroom_scene", Landscape, YELLOW},
                         {"palette", "_colors.palette.palette_scene", Landscape, CYAN, false, Vector(250, 48)},
                         {"twobytwo", "_colors.twobytwo.twobytwo_scene", Portrait, GREEN},
                         {"spell", "_colors.spell.spell_scene", Landscape, BLUE},
                         {"song", "_colors.song.colors_song_scene", Landscape, PURPLE}},
          .qerlin = {{"images/qerlins/colors_qerlin.png", QERLIN_SIZE}}};
}

LessonRecord numbers() {
  return {.name = "numbers",
          .activities = {{"fish", "_numbers.fish.fish_scene", Portrait, PURPLE},
                         {"bomb", "_numbers.memory.memory_scene", Landscape, RED},
                         {"hunt", "_numbers.mural.mural_poster_scene", Landscape, ORANGE},
                         {"tumble", "_numbers.tumble.tumble_scene", Portrait, BLUE},
                         {"maze", "_numbers.maze.maze_scene", Portrait, GREEN},
                         {"song", "_numbers.song.numbers_song_scene", Landscape, BROWN}},
          .qerlin = {{"images/qerlins/numbers_qerlin.png", QERLIN_SIZE}},
          .title = {{"lesson/images/numbers_title.png", {160, 45}}}};
}

// An activity's name has to be unique only within its lesson. The colors lesson has a twobytwo
// too, but gameID() puts the lesson in front, giving animals_twobytwo and colors_twobytwo.
LessonRecord animals() {
  return {.name = "animals",
          .activities = {{"silhouette", "_animals.silhouette.silhouette_scene", Landscape, RED},
                         {"twobytwo", "_animals.twobytwo.twobytwo_scene", Portrait, ORANGE},
                         {"spell", "_animals.spell.spell_scene", Landscape, GREEN},
                         {"whack", "_animals.whack.whack_scene", Landscape, BROWN},
                         {"voice", "_animals.voice.animals_voice_scene", Landscape, PURPLE, RECORDS_AUDIO},
                         {"song", "_animals.song.animals_song_scene", Landscape, YELLOW}},
          .qerlin = {{"images/qerlins/animal_qerlin.png", QERLIN_SIZE}}};
}

LessonCatalogue everyLesson() {
  LessonCatalogue lessons;
  for (const LessonRecord& lesson : {colors(), numbers(), animals()}) lessons[lesson.name] = lesson;
  // These lessons start with a name and no activities. Unless addExtras() runs they stay in the
  // catalogue empty, so code that reads it must allow for a lesson with nothing to open.
  for (const char* name : {"vehicles", "clothes", "food", "house", "sea_animals", "fruits", "body"}) {
    lessons[name].name = name;
  }
  return lessons;
}

// Needs the complete catalogue: at() throws std::out_of_range for a lesson that everyLesson() did
// not create. Each extra goes to the end of its list, so in colors, numbers and animals it follows
// the song.
void addExtras(LessonCatalogue& lessons) {
  const std::pair<const char*, ActivityRecord> EXTRAS[] = {
      {"colors", {"teacher", "_colors.teacher.teacher_poster_scene", Landscape, ORANGE}},
      {"numbers", {"telephone", "_numbers.telephone.telephone_scene", Portrait, RED}},
      {"animals", {"band", "_animals.band.band_poster_scene", Landscape, CYAN}},
      {"vehicles", {"toys", "_vehicles.toys.toys_scene", Landscape, CYAN}},
      {"clothes", {"room", "_clothes.room.room_scene", Landscape, ORANGE}},
      {"food", {"machine", "_food.machine.machine_scene", Landscape, BLUE}},
      {"house", {"furniturestore", "_house.furniturestore.furniturestore_poster_scene", Landscape, CYAN}},
      {"sea_animals", {"hot_spring", "_sea.hotspring.hotspring_poster_scene", Landscape, RED}},
      {"fruits", {"market", "_fruits.market.market_scene", Landscape, CYAN}},
      {"body", {"alien", "_body.alien.alien_poster_scene", Portrait, GREEN}},
  };
  for (const auto& [lesson, extra] : EXTRAS) lessons.at(lesson).activities.push_back(extra);
}

// Chinese has no spelling to learn, but characters.
void useCharacters(LessonCatalogue& lessons) {
  struct Swap {
    const char* lesson;
    std::string_view replaces;
    ActivityRecord activity;
  };
  // The numbers lesson has no spelling activity, so there the maze is replaced, by a maze scene of
  // its own.
  const Swap SWAPS[] = {
      {"colors", "spell", {"char", "_colors.character.Game", Landscape, PURPLE}},
      {"numbers", "maze", {"char", "_numbers.maze.charmaze_scene", Portrait, GREEN}},
      {"animals", "spell", {"char", "_animals.spell.anichar_scene", Landscape, GREEN}},
  };
  for (const Swap& swap : SWAPS) {
    for (ActivityRecord& activity : lessons.at(swap.lesson).activities) {
      // Assigning through the reference keeps the activity's place in the list. A name that
      // matches nothing changes nothing and raises no error, so renaming an activity above means
      // renaming it in SWAPS too.
      if (activity.name == swap.replaces) activity = swap.activity;
    }
  }
}

// The songs are sung in English only.
void dropSongs(LessonCatalogue& lessons) {
  // Matches any name that contains "song", not just the exact word, so a new activity with those
  // letters in its name would also vanish from the editions that teach other languages.
  const auto isSong = [](const ActivityRecord& activity) { return activity.name.find("song") != std::string::npos; };
  for (auto& [name, lesson] : lessons) std::erase_if(lesson.activities, isSong);
}

}  // namespace

LessonCatalogue create(const Product& product, const Layout& system) {
  LessonCatalogue lessons = everyLesson();
  // Any edition gets the extras on an Apple device; elsewhere only JE from the Google store does.
  // The comparison is with the whole code, so JEsamsung does not qualify.
  if (system.isApple || (product.id == JOLO_ENGLISH && system.APPSTORE == "google")) addExtras(lessons);
  if (product.language == Language::Chinese) useCharacters(lessons);
  // For a Chinese edition without extras, colors ends up as memory, bubbles, search, palette,
  // twobytwo, char: spell was swapped and song removed.
  if (product.language != Language::English) dropSongs(lessons);
  return lessons;
}

}  // namespace jolo::LessonData
