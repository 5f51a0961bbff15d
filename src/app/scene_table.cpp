/*
 * Fills the director's table of scenes, pairing each module name with a factory. Nothing is built
 * here: a factory makes its scene when it is called, with the parameters of that request. One
 * template writes all the factories and adapts to the constructor that each scene has, so a new
 * scene needs only its include and one line in addScenes.
 */
#include "app/scene_table.h"

#include "animals/silhouette/silhouette_scene.h"
#include "animals/song/animals_song_scene.h"
#include "animals/spell/anichar_scene.h"
#include "animals/spell/spell_scene.h"
#include "animals/twobytwo/twobytwo_scene.h"
#include "animals/voice/animals_voice_scene.h"
#include "animals/whack/whack_scene.h"
#include "games/karaoke/oldsongs/old_songs.h"
#include "scenes/apps_scene.h"
#include "scenes/lesson_scene.h"
#include "scenes/menu_scene.h"
#include "scenes/parents_scene.h"
#include "scenes/settings_scene.h"
#include "scenes/splash_scene.h"
#include "services/flow/director.h"
#include "services/services.h"

namespace jolo {
namespace {

template <typename T>
void addScene(Services& app, std::string_view module) {
  // The factory keeps a reference to app, so the services must outlive the table. The name is
  // copied into a string of its own, and the view need not last.
  app.director.addScene(std::string(module), [&app]([[maybe_unused]] const SceneParams& params) {
    // Decided at compile time, since the branch not taken would not compile for T. WhackScene, for
    // one, is constructed from Services alone and takes the second branch; its parameters are
    // dropped. A scene that offers both constructors gets the one with parameters.
    if constexpr (std::is_constructible_v<T, Services&, const SceneParams&>) {
      return std::make_unique<T>(app, params);
    } else {
      return std::make_unique<T>(app);
    }
  });
}

// No lesson names them, so only the simulator opens them.
void addOldSongs(Services& app) {
  using namespace karaoke;
  // Each song is a template argument, which makes each of these a scene type of its own.
  addScene<SongScene<oldsongs::bodySong>>(app, "_games.karaoke.oldsongs.body_song_scene");
  addScene<SongScene<oldsongs::clothesSong>>(app, "_games.karaoke.oldsongs.clothes_song_scene");
  addScene<SongScene<oldsongs::foodSong>>(app, "_games.karaoke.oldsongs.food_song_scene");
  addScene<SongScene<oldsongs::fruitSong>>(app, "_games.karaoke.oldsongs.fruit_song_scene");
  addScene<SongScene<oldsongs::seaSong>>(app, "_games.karaoke.oldsongs.sea_song_scene");
}

}  // namespace

void addScenes(Services& app) {
  addScene<SplashScene>(app, SPLASH_SCENE);
  addScene<LessonScene>(app, LESSON_SCENE);
  addScene<MenuScene>(app, MENU_SCENE);
  addScene<SettingsScene>(app, SETTINGS_SCENE);
  addScene<ParentsScene>(app, PARENTS_SCENE);
  addScene<AppsScene>(app, APPS_SCENE);

  addScene<animals_twobytwo::AnimalsTwoByTwoScene>(app, "_animals.twobytwo.twobytwo_scene");
  addScene<animals_voice::AnimalsVoiceScene>(app, "_animals.voice.animals_voice_scene");
  addScene<silhouette::SilhouetteScene>(app, "_animals.silhouette.silhouette_scene");
  addScene<animals_song::AnimalsSongScene>(app, "_animals.song.animals_song_scene");
  addScene<spell::SpellScene>(app, "_animals.spell.spell_scene");
  addScene<spell::AnicharScene>(app, "_animals.spell.anichar_scene");
  addScene<whack::WhackScene>(app, "_animals.whack.whack_scene");
  addOldSongs(app);
}

}  // namespace jolo
