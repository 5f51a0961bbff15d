/*
 * Fills the settings page with its rows, then asks for a banner that lasts as long as the scene.
 * The rows have fixed numbers, so one that is left out leaves its place empty and moves no other.
 */
#include "scenes/settings_scene.h"

#include "config/product.h"
#include "config/switches.h"
#include "engine/display/image.h"
#include "scenes/developer_menu.h"
#include "services/admob/ads.h"
#include "services/services.h"
#include "ui/mute_button.h"
#include "ui/settings/ads_log_button.h"
#include "ui/settings/character_button.h"
#include "ui/settings/clear_scores_button.h"
#include "ui/settings/language_button.h"
#include "ui/settings/volume_slider.h"

namespace jolo {
namespace {

// The values are the row numbers that go to rowPosition, counted from 0, so the order here is the
// order on the page.
enum Row { SCORES_ROW, MUSIC_ROW, LANGUAGE_ROW, CHARACTERS_ROW, ADS_LOG_ROW };

constexpr float BUTTON_Y = 32;
constexpr Vector SLIDER_OFFSET{220, 3};

}  // namespace

SettingsScene::SettingsScene(Services& app) : GrownUpsPage(app) {
  addRows();
  panel().touch.connect(*this, [this](const TouchEvent& event) {
    if (app_.switches.DEBUG && event.began()) showDeveloperMenu(app_, *this);
    return false;
  });
  // Asked for after the rows are in place, because the simulator's adverts answer within this
  // call. A banner without a known height counts as 0.
  app.ads.showBanner(*this, [this](std::optional<float> height) { accomodateBanner(height.value_or(0)); });
}

SettingsScene::~SettingsScene() {
  // The banner belongs to the advert service and not to this scene's children, so it has to be
  // taken down by hand.
  app_.ads.hideBanner();
}

void SettingsScene::addRows() {
  const auto place = [this](Row row) { return rowPosition(BUTTON_Y, row); };
  add<ClearScoresButton>(app_, place(SCORES_ROW));
  addMusicRow(place(MUSIC_ROW));
  if (app_.product.language == Language::Chinese) add<CharacterButton>(app_, place(CHARACTERS_ROW));
  // Out of turn, so that its panel covers the other rows.
  add<LanguageButton>(app_, LanguageButtonOptions{place(LANGUAGE_ROW), frame(), SETTINGS_SCENE});
  if (app_.switches.ADSLOG) add<AdsLogButton>(app_, place(ADS_LOG_ROW));
}

void SettingsScene::addMusicRow(Vector position) {
  add<MuteButton>(app_).setPosition(position);
  addIconLabel(app_, *this, "SETTINGS_MUSIC", position);
  add<VolumeSlider>(app_).setPosition(position + SLIDER_OFFSET);
}

}  // namespace jolo
