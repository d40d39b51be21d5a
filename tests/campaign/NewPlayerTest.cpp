// A new player's way through the game, every tap through the hit test: the splash, the main menu,
// Play, the map, a played level, an achievement claimed, and later a booster taken, switched on
// and spent in the level it was meant for.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "app/CampaignRunner.h"
#include "app/GameApp.h"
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
#include "services/analytics/AnalyticsManager.h"

namespace app {
namespace {

class NewPlayer : public ::testing::Test {
 protected:
  void SetUp() override {
    AnalyticsManager::resetForTests();
    GameApp::Config config;
    config.dataDir = save.path();
    config.seed = 5;
    game = std::make_unique<GameApp>(std::move(config));
  }
  void TearDown() override {
    game.reset();
    AnalyticsManager::resetForTests();
  }

  engine::PreferenceStore& prefs() { return *game->world().service<engine::PreferenceStore>(); }
  std::string scene() { return game->world().system<engine::SceneManager>()->activeSceneName(); }
  bool runUntil(const std::function<bool()>& done, double seconds = 30.0) {
    for (long frames = std::lround(seconds * 60); frames > 0; --frames) {
      if (done()) return true;
      game->frame(GameApp::kFrameSeconds);
    }
    return done();
  }
  // Taps the first shown control that calls `method`, once it is up.
  bool tap(const char* method, double seconds = 10.0) {
    const bool tapped = runUntil(
        [&] {
          engine::GameObject* control = bot::ButtonLookup::find(game->world(), method);
          const auto point = control ? bot::TapAim::pointOn(game->world(), *control) : std::nullopt;
          if (point) game->tapAt(*point);
          return point.has_value();
        },
        seconds);
    game->advance(0.6);  // the dialog it opens or closes settles
    return tapped;
  }
  bool inKitchen() { return bot::KitchenView::findTable(game->world()) != nullptr; }
  bool onMap() { return bot::MapBot::findHub(game->world()) != nullptr && !inKitchen(); }

  engine::test::TempDir save;
  std::unique_ptr<GameApp> game;
};

TEST_F(NewPlayer, GoesFromTheSplashThroughTheMenuToTheMapAndUsesItsScreens) {
  const auto first = game->firstScene();
  ASSERT_EQ(first, "Splash");
  std::string error;
  ASSERT_TRUE(game->start(*first, error)) << error;
  ASSERT_TRUE(runUntil([&] { return scene() == "Main Menu"; }, 6.0));
  ASSERT_TRUE(tap("clickOnAcceptButton"));
  ASSERT_TRUE(tap("clickOnPlayButton"));
  ASSERT_TRUE(runUntil([&] { return onMap(); }, 10.0)) << scene();

  // The first level, as the campaign plays it.
  CampaignRunner::Options one;
  ASSERT_EQ(CampaignRunner::playHeadless(*game, one).result, "complete");
  ASSERT_TRUE(runUntil([&] { return onMap(); }));
  game->advance(1.0);
  if (tap("clickOnCrossButtonOfDialogue", 2.0)) game->advance(0.5);  // the next job's target screen

  // Its served customers count for "Good Day!": the claim pays once.
  GameEconomy& economy = *GameEconomy::instance;
  const int gems = economy.SET_GET_TOTAL_GEMS_OF_GAME();
  const int coins = economy.SET_GET_TOTAL_COINS_OF_GAME();
  ASSERT_TRUE(tap("clickOnAchievmentButton"));
  ASSERT_TRUE(tap("clickOnClaimButton"));
  EXPECT_EQ(prefs().getString(GameConstants::claimedKey("Good Day!")), "True");
  EXPECT_EQ(economy.SET_GET_TOTAL_GEMS_OF_GAME(), gems + 2);
  EXPECT_EQ(economy.SET_GET_TOTAL_COINS_OF_GAME(), coins + 50);
  ASSERT_TRUE(tap("clickOnCrossOfDialogues"));

  // Levels 2 to 9 later, instant cooking is open on level 10's target screen: the first unit is
  // free, it is switched on, and the kitchen spends it.
  CampaignRunner::Options more;
  more.firstLevel = 2;
  more.lastLevel = 9;
  ASSERT_EQ(CampaignRunner::playHeadless(*game, more).result, "complete");
  ASSERT_TRUE(runUntil([&] { return onMap(); }));
  game->advance(1.0);
  // Next shows level 9's next job; the player goes to level 10 instead, up to its Play.
  if (tap("clickOnCrossButtonOfDialogue", 2.0)) game->advance(0.5);
  bot::MapBot mapBot;
  ASSERT_TRUE(runUntil([&] {
    const auto d = mapBot.next(game->world());
    if (d.outcome != bot::MapBot::Outcome::Tap) return false;
    if (d.target && d.target->name() == "Play") return true;
    game->tapAt(d.point);
    return false;
  }));
  ASSERT_EQ(economy.levelNumber, 10);
  ASSERT_TRUE(tap("clickOnBoost"));
  ASSERT_TRUE(tap("clickOnOkButton"));
  EXPECT_EQ(prefs().getInt(GameConstants::numberOfInstantCookBoosts, 0), 1);
  EXPECT_EQ(prefs().getInt(GameConstants::instantCooking, 0), 1);
  ASSERT_TRUE(tap("clickOnPlayButtonOfTargetScreen"));
  ASSERT_TRUE(runUntil([&] { return inKitchen(); }, 12.0));
  game->advance(1.0);
  EXPECT_EQ(prefs().getInt(GameConstants::numberOfInstantCookBoosts, 0), 0) << "the level took the unit";
  const auto line = bot::BotRunner::playHeadless(*game, 10, economy.subLevelNumber + 1, {});
  EXPECT_TRUE(line.won()) << line.toJson().dump();
  EXPECT_EQ(prefs().getInt(GameConstants::instantCooking, 1), 0) << "switched off after the level";
}

}  // namespace
}  // namespace app
