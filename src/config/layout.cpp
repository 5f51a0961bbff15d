/*
 * Works out what kind of device the app runs on and how its 480-unit-wide design space maps to the
 * screen. The constructor runs three steps whose order matters: classify() sets the device flags,
 * which the choice of pictures and the fitting of the space then read. translate() undoes that fit
 * for touches.
 */
#include "config/layout.h"

#include <array>

#include "base/lists.h"
#include "base/math.h"
#include "config/switches.h"
#include "engine/device/device_info.h"
#include "engine/display/screen.h"

namespace jolo {
namespace {

constexpr std::array PAD_MODELS{"iPad", "iPad Simulator"};
constexpr std::array PHONE_MODELS{"iPhone", "iPod Touch", "iPod touch", "iPhone Simulator"};

constexpr Vector DESIGN_SIZE{480, 320};
constexpr float WIDE_PHONE_PIXELS = 1136;
// A screen 568 units wide and 320 high leaves 320 * 480 / 568 = 270.4 design units of height, and
// 270.4 / 320 is this same 0.845.
constexpr float WIDE_PHONE_THINNESS = 480.F / 568;
constexpr float DENSE_PAD_SCALE = 0.25F;
constexpr float OLD_KINDLE_BAR = 10;  // the height that its system bar takes
constexpr float PORTRAIT_ORIGIN_X = -20;

void classify(Layout& layout, const Screen& screen, const Switches& switches) {
  const bool phone = contains(PHONE_MODELS, layout.MODEL_NAME);
  layout.isPad = contains(PAD_MODELS, layout.MODEL_NAME);
  layout.isPhone5 = phone && screen.pixelSize.x == WIDE_PHONE_PIXELS;
  layout.isPhone = phone && !layout.isPhone5;
  layout.isApple = phone || layout.isPad;
  layout.isOldKindle = layout.MODEL_NAME == "Kindle Fire";

  // Only a simulated Apple device has its store replaced here; the developer's switch acts on
  // other devices alone.
  if (layout.isApple && layout.isSimulator) layout.APPSTORE = "apple";
  if (!layout.isApple && switches.DEV_APPSTORE) layout.APPSTORE = *switches.DEV_APPSTORE;
}

void chooseResolution(Layout& layout, const Screen& screen) {
  if (!layout.isApple) {
    layout.spriteSuffix = screen.imageSuffix;
    layout.scale = screen.imageSuffix.empty() ? 1 : 0.5F;
    return;
  }
  layout.scale = screen.contentScale;
  // Plain pictures go only to a phone at scale 1. The wide phone and the pads take "@2x" at any
  // scale.
  layout.spriteSuffix = layout.isPhone && layout.scale == 1 ? "" : "@2x";
  if (layout.isPad) {
    // A scale of 0.2 becomes 0.4 and gives a spriteScale of 0.8; exactly 0.25 is not doubled and
    // gives 0.5.
    if (layout.scale < DENSE_PAD_SCALE) layout.scale *= 2;
    layout.spriteScale = 2 * layout.scale;
  }
}

// A wide screen gets a lower design space, scaled up to fill it. A narrow one gets the 3:2 space in its middle,
// unless it is a pad's, for which every screen has a taller layout.
void fitDesignSpace(Layout& layout, const Screen& screen) {
  const Rect& visible = screen.visible;
  layout.picture = visible;
  // A negative left edge means the screen reaches beyond the 480 units. From -44 to 524 it is 568
  // wide, so gameScale is 568 / 480 = 1.183.
  if (visible.left < 0) {
    const float usable = visible.height() - (layout.isOldKindle ? OLD_KINDLE_BAR : 0);
    layout.height = usable * DESIGN_SIZE.x / visible.width();
    layout.gameScale = visible.width() / DESIGN_SIZE.x;
  } else if (layout.isPad) {
    layout.height = visible.height();
  } else {
    layout.picture = Rect::at({}, DESIGN_SIZE);
  }
  layout.rootPosition = layout.picture.topLeft();
  layout.thinness = layout.height / DESIGN_SIZE.y;
  layout.thinNormal = normalize(layout.thinness, WIDE_PHONE_THINNESS, 1);
}

}  // namespace

Layout::Layout(const DeviceInfo& device, const Screen& screen, const Switches& switches)
    : MODEL_NAME(device.model), APPSTORE(device.store), isSimulator(device.simulator) {
  if (screen.visible.left == PORTRAIT_ORIGIN_X) APP_ORIENTATION = Orientation::Portrait;
  classify(*this, screen, switches);
  chooseResolution(*this, screen);
  fitDesignSpace(*this, screen);
}

Vector Layout::translate(Vector point, Orientation orientation) const {
  const Vector design = (point - rootPosition) / gameScale;
  // With a height of 320, the design point (100, 50) becomes (270, 100) in the turned group.
  return orientation == Orientation::Portrait ? Vector(height - design.y, design.x) : design;
}

}  // namespace jolo
