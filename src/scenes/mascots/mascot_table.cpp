/*
 * Holds the mascots as a constant table and looks them up by lesson name. A row lists the sheet
 * frames, their points in the drawing and how they move, with the shadow and any correction to the
 * placing. LessonMascot turns a row into sprites, so another mascot of the same make needs a row
 * here and its frames in the sheet.
 */
#include "scenes/mascots/mascot_table.h"

#include <algorithm>

namespace jolo {
namespace {

using enum MascotPart::Kind;

constexpr Millis EYE_TIME = 6000;
constexpr Millis ARM_TIME = 2000;
// Only the mouth of the house runs this long; its arm, started by the same touch, takes 2000.
constexpr Millis MOUTH_TIME = 8000;

// A body listed before its arm lies under it. Entries without a kind are Static and need no time;
// the frame names of the moving ones end in _0001. The shift moves the parts but not the shadow,
// which has its own shadowPosition. A lesson should stand here once, as the search takes the first
// match. Vehicles and body have no Idle part, so the mascot's timer finds nothing to play for
// them.
const MascotDesign MASCOTS[] = {
    {.lesson = "colors",
     .parts = {{"colors_body", {112.3, 125}},
               {"colors_eyes_0001", {119.8, 94.2}, Idle, EYE_TIME},
               {"colors_arm_0001", {156.7, 145.75}, Touched, ARM_TIME}}},
    {.lesson = "numbers",
     .parts = {{"numbers_body", {125.05, 125}},
               {"numbers_eyes_0001", {141.2, 99.8}, Idle, EYE_TIME},
               {"numbers_arm_0001", {109.3, 158.8}, Touched, ARM_TIME}},
     .shift = {-10, 0}},
    {.lesson = "animals",
     .parts = {{"animals_body", {142.3, 143.8}},
               {"animals_eyes_0001", {117.75, 92.8}, Idle, EYE_TIME},
               {"animals_hair", {109.1, 74}},
               {"animals_cat_0001", {46, 201.15}, Touched, ARM_TIME},
               {"animals_dog_0001", {168.4, 167.3}, Touched, ARM_TIME}}},
    {.lesson = "food",
     .parts = {{"food_body", {136.95, 101.7}},
               {"food_hair", {132.25, 38.4}},
               {"food_eyes_0001", {124.3, 80.85}, Idle, EYE_TIME},
               {"food_arm_0001", {83.3, 111.7}, Touched, ARM_TIME},
               {"foods", {117.8, 173.5}}}},
    {.lesson = "vehicles",
     .parts = {{"vehicles_flag_0001", {134.9, 30.4}, Looping, ARM_TIME},
               {"vehicles_body_0001", {125.45, 138.7}, Looping, ARM_TIME},
               {"vehicles_glasses_0001", {123.8, 86.3}, Looping, EYE_TIME},
               {"vehicles_arm_0001", {81.7, 109.6}, Touched, ARM_TIME}},
     .shadowPosition = {3, -15}},
    {.lesson = "fruits",
     .parts = {{"fruits_body", {132.85, 112.95}},
               {"fruits_eyes_0001", {130.95, 83.5}, Idle, EYE_TIME},
               {"fruits_arm_0001", {180.6, 100.75}, Touched, ARM_TIME}}},
    {.lesson = "clothes",
     .parts = {{"clothes_feet_0001", {100.8, 202.9}, Touched, ARM_TIME},
               {"clothes_body", {96.55, 96.2}},
               {"clothes_eyes_0001", {107.9, 88.8}, Idle, EYE_TIME},
               {"clothes_arm_0001", {154.8, 119.6}, Touched, ARM_TIME}}},
    {.lesson = "house",
     .parts = {{"house_body", {116.8, 124.75}},
               {"house_eyes_0001", {130.7, 113.1}, Idle, EYE_TIME},
               {"house_mouth_0001", {132.8, 150.2}, Touched, MOUTH_TIME},
               {"house_arm_0001", {94.5, 155.8}, Touched, ARM_TIME}},
     .shift = {0, -15},
     .shadow = "square_shadow",
     .shadowPosition = {3, -12},
     .padding = Rect::around({0, 0}, {40, 20})},
    {.lesson = "sea_animals",
     .parts = {{"sea_body", {128.3, 125}},
               {"sea_eyes_0001", {130.35, 109.3}, Idle, EYE_TIME},
               {"sea_octopus_0001", {144.3, 38}, Touched, ARM_TIME},
               {"sea_dolphin_0001", {125.3, 166.05}, Touched, ARM_TIME}}},
    {.lesson = "body",
     .parts = {{"body_0001", {121.55, 125.45}, Touched, ARM_TIME}},
     .shadowPosition = {0, -12},
     .padding = Rect::around({0, -50}, {130, 130})},
};

}  // namespace

// The result points into the static table and stays valid while the program runs. The name has to
// match exactly, case included.
const MascotDesign* findMascot(std::string_view lesson) {
  const auto* found = std::ranges::find(MASCOTS, lesson, &MascotDesign::lesson);
  return found == std::end(MASCOTS) ? nullptr : found;
}

}  // namespace jolo
