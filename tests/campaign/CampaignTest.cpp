// A fresh save played through the level map by the bots alone, every tap through the hit test.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <functional>
#include <vector>

#include "app/CampaignRunner.h"
#include "app/GameApp.h"
#include "app/KitchenLauncher.h"
#include "app/bot/BotRunner.h"
#include "app/bot/ButtonLookup.h"
#include "app/bot/KitchenView.h"
#include "app/bot/MapBot.h"
#include "app/bot/TapAim.h"
#include "data/GameConstants.h"
#include "data/GameEconomy.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TempDir.h"
#include "engine/ui/InputSystem.h"
#include "engine/ui/Text.h"
#include "meta/Level.h"
#include "meta/LevelAndUpgradeManager.h"
#include "meta/SelectionScene_CustumTovel.h"
#include "meta/UpgradesAndLevelUI.h"
#include "services/analytics/AnalyticsManager.h"

namespace app {
namespace {

using engine::test::TempDir;

class Campaign : public ::testing::Test {
 protected:
  void SetUp() override {
    AnalyticsManager::resetForTests();
    GameApp::Config config;
    config.dataDir = save.path();
    config.seed = 11;
    game = std::make_unique<GameApp>(std::move(config));
    std::string error;
    ASSERT_TRUE(game->start(LevelAndUpgradeManager::kMapScene, error)) << error;
  }
  void TearDown() override {
    game.reset();
    AnalyticsManager::resetForTests();
  }

  int pref(const std::string& key) {
    return game->world().service<engine::PreferenceStore>()->getInt(key, -1);
  }
  bool shown(const std::string& path) {
    const engine::GameObject* o = game->world().find(path);
    return o && o->activeInHierarchy();
  }
  bot::CampaignSummary play(int first, int last) {
    CampaignRunner::Options options;
    options.firstLevel = first;
    options.lastLevel = last;
    return CampaignRunner::playHeadless(*game, options,
                                        [this](const bot::BotSummary& job) { jobs.push_back(job); });
  }

  // Runs frames until `done` holds, at most `seconds` of the game's clock.
  bool runUntil(const std::function<bool()>& done, double seconds = 30.0) {
    for (long frames = std::lround(seconds * 60); frames > 0; --frames) {
      if (done()) return true;
      game->frame(GameApp::kFrameSeconds);
    }
    return done();
  }
  bool inKitchen() { return bot::KitchenView::findTable(game->world()) != nullptr; }
  bool onMap() { return bot::MapBot::findHub(game->world()) != nullptr && !inKitchen(); }

  // The map bot's taps until a kitchen is up.
  bool mapToKitchen() {
    bot::MapBot mapBot;
    return runUntil([&] {
      if (inKitchen()) return true;
      const auto d = mapBot.next(game->world());
      if (d.outcome == bot::MapBot::Outcome::Tap) game->world().system<engine::InputSystem>()->tapAt(d.point);
      return false;
    });
  }

  // The kitchen bot wins the running job.
  void winJob() {
    const auto* economy = GameEconomy::instance.get();
    ASSERT_NE(economy, nullptr);
    const auto line =
        bot::BotRunner::playHeadless(*game, economy->levelNumber, economy->subLevelNumber + 1, {});
    ASSERT_TRUE(line.won()) << line.toJson().dump();
  }

  // Taps the level end's control once it is up, as a finger would.
  bool tapLevelEnd(const char* method) {
    return runUntil([&] {
      engine::GameObject* control = bot::ButtonLookup::find(game->world(), method);
      const auto point = control ? bot::TapAim::pointOn(game->world(), *control) : std::nullopt;
      if (point) game->tapAt(*point);
      return point.has_value();
    });
  }

  // The kitchen of a restaurant ("GP_NO") is in this build: named in the build list, its file there.
  bool kitchenInBuild(int gpNumber) {
    const auto& scenes = *game->world().system<engine::SceneManager>();
    const auto name = scenes.buildList().nameAt(gpNumber + KitchenLauncher::kFirstKitchenIndex);
    std::error_code ec;
    return name && std::filesystem::is_regular_file(scenes.scenePath(*name), ec);
  }

  // Still on the map: level 11 is the current stone, its building open, its job on the target
  // screen, and the notice says why its kitchen did not load.
  void expectTheMapRefusesLevel11() {
    ASSERT_EQ(game->world().system<engine::SceneManager>()->activeSceneName(),
              LevelAndUpgradeManager::kMapScene);
    auto* hub = bot::MapBot::findHub(game->world());
    ASSERT_NE(hub, nullptr);
    const Level* stone = bot::MapBot::currentStone(*hub);
    ASSERT_NE(stone, nullptr);
    EXPECT_EQ(stone->levelNumber, 11);
    EXPECT_FALSE(shown("/Map/World/City/Building 1/Lock"));
    EXPECT_EQ(hub->screens()->levelNumber, 11);
    EXPECT_TRUE(shown("/Map/Unavailable"));
    EXPECT_FALSE(hub->isLoading());
    // The map stays usable: past the notice, Play answers the same way and loads nothing.
    ASSERT_TRUE(tapLevelEnd("closeUnavailableNotice"));
    EXPECT_FALSE(shown("/Map/Unavailable"));
    ASSERT_TRUE(tapLevelEnd("clickOnPlayButtonOfTargetScreen") || tapLevelEnd("BuildingBtnClicked"));
    EXPECT_TRUE(runUntil([&] { return shown("/Map/Unavailable"); }, 2.0));
    EXPECT_FALSE(game->world().system<engine::SceneManager>()->pendingLoad());
  }

  TempDir save;
  std::unique_ptr<GameApp> game;
  std::vector<bot::BotSummary> jobs;
};

// Levels 1 to 10 are the first restaurant's; their keys open restaurant 1. With its kitchen in the
// build the run goes on into level 11; without it the run ends on the map's notice rather than on a
// load that never comes.
TEST_F(Campaign, AFreshSavePlaysTheFirstRestaurantThroughTheMapIntoTheNext) {
  // The first-run grant: a new player has energy to play.
  game->frame(GameApp::kFrameSeconds);
  EXPECT_EQ(pref(GameConstants::totalEnergy), 5);

  const bool nextKitchen = kitchenInBuild(0);
  const auto started = std::chrono::steady_clock::now();
  const bot::CampaignSummary summary = play(1, 11);
  EXPECT_TRUE(summary.ok());
  const int last = nextKitchen ? 11 : 10;

  std::vector<int> won;
  for (const auto& job : jobs) {
    if (!job.won()) continue;
    won.push_back(job.level);
    EXPECT_EQ(job.job, 1) << "level " << job.level << ": the map offers the first job of a new level";
  }
  std::vector<int> expected;
  for (int level = 1; level <= last; ++level) expected.push_back(level);
  EXPECT_EQ(won, expected);
  EXPECT_EQ(summary.levelsCompleted, last);
  EXPECT_EQ(pref(GameConstants::keyValue), last);
  EXPECT_EQ(pref("UnlockSecondRestaurant"), 1);
  EXPECT_EQ(pref("Restraunt"), 2);

  if (nextKitchen) {
    EXPECT_EQ(summary.result, "complete") << summary.toJson().dump();
  } else {
    EXPECT_EQ(summary.result, "not in this build") << summary.toJson().dump();
    EXPECT_NE(summary.notice.find("not in this build yet"), std::string::npos) << summary.notice;
    expectTheMapRefusesLevel11();
  }

  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::cout << "levels 1 to " << last << " through the map: " << wall << " s wall, " << summary.seconds
            << " s of game clock" << std::endl;
}

// Next and Home take the player to the map, which goes on from where the level left it; a replay
// plays the job again, and the map opens that job's target screen on the next visit.
TEST_F(Campaign, TheLevelEndsControlsLeadBackIntoTheMapsFlow) {
  const bot::CampaignSummary first = play(1, 1);
  ASSERT_EQ(first.result, "complete") << first.toJson().dump();
  ASSERT_TRUE(runUntil([&] { return onMap(); }));
  game->advance(1.0);
  // Next asked for the map's after-level step, which the map has taken.
  EXPECT_EQ(pref("Show_Target_Screen"), 0);

  ASSERT_TRUE(mapToKitchen());
  EXPECT_EQ(GameEconomy::instance->levelNumber, 2);
  winJob();
  ASSERT_TRUE(tapLevelEnd("clickOnReplay"));
  EXPECT_EQ(pref(GameConstants::shouldTargetScreenOn), 1);
  EXPECT_EQ(pref(GameConstants::totalEnergy), 4);
  // With energy left the replay is the same kitchen again, the same job.
  ASSERT_TRUE(runUntil([&] {
    return inKitchen() && bot::KitchenView::read(game->world())->screen == bot::KitchenView::Screen::Playing;
  }));
  EXPECT_EQ(GameEconomy::instance->levelNumber, 2);
  EXPECT_EQ(GameEconomy::instance->subLevelNumber, 0);
  winJob();
  ASSERT_TRUE(tapLevelEnd("clickOnHome"));
  ASSERT_TRUE(runUntil([&] { return onMap(); }));
  game->advance(1.0);
  auto* hub = bot::MapBot::findHub(game->world());
  ASSERT_NE(hub, nullptr);
  EXPECT_EQ(pref(GameConstants::shouldTargetScreenOn), 0);
  EXPECT_TRUE(hub->screens()->targetScreen->activeInHierarchy());
  EXPECT_EQ(hub->screens()->levelNumber, 2);
  EXPECT_EQ(bot::MapBot::currentStone(*hub)->levelNumber, 3);

  // And the run goes on from the map with the next level, not the replayed one.
  jobs.clear();
  const bot::CampaignSummary next = play(3, 3);
  EXPECT_EQ(next.result, "complete") << next.toJson().dump();
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_EQ(jobs[0].level, 3);
}

}  // namespace
}  // namespace app
