/*
 * Lays out app cards at even spacing above a wide invisible catcher, which passes touches on to
 * the scroller. The constructor builds the row, scales it, places it to the right of its resting
 * point and has the scroller glide it in. Cards are placed in the row's own unscaled units, while
 * the scroller works with the row's x in its parent, which is why its lower limit multiplies the
 * length by the scale.
 */
#include "components/apps/ad_slider_component.h"

#include "components/apps/app_card_component.h"
#include "config/apps_data.h"
#include "config/layout.h"
#include "engine/display/shapes.h"
#include "services/graphics/images.h"
#include "services/services.h"

namespace jolo {
namespace {

constexpr float CARD_SPACING = 240;
constexpr float ENTRY_DISTANCE = 400;
constexpr float CATCHER_HEIGHT = 330;
constexpr float LABEL_X = -140;

// The first card is at 0, so three places put the last one at 480.
float lastCardX(size_t places) {
  return (static_cast<float>(places) - 1) * CARD_SPACING;
}

}  // namespace

AdSliderComponent::AdSliderComponent(Services& app, const AdSliderOptions& options)
    : app_(app),
      scroller_(app, *this,
                {.lowest = options.restX - lastCardX(options.ads.size()) * options.scale, .highest = options.restX}) {
  addCatcher(options.ads.size());
  if (addCards(options.ads)) addMakersLabel(options.darkBackground);
  setScale(app.system.isPhone5 ? options.scale * app.system.thinness : options.scale);
  setX(options.restX + ENTRY_DISTANCE);
  scroller_.glideTo(options.restX);
}

// It reaches well past both ends, so that the row can be caught wherever it has been left.
void AdSliderComponent::addCatcher(size_t places) {
  const float length = lastCardX(places);
  // Centred on the row, it extends two screen widths past the first and the last card position.
  auto& catcher = add<Rectangle>(Rect::around({length / 2, 0}, {length + 4 * app_.system.width, CATCHER_HEIGHT}));
  catcher.setAlpha(0);
  // Needed because the catcher is fully transparent and must still receive touches.
  catcher.setHitTestable(true);
  catcher.touch.connect(*this, [this, &catcher](const TouchEvent& event) {
    scroller_.onTouch(catcher, event);
    return true;
  });
}

bool AdSliderComponent::addCards(const std::vector<std::string>& ads) {
  bool any = false;
  for (float x = 0; const std::string& id : ads) {
    if (const auto record = app_.apps.AD_DATA.find(id); record != app_.apps.AD_DATA.end()) {
      add<AppCardComponent>(app_, record->second).setX(x);
      any = true;
    }
    // Advances for an unknown id too, so the row's length follows the number of ids, as lastCardX
    // assumes for the limits and the catcher.
    x += CARD_SPACING;
  }
  return any;
}

void AdSliderComponent::addMakersLabel(bool darkBackground) {
  add(app_.images.create("art/brand/ads/tandrel-emblem.png", {34, 41}), {LABEL_X, -120});
  const char* file =
      darkBackground ? "art/brand/ads/apps-by-tandrel-white.png" : "art/brand/ads/apps-by-tandrel-black.png";
  auto& label = add(app_.images.create(file, {405, 57}), {LABEL_X, 20});
  // Standing on its side and scaled, the 405-wide strip is about 227 high, left of the first card.
  label.setRotation(-90);
  label.setScale(0.56F);
}

}  // namespace jolo
