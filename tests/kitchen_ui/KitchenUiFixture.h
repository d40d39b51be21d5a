#pragma once

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/testing/TestWorld.h"
#include "tests/support/FakeAdNetwork.h"
#include "tests/support/RecordingAnalytics.h"

class AdsManager;
class GameComplete;
class GameEconomy;
class Shop;
class SoundManager;
class Table;
class TimerOrCustomer;
class Tutorial;
class UiMAnager;
namespace engine::test {
class TempDir;
}
namespace testsupport {
class KitchenServices;
}

namespace kitchen_ui {

using GameEconomyOrder = std::shared_ptr<const std::vector<std::string>>;

using RecordingAnalytics = testsupport::RecordingAnalytics;

// The job a test plays.
struct Job {
  int level = 20;
  int job = 0;  // index 0 to 2
  int time = 0;
  int coins = 0;
  int dishes = 0;
  int thumbs = 0;
  int keys = 0;
  int customers = 6;
  int sideTarget = 0;
};

// A kitchen interface to test: a world with the run-long services (economy, sound, adverts with a
// fake network, the interstitial countdown, analytics) and a fixture kitchen scene holding a level
// controller, the head-up display, every dialog, the level-end screens, the shop and a tutorial
// with 23 targets. Scenes load by name from a temporary assets folder that also holds a stand-in
// level map.
class KitchenUi {
 public:
  static constexpr const char* kKitchenScene = "Kitchen UI Fixture";
  static constexpr const char* kMapScene = "Levels Upgrades 1.1";

  KitchenUi();
  ~KitchenUi();

  engine::testing::TestWorld& t() { return *world_; }
  engine::World& world() { return world_->world(); }

  // Selects the job in the economy, then loads the kitchen and runs its first frame.
  void play(const Job& job);
  // The order the fixture gives customer n (1-based) of a job.
  static GameEconomyOrder orderOf(int customer);
  // Loads the kitchen without touching the economy (a replay or a restart).
  bool loadKitchen();

  GameEconomy& economy();
  SoundManager& sound();
  testsupport::FakeAdNetwork& ads();
  RecordingAnalytics& analytics();
  Table& table();
  UiMAnager& ui();
  GameComplete& end();
  TimerOrCustomer& clock();
  Tutorial& tutorial();
  Shop& shop();

  engine::GameObject* find(const std::string& path) { return world_->find(path); }
  bool active(const std::string& path);
  std::string text(const std::string& path);
  int pref(const std::string& key, int fallback = 0);
  void setPref(const std::string& key, int value);
  // The effect clips played since the last call, in order.
  std::vector<std::string> takeSounds();
  // Runs frames until `seconds` of real time passed (the game may be frozen).
  void advance(double seconds) { world_->advance(seconds); }
  // Runs frames until `seconds` of game time passed.
  void advanceGame(double seconds) { world_->advanceGame(seconds); }
  void advanceFrames(int frames) { world_->advanceFrames(frames); }
  // Runs until the scene loader has activated a scene, or 10 s of real time.
  bool finishLoad();
  std::string activeScene() const;
  bool tap(const std::string& path) { return world_->tap(path); }

  static nlohmann::json kitchenScene();

 private:
  std::unique_ptr<engine::test::TempDir> assetsDir_;  // outlives the world that reads it
  std::filesystem::path assets_;
  std::unique_ptr<engine::testing::TestWorld> world_;
  std::unique_ptr<testsupport::KitchenServices> services_;
  std::size_t soundsTaken_ = 0;
};

}  // namespace kitchen_ui
