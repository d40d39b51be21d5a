// Starting a job straight in its kitchen, as the menus will once they exist.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/GameApp.h"
#include "app/KitchenLauncher.h"
#include "app/bot/KitchenView.h"
#include "data/AchievmentAndMissionHandler.h"
#include "data/GameConstants.h"
#include "data/GameEconomy.h"
#include "data/ProductsGame.h"
#include "data/SoundManager.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TempDir.h"
#include "kitchen/Table.h"
#include "services/ads/AdsManager.h"
#include "services/ads/InterstitialAdLoading.h"
#include "services/analytics/AnalyticsManager.h"

namespace app {
namespace {

using engine::test::TempDir;

// Gives each test a fresh save and clears the analytics manager's static state before and after,
// since that state would otherwise pass from one app to the next.
class KitchenLauncherTest : public ::testing::Test {
 protected:
  void SetUp() override { AnalyticsManager::resetForTests(); }
  void TearDown() override { AnalyticsManager::resetForTests(); }

  // Builds a new config on every call, always on the fixture's folder, so a test can hand it
  // straight to the app's constructor.
  GameApp::Config config() const {
    GameApp::Config c;
    c.dataDir = save.path();
    c.seed = 7;
    return c;
  }

  TempDir save;
};

TEST_F(KitchenLauncherTest, OpensTheJobsKitchenWithTheRunLongServicesAndTheMapsSelection) {
  GameApp game(config());
  std::string error;
  ASSERT_TRUE(KitchenLauncher::open(game, 2, 3, error)) << error;

  // Build order is not level order: level 2 plays in the scene at index 6, while indexes 3 to 5
  // belong to the kitchens from level 11 on.
  EXPECT_EQ(game.world().system<engine::SceneManager>()->activeSceneIndex(), 6);
  // Every singleton the splash and menus would have made, kept across the kitchen's load.
  EXPECT_TRUE(GameEconomy::instance);
  EXPECT_TRUE(ProductsGame::instance);
  EXPECT_TRUE(SoundManager::_instance);
  EXPECT_TRUE(AchievmentAndMissionHandler::instance);
  EXPECT_TRUE(AdsManager::Instance);
  EXPECT_TRUE(InterstitialAdLoading::instance);
  EXPECT_NE(game.world().find("/Analytics"), nullptr);

  const GameEconomy& economy = *GameEconomy::instance;
  // Levels are kept as the player counts them, but subLevelNumber counts jobs from zero: job 3 is
  // stored as 2, while gpNumber and the stored preference keep 3. Mixing the two would open the
  // neighbouring job.
  EXPECT_EQ(economy.levelNumber, 2);
  EXPECT_EQ(economy.subLevelNumber, 2);
  EXPECT_EQ(economy.gpNumber, 3);
  EXPECT_EQ(economy.getPreffrenceValue(GameConstants::selectedLevelNumber), 2);
  EXPECT_EQ(economy.getPreffrenceValue(GameConstants::selectedSubLevelNumber), 3);
  // The key is spelled this way in the stored data and must match letter for letter. Level 2
  // belongs to restaurant 1.
  EXPECT_EQ(economy.getPreffrenceValue("Restraunt"), 1);

  // The kitchen's controller takes that job on its first frame.
  game.advance(0.5);
  const Table* table = bot::KitchenView::findTable(game.world());
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->levelNumber, 2);
  EXPECT_EQ(table->subLevelNumber, 2);
}

TEST_F(KitchenLauncherTest, AnalyticsEventsGoToTheSavesFile) {
  {
    // The app is destroyed at the end of this block, before the file is read, so events still held
    // in memory have had their chance to be written.
    GameApp game(config());
    std::string error;
    ASSERT_TRUE(KitchenLauncher::open(game, 1, 1, error)) << error;
    game.advance(1.0);
  }
  std::ifstream in(save.path() / "analytics.jsonl");
  std::stringstream text;
  text << in.rdbuf();
  // Searches the raw text, so it relies on compact JSON without a space after the colon. If the
  // file does not exist the text stays empty and the check fails.
  EXPECT_NE(text.str().find(R"("event":"login")"), std::string::npos) << text.str();
}

// The refusal speaks of levels, as the player knows them, and selects nothing.
TEST_F(KitchenLauncherTest, ALevelWhoseKitchenIsNotBuiltYetIsRefusedByItsLevels) {
  GameApp game(config());
  const auto& scenes = *game.world().system<engine::SceneManager>();
  // The first level of restaurants 2 to 4 (kitchens 1 to 3, build indexes 3 to 5) whose kitchen is
  // still missing.
  int level = 0;
  for (const auto& [first, index] : {std::pair{11, 3}, {31, 4}, {51, 5}}) {
    const auto name = scenes.buildList().nameAt(index);
    // The list may name a scene that has no file yet, so both the name and the file are checked.
    if (name && !std::filesystem::exists(scenes.scenePath(*name))) {
      level = first;
      break;
    }
  }
  // Once every kitchen exists there is nothing left to refuse, and the test skips itself.
  if (level == 0) GTEST_SKIP() << "every kitchen exists";
  std::string error;
  EXPECT_EQ(KitchenLauncher::start(game, level, 2, error), KitchenLauncher::Outcome::NotInThisBuild);
  // For level 11 the message begins "level 11 cannot be played: levels 11 to " and must go on to
  // offer levels 1 to 10.
  EXPECT_TRUE(error.starts_with("level " + std::to_string(level) + " cannot be played: levels " +
                                std::to_string(level) + " to "))
      << error;
  // The levels before are in the build, and maybe a later restaurant's too.
  EXPECT_NE(error.find("not in this build yet (levels 1 to " + std::to_string(level - 1)), std::string::npos)
      << error;
  EXPECT_EQ(error.find("index"), std::string::npos) << error;
  // An unselected level reads as 0, so this shows that the refusal came before anything was
  // stored.
  EXPECT_EQ(GameEconomy::instance->getPreffrenceValue(GameConstants::selectedLevelNumber), 0);
}

TEST(KitchenLauncher, LevelsAreNamedAsRuns) {
  // Consecutive levels fold into one run, and even two in a row read as "1 to 2". Runs are joined
  // by commas with "and" before the last, so 11, 12, 51, 52, 90 gives three runs. A single level
  // takes the singular word.
  const std::pair<std::vector<int>, const char*> cases[] = {
      {{4}, "level 4"},
      {{11, 12, 13}, "levels 11 to 13"},
      {{1, 2, 5}, "levels 1 to 2 and 5"},
      {{11, 12, 51, 52, 90}, "levels 11 to 12, 51 to 52 and 90"},
  };
  for (const auto& [levels, text] : cases) EXPECT_EQ(KitchenLauncher::describeLevels(levels), text);
}

TEST(KitchenLauncher, TheRestaurantNumberFollowsTheMapsOrder) {
  // Both ends of each range are checked: 1 to 10, 11 to 30, 31 to 50 and 51 to 90. This numbering
  // starts at 1, so levels 11 to 30, called restaurant 1 in the bot's samples, are restaurant 2
  // here.
  for (const auto& [level, restaurant] :
       {std::pair{1, 1}, {10, 1}, {11, 2}, {30, 2}, {31, 3}, {50, 3}, {51, 4}, {90, 4}}) {
    EXPECT_EQ(KitchenLauncher::restaurantOfLevel(level), restaurant) << level;
  }
}

}  // namespace
}  // namespace app
