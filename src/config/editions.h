// The product codes. "J" and the taught language's initial, then "C" for a course,
// then the store it ships to or the one topic it holds.
#pragma once

#include <array>
#include <string_view>

namespace jolo {

// The value is more than a label: the advert cards build file names and text ids from it, such as
// art/brand/ads/JE_ad.png and JE_AD_DESC1, and the build settings list their apps under it.
// Changing it means changing those as well.
inline constexpr std::string_view JOLO_ENGLISH = "JE";
// Its advert card is a copy of the JE card with its own Android package.
inline constexpr std::string_view JOLO_ENGLISH_AMAZON = "JEamazon";
// Opens on the colors lesson, though it has no topic logo and so keeps the menu active.
inline constexpr std::string_view JOLO_ENGLISH_NABI = "JEnabi";
inline constexpr std::string_view JOLO_ENGLISH_SAMSUNG = "JEsamsung";
inline constexpr std::string_view JOLO_ENGLISH_NOOK = "JEnook";
// Still begins with "JE". Product finds the taught language from the first two letters, so a new
// code must keep its language's pair in front.
inline constexpr std::string_view JOLO_ENGLISH_COURSE = "JEC";
inline constexpr std::string_view JOLO_ENGLISH_COURSE_AMAZON = "JECamazon";
inline constexpr std::string_view JOLO_ENGLISH_COURSE_NABI = "JECnabi";
inline constexpr std::string_view JOLO_ENGLISH_COURSE_SAMSUNG = "JECsamsung";
inline constexpr std::string_view JOLO_ENGLISH_COURSE_NOOK = "JECnook";
// The topic codes have their own logo and no menu, and open on the lesson of that topic.
inline constexpr std::string_view JOLO_ENGLISH_ANIMALS = "JEanimals";
inline constexpr std::string_view JOLO_ENGLISH_FOOD = "JEfood";
inline constexpr std::string_view JOLO_ENGLISH_HOUSE = "JEhouse";
inline constexpr std::string_view JOLO_ENGLISH_NUMBERS = "JEnumbers";
inline constexpr std::string_view JOLO_ENGLISH_VEHICLES = "JEvehicles";
inline constexpr std::string_view JOLO_SPANISH = "JS";
inline constexpr std::string_view JOLO_SPANISH_AMAZON = "JSamazon";
inline constexpr std::string_view JOLO_SPANISH_COURSE_AMAZON = "JSCamazon";
inline constexpr std::string_view JOLO_SPANISH_COURSE = "JSC";
// The C here is the language, not a course: JC is the free Chinese app and JCC its course.
inline constexpr std::string_view JOLO_CHINESE = "JC";
inline constexpr std::string_view JOLO_CHINESE_AMAZON = "JCamazon";
inline constexpr std::string_view JOLO_CHINESE_COURSE_AMAZON = "JCCamazon";
inline constexpr std::string_view JOLO_CHINESE_COURSE = "JCC";
// The French and German apps are advertised on Apple devices only.
inline constexpr std::string_view JOLO_FRENCH = "JF";
inline constexpr std::string_view JOLO_FRENCH_COURSE = "JFC";
inline constexpr std::string_view JOLO_GERMAN = "JG";
inline constexpr std::string_view JOLO_GERMAN_COURSE = "JGC";

// Product's own table is checked against the length of this list at compile time. A new code has
// to go into both, and the check compares counts, not codes, so a code swapped for another in one
// of them still compiles.
inline constexpr std::array ALL_EDITIONS{JOLO_ENGLISH,
                                         JOLO_ENGLISH_AMAZON,
                                         JOLO_ENGLISH_NABI,
                                         JOLO_ENGLISH_SAMSUNG,
                                         JOLO_ENGLISH_NOOK,
                                         JOLO_ENGLISH_COURSE,
                                         JOLO_ENGLISH_COURSE_AMAZON,
                                         JOLO_ENGLISH_COURSE_NABI,
                                         JOLO_ENGLISH_COURSE_SAMSUNG,
                                         JOLO_ENGLISH_COURSE_NOOK,
                                         JOLO_ENGLISH_ANIMALS,
                                         JOLO_ENGLISH_FOOD,
                                         JOLO_ENGLISH_HOUSE,
                                         JOLO_ENGLISH_NUMBERS,
                                         JOLO_ENGLISH_VEHICLES,
                                         JOLO_SPANISH,
                                         JOLO_SPANISH_AMAZON,
                                         JOLO_SPANISH_COURSE_AMAZON,
                                         JOLO_SPANISH_COURSE,
                                         JOLO_CHINESE,
                                         JOLO_CHINESE_AMAZON,
                                         JOLO_CHINESE_COURSE_AMAZON,
                                         JOLO_CHINESE_COURSE,
                                         JOLO_FRENCH,
                                         JOLO_FRENCH_COURSE,
                                         JOLO_GERMAN,
                                         JOLO_GERMAN_COURSE};

}  // namespace jolo
