#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "data/LevelTableCache.h"
#include "engine/core/World.h"
#include "engine/services/AudioBackend.h"
#include "engine/services/LinkOpener.h"
#include "engine/services/ShiftedClock.h"
#include "kitchen/TutorialStepTable.h"

namespace engine {
class SceneFileCache;
class SceneManager;
}  // namespace engine

namespace app {

// The running game without its window: owns the world, installs the services and systems the
// game expects and loads the first scene. The desktop loop drives it with real frame times; the
// headless runner and the tests with fixed 1/60 s frames.
class GameApp {
 public:
  static constexpr float kFrameSeconds = 1.0f / 60.0f;
  // The engine's demo, started by name (--scene Demo).
  static constexpr const char* kDemoScene = "Demo";

  struct Config {
    // The save's folder, used as given (a folder that cannot be used leaves the preferences in
    // memory, with an error line); empty: SaveFolder::choose. Never another folder.
    std::optional<std::filesystem::path> dataDir;
    // A save no one reads again (the bot's own): the preferences live in memory and analytics
    // events are dropped, so nothing is written to the folder.
    bool throwawaySave = false;
    // Scene files already read, shared by the games of one process; null: a cache of this game's
    // (over the build's baked scenes, as sceneFiles() makes).
    std::shared_ptr<engine::SceneFileCache> sceneCache;
    // The level table already read, shared the same way (a copy shares the store); by default a
    // store of this game's.
    LevelTableCache levelTables;
    TutorialStepCache tutorialSteps;              // the tutorials' step table, the same way
    std::optional<std::uint64_t> seed;            // empty: a fresh seed each run
    std::filesystem::path assets;                 // empty: TextResources::defaultAssetsRoot()
    std::unique_ptr<engine::AudioBackend> audio;  // null: silent
    engine::LinkOpener::Backend openLink;         // empty: links are recorded, not opened
    // The wall clock moved or started elsewhere (ShiftedClock); empty: $PANQUETTE_CLOCK if set,
    // else the device's clock.
    std::optional<engine::ShiftedClock::Setting> clock;
  };

  // A cache of scene files for a process's games, over the scenes the build bakes beside the
  // programs.
  static std::shared_ptr<engine::SceneFileCache> sceneFiles();

  explicit GameApp(Config config);
  // Emits the app's quit event (once), then ends the world.
  ~GameApp();
  GameApp(const GameApp&) = delete;
  GameApp& operator=(const GameApp&) = delete;

  // Where the game starts: the first scene of the build list, up to the level map, whose file
  // exists (the splash once the menus are in the build; the level map until then).
  std::optional<std::string> firstScene() const;
  std::filesystem::path scenePath(const std::string& name) const;
  // Loads the scene and runs the frame that activates it (a frame of no time, so the scene's
  // clock starts at 0). False, with `error` set, when it cannot be loaded.
  bool start(const std::string& scene, std::string& error);

  // One frame of `seconds` real time.
  void frame(float seconds);
  // round(seconds * 60) frames of kFrameSeconds.
  void advance(double seconds);
  // Taps the object at the path (its handler, or its parents', runs) and runs one frame. False
  // when there is no such object.
  bool tap(std::string_view path);
  // Taps a design point as a click would, and runs one frame.
  void tapAt(engine::Vec2 point);
  // Presses the back key and runs one frame.
  void back();

  // The object's state (StateDump), or nullopt when there is no such object.
  std::optional<nlohmann::json> dump(std::string_view path) const;
  // Every preference as one JSON object.
  nlohmann::json prefs() const;

  engine::World& world() { return *world_; }
  const std::filesystem::path& assets() const { return assets_; }
  const std::filesystem::path& dataFolder() const { return dataFolder_; }
  // Whether the save opened read-only: progress shows, changes are not kept.
  bool saveReadOnly() const { return saveReadOnly_; }
  std::uint64_t seed() const { return seed_; }
  bool quitRequested() const;

 private:
  engine::SceneManager& scenes() const;

  std::filesystem::path assets_;
  std::filesystem::path dataFolder_;
  std::uint64_t seed_;
  bool saveReadOnly_ = false;
  std::unique_ptr<engine::World> world_;
};

}  // namespace app
