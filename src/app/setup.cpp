/*
 * Builds the services in one object, Setup, and connects them to the engine. Its members are
 * initialized in the order of their declaration, each from those above it, and are destroyed in
 * reverse, so their order is the start-up order. The App constructor then hooks up system events,
 * the periodic save and the music, registers the scenes, and asks for the splash scene once the
 * translation is prepared. Suspend and resume share one flag, musicSuspended, that carries the
 * music over an interruption.
 */
#include "app/setup.h"

#include "app/scene_table.h"
#include "base/console.h"
#include "config/apps_data.h"
#include "config/build_settings.h"
#include "config/layout.h"
#include "config/menu_data.h"
#include "config/product.h"
#include "config/vocab.h"
#include "debug/debug_setup.h"
#include "engine/display/shapes.h"
#include "engine/engine.h"
#include "services/admob/ads.h"
#include "services/analytics/analytics.h"
#include "services/audio/channels.h"
#include "services/audio/music.h"
#include "services/audio/sfx.h"
#include "services/audio/sounds.h"
#include "services/flow/back_key.h"
#include "services/flow/command_queue.h"
#include "services/flow/command_throttle.h"
#include "services/flow/current_game.h"
#include "services/flow/director.h"
#include "services/flow/history.h"
#include "services/flow/manager.h"
#include "services/flow/tween.h"
#include "services/graphics/assets.h"
#include "services/graphics/bmf.h"
#include "services/graphics/fonts.h"
#include "services/graphics/images.h"
#include "services/graphics/particles.h"
#include "services/graphics/sprite_factory.h"
#include "services/lang/translation.h"
#include "services/physics/physics.h"
#include "services/social/promote.h"
#include "services/store/database.h"
#include "ui/subtitle.h"

namespace jolo {
namespace {

constexpr Rect OLD_KINDLE_BAR = Rect::at({-50, 309}, {601, 20});
constexpr Color OLD_KINDLE_BAR_COLOR = Color::fromBytes(80, 80, 80);

// Changes that wait for a program that holds the data file are tried this often, without waiting for it, so that a
// kill soon after it lets go loses nothing. A system that suspends the app may end it without a word, so at suspend
// they are tried once more, with a little patience.
constexpr Millis SAVE_WAITING_PERIOD = 1000;
constexpr int SAVE_AT_SUSPEND_PATIENCE = 250;

// Damaged settings only cost the links and accounts that they name.
BuildSettings loadSettings(Engine& engine, const std::filesystem::path& file) try {
  return BuildSettings::load(file.empty() ? engine.files.resource("settings.json") : file);
} catch (const std::runtime_error& error) {
  // A settings file that was asked for by name must work, so its error goes on to the caller. Only
  // the file among the resources may fail and leave the defaults.
  if (!file.empty()) throw;
  trace("{}", error.what());
  return {};
}

}  // namespace

// Moving a member changes when it is built and destroyed. A reference to a member further down may
// be stored early but not used until that member exists.
struct App::Setup : Owner {
  Setup(Engine& host, const AppOptions& options)
      : engine(host),
        switches(options.switches),
        settings(loadSettings(host, options.settings)),
        product(Product::create(options.product, settings)) {}

  // Scenes and widgets use the services until they are destroyed, so they go first.
  ~Setup() {
    // A destructor's body runs before its members are destroyed, so all the services still stand
    // while the stage is emptied.
    engine.display.stage().clear();
    engine.display.freeRemoved();
  }

  void onSystemEvent(SystemEvent event);
  void resumeMusic();

  Engine& engine;
  Switches switches;
  // Declared above product, which is created from it. The declarations set this order, not the
  // constructor's list.
  const BuildSettings settings;

  Database db{engine.files.document("")};
  const Layout system{engine.device, engine.screen, switches};
  const Product product;
  const Vocabulary vocab{product.language};
  Physics physics{engine.physics};

  Images images{engine.textures};
  Assets assets{engine};
  Fonts fonts{engine, db, product};
  Bmf bmf{fonts, images};
  Translation translation{engine,   db,       product,
                          switches, settings, [this](const std::string& code) { fonts.changeLanguage(code); }};

  Channels channels{engine.audio};
  // The callback reaches services, which is declared further down, so it must not be called before
  // Setup is complete. The same goes for manager in the callback of promote.
  Sounds sounds{engine, channels, system, product, vocab, translation, [this](const std::string& text, Millis time) {
                  showSubtitle(services, text, time);
                }};
  Sfx sfx{engine.audio, channels, engine.random, system};
  Music music{engine.audio, engine.timers, db, system, switches};
  Particles particles{engine, sfx, switches};

  Analytics analytics{engine, db, system, switches, settings};
  Promote promote{engine, system,      product,   settings,
                  db,     translation, analytics, [this] { manager.dispatchEvent(DeclinedRating{}); }};
  SpriteFactory sprites{engine, assets, fonts, switches};
  MessageBus bus;
  const MenuData menu{product, switches};
  const AppsData apps{product, system, settings};
  BackKey backKey{engine.input, analytics};

  Tween tween{engine.transitions};
  Trigger trigger{engine.timers};
  CommandQueue queue{trigger};
  CommandThrottle throttle{engine.timers};
  // Held by pointer because makeAds returns one. It must not be null, as services dereferences it
  // below.
  const std::unique_ptr<Ads> ads = makeAds(engine, system, product, settings);
  Manager manager{engine, trigger, tween, queue, bus};
  Director director{engine, system, images, manager, analytics, sfx};
  History history{director};
  CurrentGame game;

  // Comes after everything it refers to. Designated initializers must follow the order of the
  // fields in Services, so a new service goes in the same place in both.
  Services services{.engine = engine,
                    .random = engine.random,
                    .input = engine.input,
                    .timers = engine.timers,
                    .transitions = engine.transitions,
                    .trigger = trigger,
                    .tween = tween,
                    .queue = queue,
                    .throttle = throttle,
                    .switches = switches,
                    .settings = settings,
                    .system = system,
                    .product = product,
                    .vocab = vocab,
                    .menu = menu,
                    .apps = apps,
                    .director = director,
                    .history = history,
                    .controller = manager,
                    .bus = bus,
                    .androidBackButton = backKey,
                    .game = game,
                    .db = db,
                    .translation = translation,
                    .physics = physics,
                    .images = images,
                    .assets = assets,
                    .sprites = sprites,
                    .fonts = fonts,
                    .bmf = bmf,
                    .particles = particles,
                    .channels = channels,
                    .sounds = sounds,
                    .sfx = sfx,
                    .music = music,
                    .analytics = analytics,
                    .ads = *ads,
                    .promote = promote};
  // Filled only when the DEBUG switch is on. Being declared after services, it is destroyed before
  // them.
  std::optional<DebugSetup> debug;
  // Set when a suspension catches the music playing, and cleared when the music is resumed.
  bool musicSuspended = false;
};

void App::Setup::onSystemEvent(SystemEvent event) {
  switch (event) {
    case SystemEvent::Suspend:
      db.saveWaitingChanges(SAVE_AT_SUSPEND_PATIENCE);
      analytics.event("App:suspend");
      // Must be read before the pause below. The old value is kept because a second suspension can
      // come while the game is still paused: the first one found music and set the flag, the
      // second finds the channel silent, and without the "or" the music would never come back.
      musicSuspended = musicSuspended || engine.audio.isPlaying(MUSIC_CHANNEL);
      music.pause();
      break;
    case SystemEvent::Resume:
      analytics.event("App:resume");
      // If the game itself is paused, the music stays silent and the flag stays set until the
      // player chooses Resume or Replay.
      if (!manager.paused()) resumeMusic();
      break;
    case SystemEvent::Exit: analytics.event("App:exit"); break;
    case SystemEvent::MemoryWarning:
      sounds.unload();
      sfx.unload();
      break;
  }
}

void App::Setup::resumeMusic() {
  // Reads and clears the flag in one step, so the music resumes once for each interruption. A
  // Resume or Replay with no suspension before it does nothing here.
  if (std::exchange(musicSuspended, false)) music.resume();
}

App::App(Engine& engine, const AppOptions& options) : setup_(std::make_unique<Setup>(engine, options)) {
  Setup& setup = *setup_;
  // Put on the stage before any scene can be made, since the scenes are registered further down.
  if (setup.system.isOldKindle && setup.system.thinness < 1) {
    engine.display.stage().add<Rectangle>(OLD_KINDLE_BAR, OLD_KINDLE_BAR_COLOR);
  }
  // Capturing setup by reference holds because it lives behind setup_ and, as an Owner, never
  // moves.
  engine.systemEvent.connect(setup, [&setup](SystemEvent event) { setup.onSystemEvent(event); });
  // Zero patience keeps this from holding up the frame while another program has the data file.
  engine.timers.every(setup, SAVE_WAITING_PERIOD, [&setup] { setup.db.saveWaitingChanges(0); });
  // Music that a suspension caught during a pause comes back with the game.
  for (const Action action : {Action::Resume, Action::Replay})
    setup.manager.onAction(setup, action, [&setup] { setup.resumeMusic(); });
  if (setup.switches.DEBUG) setup.debug.emplace(setup.services);
  addScenes(setup.services);
  // Comes after addScenes, so the splash scene is in the table whether the callback runs at once
  // or later.
  setup.translation.prepare(setup, [&setup] { setup.director.changeScene(SPLASH_SCENE); });
}

// Defined here because unique_ptr can delete a Setup only where the type is complete; the header
// merely declares it.
App::~App() = default;

// The reference is good only as long as this App.
Services& App::services() {
  return setup_->services;
}

}  // namespace jolo
