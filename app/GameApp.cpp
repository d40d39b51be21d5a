/*
 * Builds a World with its services and systems, loads a scene into it and moves it on one tick at
 * a time. The constructor settles the assets folder, save folder and seed first, then registers
 * the services, and adds the systems last. start() brings in a scene; after that the game only
 * moves when a caller asks for a frame, a stretch of time or an input. Each input goes to the
 * InputSystem and is followed by one fixed tick, so its effects can be read as soon as the call
 * returns. dump(), prefs() and quitRequested() look at the same world without ticking it.
 */
#include "app/GameApp.h"

#include <cmath>
#include <cstdlib>
#include <optional>
#include <random>
#include <system_error>

#include "app/DroppedAnalyticsService.h"
#include "app/SaveFolder.h"
#include "data/BakedLevelTable.h"
#include "engine/base/Log.h"
#include "engine/core/StateDump.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "engine/scene/SceneBake.h"
#include "engine/scene/SceneFileCache.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/AppLifecycle.h"
#include "engine/services/DataFolder.h"
#include "engine/services/LogText.h"
#include "engine/services/Random.h"
#include "engine/services/SilentAudioBackend.h"
#include "engine/services/SystemClock.h"
#include "engine/services/TextResources.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/InputSystem.h"
#include "engine/ui/SpriteCatalog.h"
#include "platform/LocalAnalyticsService.h"
#include "platform/RecordingNotificationScheduler.h"
#include "services/mail/SmtpSupportMailer.h"
#include "services/mail/SupportMailOutbox.h"

namespace app {

using namespace engine;

namespace {

// A given folder is only made absolute here, not created or checked. Without one,
// SaveFolder::choose decides; its error is logged and the folder it holds is still returned, which
// is an empty path when no source was set.
std::filesystem::path saveFolder(const std::optional<std::filesystem::path>& given) {
  if (given && !given->empty()) {
    // The error_code form keeps a failing lookup of the current directory from throwing; the path
    // is then used as given.
    std::error_code ec;
    const auto absolute = std::filesystem::absolute(*given, ec);
    return ec ? *given : absolute.lexically_normal();
  }
  const auto choice = SaveFolder::choose(std::nullopt);
  if (!choice.ok()) logError(choice.error);
  return choice.folder;
}

// The clock the game runs on: the device's, unless the config or PANQUETTE_CLOCK moves it. A bad
// variable is named and ignored, never a reason not to start.
std::unique_ptr<WallClock> wallClock(const std::optional<ShiftedClock::Setting>& given) {
  // The config wins over the variable, which is read only when the config has no setting. A
  // variable that is set but empty counts as unset.
  std::optional<ShiftedClock::Setting> setting = given;
  if (!setting) {
    if (const char* text = std::getenv("PANQUETTE_CLOCK"); text && *text) {
      setting = ShiftedClock::parse(text);
      if (!setting) {
        logError("PANQUETTE_CLOCK='", logText(text, 80), "' is not an offset (+90m) or a local time ",
                 "(2024-05-01T12:00); the device's clock is used");
      }
    }
  }
  if (!setting) return std::make_unique<SystemClock>();
  logWarning("The wall clock is ", ShiftedClock::describe(*setting));
  return std::make_unique<ShiftedClock>(std::make_unique<SystemClock>(), *setting);
}

}  // namespace

std::shared_ptr<SceneFileCache> GameApp::sceneFiles() {
  // The build writes the baked scenes beside the baked level table.
  auto bake = BakedLevelTable::besideProgram();
  // An empty path has to stay empty: replace_filename on it would give a bare file name, which
  // would be looked up in the current directory.
  if (!bake.empty()) bake.replace_filename(SceneBake::kFileName);
  return std::make_shared<SceneFileCache>(std::move(bake));
}

// The config is taken by value so that its audio backend, link opener and scene cache can be moved
// into the world. Without a given seed, two draws of random_device fill the upper and lower 32
// bits. world_ is declared last in the class, so it is built after the folders and seed that the
// body passes to the services.
GameApp::GameApp(Config config)
    : assets_(config.assets.empty() ? TextResources::defaultAssetsRoot() : config.assets),
      dataFolder_(saveFolder(config.dataDir)),
      seed_(config.seed
                ? *config.seed
                : (static_cast<std::uint64_t>(std::random_device{}()) << 32) ^ std::random_device{}()),
      world_(std::make_unique<World>()) {
  World& w = *world_;
  if (config.throwawaySave) {
    w.setService<PreferenceStore>(std::make_unique<MemoryPreferenceStore>());
  } else {
    auto store = SqlitePreferenceStore::open(dataFolder_ / "prefs.db");
    // The flag is read before the store is moved into the world, because the pointer is empty
    // afterwards. It also decides below whether analytics events are dropped. A throwaway save
    // leaves it false.
    saveReadOnly_ = store->readOnly();
    w.setService<PreferenceStore>(std::move(store));
  }
  w.setService<AudioBackend>(config.audio ? std::move(config.audio) : std::make_unique<SilentAudioBackend>());
  w.setService<WallClock>(wallClock(config.clock));
  // seed_ holds the seed in use, given or drawn, so seed() and the log line at the end report the
  // value that repeats this run.
  w.setService<Random>(std::make_unique<Random>(seed_));
  auto links = std::make_unique<LinkOpener>();
  if (config.openLink) links->setBackend(std::move(config.openLink));
  w.setService<LinkOpener>(std::move(links));
  w.setService<AppLifecycle>(std::make_unique<AppLifecycle>());
  w.setService<TextResources>(std::make_unique<TextResources>(std::vector<std::filesystem::path>{assets_}));
  w.setService<LevelTableCache>(std::make_unique<LevelTableCache>(config.levelTables));
  w.setService<BakedLevelTable>(std::make_unique<BakedLevelTable>(BakedLevelTable::besideProgram()));
  w.setService<TutorialStepCache>(std::make_unique<TutorialStepCache>(config.tutorialSteps));
  // Registered before the analytics choice below, which fetches this service back from the world
  // and dereferences it.
  w.setService<DataFolder>(std::make_unique<DataFolder>(dataFolder_));
  w.setService<SpriteCatalog>(std::make_unique<SpriteCatalog>(assets_));
  // Analytics events of this desktop build are lines of a file in the save's folder, unless that
  // folder cannot take them or the save is thrown away.
  if (saveReadOnly_ || config.throwawaySave) {
    w.setService<AnalyticsService>(std::make_unique<DroppedAnalyticsService>());
  } else if (auto analytics = LocalAnalyticsService::inDataFolder(*w.service<DataFolder>())) {
    w.setService<AnalyticsService>(std::make_unique<LocalAnalyticsService>(std::move(*analytics)));
  }
  // This build has no device notifications: requests (such as "Energy Restored") are kept and
  // logged by the local stand-in, never dropped for want of a scheduler.
  w.setService<NotificationScheduler>(std::make_unique<RecordingNotificationScheduler>());
  // Support mail goes to the mailbox of the player's settings (none ships); without them the
  // support screen still works and a send fails as a refused one does.
  w.setService<SupportMailOutbox>(
      std::make_unique<SupportMailOutbox>(std::make_shared<SmtpSupportMailer>(SupportMailSettings::load())));
  w.addSystem(std::make_unique<InputSystem>());
  w.addSystem(std::make_unique<TweenSystem>(w));
  // Games that share a cache pass it in the config; only a game without one makes its own here.
  if (!config.sceneCache) config.sceneCache = sceneFiles();
  w.addSystem(std::make_unique<SceneManager>(assets_ / "scenes", std::move(config.sceneCache)));
  logDebug("assets ", assets_.string(), ", save in ", dataFolder_.string(), ", seed ", seed_);
}

// Quit is requested while the world and its services still exist, so whatever listens for it can
// still use them. After the reset there would be no lifecycle left to ask.
GameApp::~GameApp() {
  if (auto* lifecycle = world_->service<AppLifecycle>()) lifecycle->requestQuit();
  world_.reset();
}

// Dereferenced without a check: the constructor adds the SceneManager, so it must stay among the
// systems for as long as the world lives.
SceneManager& GameApp::scenes() const { return *world_->system<SceneManager>(); }

std::filesystem::path GameApp::scenePath(const std::string& name) const { return scenes().scenePath(name); }

std::optional<std::string> GameApp::firstScene() const {
  // Splash, main menu, level map; the kitchens after them need a job chosen first.
  constexpr int kLastStartIndex = 2;
  for (int index = 0; index <= kLastStartIndex; ++index) {
    std::error_code ec;
    // An index without a name, or with a name but no file, is passed over. With files only for
    // index 2, the loop rejects 0 and 1 and returns the third name. The error_code form makes a
    // failed file query count as no file instead of throwing.
    if (auto name = scenes().buildList().nameAt(index);
        name && std::filesystem::is_regular_file(scenePath(*name), ec)) {
      return name;
    }
  }
  return std::nullopt;
}

bool GameApp::start(const std::string& name, std::string& error) {
  auto operation = scenes().loadScene(name);
  // A load can be done as soon as it is requested, in which case no frame is run. Otherwise this
  // single tick is the only chance to activate.
  if (!operation->isDone()) world_->tick(0.0f);
  // Still being unfinished after the tick is a failure too, reported as "it did not activate"
  // since the operation has no error of its own then.
  if (!operation->isDone() || operation->failed()) {
    error = "cannot start scene \"" + name +
            "\": " + (operation->failed() ? operation->error() : "it did not activate");
    return false;
  }
  logDebug("started scene \"", name, "\"");
  return true;
}

void GameApp::frame(float seconds) { world_->tick(seconds); }

void GameApp::advance(double seconds) {
  // Rounds to the nearest whole frame: 0.5 s gives 30 ticks, 0.01 s (0.6 of a frame) gives one,
  // and 0.008 s (0.48) gives none. A negative time runs no tick.
  const auto frames = std::llround(seconds * 60.0);
  for (long long i = 0; i < frames; ++i) world_->tick(kFrameSeconds);
}

bool GameApp::tap(std::string_view path) {
  GameObject* target = world_->find(path);
  // A missing object returns before the tick, so a failed tap does not move the game's time.
  if (!target) return false;
  world_->system<InputSystem>()->tapObject(*target);
  world_->tick(kFrameSeconds);
  return true;
}

// Unlike tap(), this reports nothing about what was hit, and the frame runs in either case.
void GameApp::tapAt(Vec2 point) {
  world_->system<InputSystem>()->tapAt(point);
  world_->tick(kFrameSeconds);
}

void GameApp::back() {
  world_->system<InputSystem>()->pressBack();
  world_->tick(kFrameSeconds);
}

std::optional<nlohmann::json> GameApp::dump(std::string_view path) const {
  GameObject* target = world_->find(path);
  if (!target) return std::nullopt;
  return dumpObject(*target);
}

// Relies on the constructor, which registers a preference store in both of its branches, in memory
// or on disk.
nlohmann::json GameApp::prefs() const { return world_->service<PreferenceStore>()->toJson(); }

bool GameApp::quitRequested() const {
  const auto* lifecycle = world_->service<AppLifecycle>();
  // A world without a lifecycle service counts as not quitting.
  return lifecycle && lifecycle->quitRequested();
}

}  // namespace app
