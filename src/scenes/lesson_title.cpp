/*
 * Draws a translated title, broken in two if it is far too wide, and gives its lines one common
 * scale that fits the width. All this happens in the constructor; afterwards only the touch
 * handler is at work.
 */
#include "scenes/lesson_title.h"

#include "base/text.h"
#include "services/audio/sounds.h"
#include "services/graphics/bmf.h"
#include "services/lang/translation.h"
#include "services/services.h"

namespace jolo {
namespace {

constexpr float LINE_PITCH = 30;
constexpr size_t SHORT_WORD = 2;  // an article, which does not get a line to itself

std::vector<std::string> breakInTwo(const std::string& text) {
  std::string first;
  std::string second;
  // Words go to the first line while it has two characters or fewer, then to the second: "A Day
  // Out" gives "A Day" and "Out".
  for (const std::string& word : split(text, " ")) (strip(first).size() <= SHORT_WORD ? first : second) += " " + word;
  if (second.empty()) return {strip(first)};
  return {strip(first), strip(second)};
}

}  // namespace

LessonTitle::LessonTitle(Services& app, const std::string& lesson, float textScale, float fitWidth) {
  const auto draw = [&](const std::string& line) { return app.bmf.newColoredString(line, {.scale = textScale}); };
  const std::string text = app.translation.get("LESSON_" + toUpper(lesson) + "_TITLE");
  const bool tooWide = draw(text)->bounds().width() > 2 * fitWidth;

  float fit = textScale;
  for (const std::string& line : tooWide ? breakInTwo(text) : std::vector{text}) {
    const float y = static_cast<float>(numChildren()) * LINE_PITCH;
    // The smallest result wins. With a textScale of 0.69 and a fitWidth of 156, a width of 200
    // gives 0.78 and changes nothing, while 300 gives 0.52. The 1 keeps an empty line from
    // dividing by zero.
    fit = std::min(fit, fitWidth / std::max(1.F, add(draw(line), {0, y}).bounds().width()));
  }
  for (size_t i = 0; i < numChildren(); ++i) child(i).setScale(fit);

  // lesson is captured by value, because the parameter may be gone when a touch comes.
  touch.connect(*this, [&app, lesson](const TouchEvent& event) {
    if (event.began()) app.sounds.playLessonTitle(lesson);
    return true;
  });
}

}  // namespace jolo
