/*
 * Draws a developer overlay with language, device, memory and frame rate figures. Frame events
 * feed a ring of intervals and system events set a memory flag; once a second refresh() turns both
 * into text and colour.
 */
#include "debug/debug_text.h"

#include <fmt/core.h>
#include <malloc.h>

#include <numeric>

#include "config/layout.h"
#include "config/product.h"
#include "config/switches.h"
#include "engine/display/shapes.h"
#include "engine/engine.h"
#include "services/lang/translation.h"
#include "services/services.h"

namespace jolo {
namespace {

constexpr Color BLACK = Color::gray(0);
constexpr Color RED{1, 0, 0};
constexpr Color BLUE{0, 0, 1};
constexpr float LINE_SIZE = 15;

}  // namespace

// addLine() reads app_, so app_ must be initialised before the two lines. Starting lastFrame_ one
// millisecond back keeps the first interval above zero.
DebugText::DebugText(Services& app)
    : app_(app),
      top_(addLine({app.system.width / 2, 5}, LINE_SIZE)),
      bottom_(addLine({app.system.width / 2, app.system.height - 10}, LINE_SIZE)),
      lastFrame_(app.timers.now() - 1) {
  if (app.switches.SCREEN_PRINT) {
    Text& line = addLine({245, 9}, 11);
    app.engine.journal.written.connect(*this, [this, &line](const JournalEntry& entry) {
      // In an event of its own, because drawing a text can itself write to the journal.
      if (entry.type == JournalEntry::Type::Sound)
        app_.timers.after(line, 0, [&line, entry] { line.setText(entry.name); });
    });
  }
  if (app.switches.DEBUG_ASPECT_RATIO) {
    // Both frames share a centre and a width of 480, so only their heights differ.
    addReferenceFrame("iPhone4", 320, 16, RED);
    addReferenceFrame("iPhone5", 262, 45, BLUE);
  }
  setVisible(app.switches.DEBUG_TEXT);
  app.engine.enterFrame.connect(*this, [this] { countFrame(); });
  // The |= latches the warning: other events cannot clear it before refresh() has shown it.
  app.engine.systemEvent.connect(
      *this, [this](SystemEvent event) { lowMemoryWarning_ |= event == SystemEvent::MemoryWarning; });
  app.timers.every(*this, SECOND, [this] { refresh(); });
}

Text& DebugText::addLine(Vector centre, float size) {
  return add(std::make_unique<Text>(app_.engine.systemFont, "", TextStyle{.size = size, .color = BLACK}), centre);
}

void DebugText::addReferenceFrame(const std::string& label, float height, float labelY, Color color) {
  // The fill is fully transparent, so only the outline covers the scene.
  add<Rectangle>(Rect::around({240, 180}, {480, height}), color.withAlpha(0)).setStroke(1, color);
  add<Text>(app_.engine.systemFont, label, TextStyle{.size = 7, .width = 60, .color = color}).setPosition({31, labelY});
}

void DebugText::countFrame() {
  const Millis now = app_.timers.now();
  // The remainder wraps the slot number, so the newest interval replaces the oldest. exchange()
  // hands back the previous frame time while storing this one.
  intervals_[frames_++ % intervals_.size()] = now - std::exchange(lastFrame_, now);
}

double DebugText::frameRate() const {
  const Millis span = std::reduce(intervals_.begin(), intervals_.end());
  // Averages over the whole ring and rounds up to two decimals: steady 17 ms intervals give 58.83.
  // An empty span gives 0 instead of a division by zero.
  return span > 0 ? std::ceil(static_cast<double>(intervals_.size()) * SECOND / span * 100) / 100 : 0;
}

void DebugText::refresh() {
  setVisible(app_.switches.DEBUG_TEXT);
  // Clears the flag even while hidden, so a warning colours the line for one refresh and an old
  // one does not appear later.
  bottom_.setFillColor(std::exchange(lowMemoryWarning_, false) ? RED : BLACK);
  if (!isVisible()) return;

  const DeviceInfo& device = app_.engine.device;
  // Integer division cuts to tenths: 12,345,678 bytes give 123, shown as 12.3.
  const size_t tenthsOfMegabytes = app_.engine.textures.bytesInUse() / 100'000;
  top_.setText(fmt::format("language: {} country: {}", app_.translation.uiLang, app_.translation.uiCountry));
  bottom_.setText(fmt::format("{}{} {}-{} Tex: {}Mb Mem: {} FPS: {:.2f}", app_.product.id, JOLO_VERSION, device.model,
                              device.architecture, static_cast<double>(tenthsOfMegabytes) / 10,
                              mallinfo2().uordblks / 1024, frameRate()));
  // Comes after setText() because the width depends on the new text. It shrinks a line that is too
  // wide but never enlarges one, and the inner max() avoids dividing by zero.
  bottom_.setScale(std::min(1.F, app_.system.width / std::max(1.F, bottom_.size().x)));
}

}  // namespace jolo
