#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/core/World.h"
#include "engine/scene/SceneLoadResult.h"

namespace engine {
class PreferenceStore;
class RecordingAudioBackend;
class ManualClock;
class Random;
class LinkOpener;
class AppLifecycle;
class TextResources;
class DataFolder;
class InputSystem;
class TweenSystem;
class SceneManager;
}  // namespace engine

namespace engine::testing {

// A world for tests: in-memory preferences, recorded audio, a settable clock, a seeded random
// source, recorded links, the input, tween and scene systems, and the game's assets folder (or one
// of the test's own). Time advances only when the test says so, in fixed frames.
class TestWorld {
 public:
  struct Options {
    std::filesystem::path assets;      // empty: the checkout's assets folder
    std::filesystem::path dataFolder;  // empty: a fresh temporary folder, removed afterwards
    std::uint64_t seed = 1;
    std::int64_t clockMilliseconds = 63'900'000'000'000;  // a fixed local time in 2025
    float frameSeconds = 1.0f / 60.0f;
  };

  TestWorld();
  explicit TestWorld(Options options);
  ~TestWorld();
  TestWorld(const TestWorld&) = delete;
  TestWorld& operator=(const TestWorld&) = delete;

  World& world() { return *world_; }
  PreferenceStore& prefs();
  RecordingAudioBackend& audio();
  ManualClock& clock();
  Random& random();
  LinkOpener& links();
  AppLifecycle& app();
  TextResources& text();
  InputSystem& input();
  TweenSystem& tweens();
  SceneManager& scenes();
  const std::filesystem::path& assets() const { return assets_; }
  const std::filesystem::path& dataFolder() const { return dataFolder_; }

  // Scenes. loadSceneFile adds a file's objects beside what is there; loadSceneJson does the same
  // from JSON written by the test; loadScene goes through the scene manager (the old scene ends)
  // and runs frames until the new one is active. Failures are returned (and fail nothing by
  // themselves).
  SceneLoadResult loadSceneFile(const std::filesystem::path& file);
  SceneLoadResult loadSceneJson(const nlohmann::json& scene, const std::string& name = "Test Scene");
  bool loadScene(const std::string& name, double maxSeconds = 10.0);

  // Time. advance runs whole frames of frameSeconds real time (game time follows the time scale)
  // until at least `seconds` of real time have passed; advanceUntil stops early once the predicate
  // holds and returns whether it did.
  void advance(double seconds);
  void advanceFrames(int frames);
  bool advanceUntil(const std::function<bool()>& predicate, double maxSeconds);
  // Runs frames until `seconds` of game time have passed (the time scale must be above 0).
  void advanceGame(double seconds);

  // Input: the tap is queued and dispatched in the next frame, which tap() runs.
  bool tap(std::string_view path);
  void tapAt(Vec2 point);
  void back();

  // Reading state back.
  GameObject* find(std::string_view path) const;
  template <class T>
  T* component(std::string_view path) const {
    GameObject* o = find(path);
    return o ? o->getComponent<T>() : nullptr;
  }
  nlohmann::json dump(std::string_view path) const;

 private:
  std::filesystem::path assets_;
  std::filesystem::path dataFolder_;
  bool ownsDataFolder_ = false;
  float frameSeconds_;
  std::unique_ptr<World> world_;
};

}  // namespace engine::testing
