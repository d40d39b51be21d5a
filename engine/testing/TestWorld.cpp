/*
 * Builds a World from test services and systems, then drives it frame by frame on request. The
 * constructor settles the folders first, because the services and the scene manager are given
 * paths from them. Scene changes by name, taps and waits all move the world through tick with the
 * same frame length, while loading from a file or JSON runs no frame.
 */
#include "engine/testing/TestWorld.h"

#include <cmath>
#include <fstream>
#include <random>

#include "engine/base/Log.h"
#include "engine/core/StateDump.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/AppLifecycle.h"
#include "engine/services/DataFolder.h"
#include "engine/services/LinkOpener.h"
#include "engine/services/ManualClock.h"
#include "engine/services/Random.h"
#include "engine/services/RecordingAudioBackend.h"
#include "engine/services/TextResources.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/InputSystem.h"

namespace engine::testing {
namespace {

// create_directory returns false when the name is already taken, so the loop draws another number,
// up to 100 times. Other failures, such as a missing parent folder, throw from create_directory
// itself.
std::filesystem::path freshTempFolder() {
  std::random_device device;
  const auto base = std::filesystem::temp_directory_path();
  for (int attempt = 0; attempt < 100; ++attempt) {
    auto candidate = base / ("panquette-test-" + std::to_string(device()));
    if (std::filesystem::create_directory(candidate)) return candidate;
  }
  throw std::runtime_error("could not create a temporary folder");
}

}  // namespace

TestWorld::TestWorld() : TestWorld(Options{}) {}

TestWorld::TestWorld(Options options)
    : assets_(options.assets.empty() ? TextResources::defaultAssetsRoot() : options.assets),
      frameSeconds_(options.frameSeconds),
      world_(std::make_unique<World>()) {
  if (options.dataFolder.empty()) {
    dataFolder_ = freshTempFolder();
    // Only a folder made here is deleted by the destructor; one named in the options stays, with
    // the scene files written to it.
    ownsDataFolder_ = true;
  } else {
    dataFolder_ = options.dataFolder;
  }
  World& w = *world_;
  w.setService<PreferenceStore>(std::make_unique<MemoryPreferenceStore>());
  w.setService<AudioBackend>(std::make_unique<RecordingAudioBackend>());
  w.setService<WallClock>(std::make_unique<ManualClock>(options.clockMilliseconds));
  w.setService<Random>(std::make_unique<Random>(options.seed));
  w.setService<LinkOpener>(std::make_unique<LinkOpener>());
  w.setService<AppLifecycle>(std::make_unique<AppLifecycle>());
  w.setService<TextResources>(std::make_unique<TextResources>(std::vector<std::filesystem::path>{assets_}));
  w.setService<DataFolder>(std::make_unique<DataFolder>(dataFolder_));
  w.addSystem(std::make_unique<InputSystem>());
  w.addSystem(std::make_unique<TweenSystem>(w));
  w.addSystem(std::make_unique<SceneManager>(assets_ / "scenes"));
}

TestWorld::~TestWorld() {
  // The world goes first, so nothing in it is still alive when its data folder is deleted.
  world_.reset();
  if (ownsDataFolder_) {
    std::error_code ignored;
    std::filesystem::remove_all(dataFolder_, ignored);
  }
}

PreferenceStore& TestWorld::prefs() { return *world_->service<PreferenceStore>(); }
// The service is registered under its base type, so the lookup must use that type too. The cast
// relies on the constructor having put in a RecordingAudioBackend; clock() depends on its
// ManualClock in the same way.
RecordingAudioBackend& TestWorld::audio() {
  return static_cast<RecordingAudioBackend&>(*world_->service<AudioBackend>());
}
ManualClock& TestWorld::clock() { return static_cast<ManualClock&>(*world_->service<WallClock>()); }
Random& TestWorld::random() { return *world_->service<Random>(); }
LinkOpener& TestWorld::links() { return *world_->service<LinkOpener>(); }
AppLifecycle& TestWorld::app() { return *world_->service<AppLifecycle>(); }
TextResources& TestWorld::text() { return *world_->service<TextResources>(); }
InputSystem& TestWorld::input() { return *world_->system<InputSystem>(); }
TweenSystem& TestWorld::tweens() { return *world_->system<TweenSystem>(); }
SceneManager& TestWorld::scenes() { return *world_->system<SceneManager>(); }

SceneLoadResult TestWorld::loadSceneFile(const std::filesystem::path& file) {
  return SceneLoader::load(*world_, file);
}

SceneLoadResult TestWorld::loadSceneJson(const nlohmann::json& scene, const std::string& name) {
  const auto file = dataFolder_ / (name + ".json");
  {
    // The inner scope closes the stream, which flushes it, before the loader opens the file. A
    // second scene of the same name overwrites the first one's file.
    std::ofstream out(file);
    out << scene.dump(2);
  }
  return loadSceneFile(file);
}

bool TestWorld::loadScene(const std::string& name, double maxSeconds) {
  auto operation = scenes().loadScene(name);
  if (!operation) return false;
  // The name alone would match at once when the active scene is loaded again, so the pending load
  // must be gone as well.
  return advanceUntil([&] { return scenes().activeSceneName() == name && !scenes().pendingLoad(); },
                      maxSeconds);
}

void TestWorld::advanceFrames(int frames) {
  for (int i = 0; i < frames; ++i) world_->tick(frameSeconds_);
}

void TestWorld::advance(double seconds) {
  // The small subtraction keeps rounding error from adding a frame: a quotient of 30.0000005 gives
  // 30 frames, not 31, while 30.2 still gives 31.
  const int frames = static_cast<int>(std::ceil(seconds / frameSeconds_ - 1e-6));
  advanceFrames(frames);
}

bool TestWorld::advanceUntil(const std::function<bool()>& predicate, double maxSeconds) {
  const int frames = static_cast<int>(std::ceil(maxSeconds / frameSeconds_));
  for (int i = 0; i < frames; ++i) {
    // Tested before each frame, so a condition that already holds costs no frame; the last return
    // tests once more, after the final frame.
    if (predicate()) return true;
    world_->tick(frameSeconds_);
  }
  return predicate();
}

void TestWorld::advanceGame(double seconds) {
  if (world_->timeScale() <= 0.0f) {
    logError("advanceGame while the game is frozen; nothing advances");
    return;
  }
  // Measured on the game clock, so at a time scale of 0.5 one second takes about 120 frames of
  // 1/60 s. The 1e-9 lets a sum that falls just short count as arrived.
  const double end = world_->time().time() + seconds - 1e-9;
  // Bounded, so a test that freezes the game midway cannot spin for ever.
  for (int guard = 0; world_->time().time() < end && guard < 10'000'000; ++guard) {
    world_->tick(frameSeconds_);
    // A freeze during the frame ends the wait early, with less than `seconds` passed.
    if (world_->timeScale() <= 0.0f) break;
  }
}

bool TestWorld::tap(std::string_view path) {
  GameObject* target = find(path);
  if (!target) {
    logError("tap: no object at ", path);
    return false;
  }
  // The result is tapObject's answer before the frame runs, not the outcome of that frame. A path
  // with no object returns earlier and runs no frame.
  const bool handled = input().tapObject(*target);
  world_->tick(frameSeconds_);
  return handled;
}

void TestWorld::tapAt(Vec2 point) {
  input().tapAt(point);
  world_->tick(frameSeconds_);
}

void TestWorld::back() {
  input().pressBack();
  world_->tick(frameSeconds_);
}

GameObject* TestWorld::find(std::string_view path) const { return world_->find(path); }

nlohmann::json TestWorld::dump(std::string_view path) const {
  GameObject* o = find(path);
  // A missing object gives a JSON null.
  return o ? dumpObject(*o) : nlohmann::json();
}

}  // namespace engine::testing
