// Leaving the map: the loading panel, the shared advert counter, the held activation and the
// refusal of a kitchen the game does not hold.
#include <filesystem>
#include <optional>

#include "data/ProductsGame.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/LogCapture.h"
#include "meta/UpgradesAndLevelUI.h"
#include "services/ads/AdsManager.h"
#include "tests/meta_map/MapFixture.h"
#include "tests/support/FakeAdNetwork.h"

namespace maptest {
namespace {

// Build index 6, "Kitchen 4", is the kitchen of levels 1 to 10: loadScene(GP_NO 3 + 2).
constexpr int kRestaurant4Kitchen = 3 + 2;

// The first restaurant (its "GP_NO") whose kitchen file is not in this build, with its first level.
struct MissingKitchen {
  int gpNumber;
  int firstLevel;
};
std::optional<MissingKitchen> firstMissingKitchen(const engine::SceneManager& scenes) {
  for (const MissingKitchen k : {MissingKitchen{0, 11}, {1, 31}, {2, 51}}) {
    const auto name = scenes.buildList().nameAt(k.gpNumber + 3);
    std::error_code ec;
    if (name && !std::filesystem::is_regular_file(scenes.scenePath(*name), ec)) return k;
  }
  return std::nullopt;
}

struct CounterCase {
  const char* name;
  int stored;  // -1: absent
  bool advertReady;
  int storedAfter;
  bool advertShown;
};

class AdsCounter : public Map, public ::testing::WithParamInterface<CounterCase> {};

TEST_P(AdsCounter, PacesTheInterstitialBeforeTheKitchen) {
  const CounterCase& c = GetParam();
  if (c.stored >= 0) prefs().setInt(GameConstants::adsCounter, c.stored);
  ASSERT_TRUE(open({}));
  testsupport::FakeAdNetwork ads;
  ads.interstitialReady = c.advertReady;
  ASSERT_NE(AdsManager::Instance.get(), nullptr);
  // The shipped scene has no store account, which turns adverts off.
  AdsManager::Instance->accountName = AdsManager::Account::GooglePlay;
  AdsManager::Instance->addAdsProvider(ads);

  hub->loadScene(kRestaurant4Kitchen);
  EXPECT_TRUE(active("/Map/Loading"));
  EXPECT_EQ(prefs().getInt(GameConstants::adsCounter, -1), c.storedAfter);
  const bool shown = std::find(ads.calls.begin(), ads.calls.end(), "ShowInterstitialAd") != ads.calls.end();
  EXPECT_EQ(shown, c.advertShown);
}

INSTANTIATE_TEST_SUITE_P(Counter, AdsCounter,
                         ::testing::Values(CounterCase{"Absent", -1, true, 1, false},
                                           CounterCase{"Five", 5, true, 6, false},
                                           CounterCase{"SixNoAdvertReady", 6, false, 1, false},
                                           CounterCase{"SixAdvertReady", 6, true, 1, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Map, TheKitchenReplacesTheMapSevenSecondsAfterPlayEvenWhileFrozen) {
  ASSERT_TRUE(open({}));
  hub->loadScene(kRestaurant4Kitchen);
  // A second Play changes nothing: one load, one step of the counter.
  hub->loadScene(kRestaurant4Kitchen);
  EXPECT_EQ(prefs().getInt(GameConstants::adsCounter, 0), 1);
  t.world().setTimeScale(0.0f);

  t.advance(6.5);
  EXPECT_EQ(t.scenes().activeSceneName(), kMap);
  EXPECT_FALSE(t.find("/Map/Loading/Percent")->getComponent<engine::Text>()->text().empty());
  t.advance(1.0);
  EXPECT_EQ(t.scenes().activeSceneName(), "Kitchen 4");
  EXPECT_EQ(t.scenes().activeSceneIndex(), 6);
}

TEST_F(Map, HomeLoadsTheMainMenuBuildIndexAndAdvancesTheCounter) {
  prefs().setInt(GameConstants::adsCounter, 2);
  ASSERT_TRUE(open({}));
  hub->loadScene(0);
  std::string name;
  // Without a main menu in the game the map stays, with its notice, and the counter is untouched.
  const auto menu = t.scenes().buildList().nameAt(1);
  ASSERT_TRUE(menu.has_value());
  if (std::filesystem::exists(t.scenes().scenePath(*menu))) {
    EXPECT_EQ(prefs().getInt(GameConstants::adsCounter, 0), 3);
    ASSERT_TRUE(t.scenes().pendingLoad());
    EXPECT_EQ(t.scenes().pendingLoad()->buildIndex(), 1);
  } else {
    EXPECT_EQ(prefs().getInt(GameConstants::adsCounter, 0), 2);
    EXPECT_TRUE(active("/Map/Unavailable"));
  }
}

TEST_F(Map, AKitchenTheGameDoesNotHoldIsRefusedOnScreen) {
  prefs().setInt(GameConstants::adsCounter, 2);
  ASSERT_TRUE(open({}));
  const auto missing = firstMissingKitchen(t.scenes());
  if (!missing) GTEST_SKIP() << "every kitchen is in the build";
  hub->loadScene(missing->gpNumber + 2);
  EXPECT_TRUE(active("/Map/Unavailable"));
  EXPECT_FALSE(active("/Map/Loading"));
  EXPECT_FALSE(t.find("/Map/Unavailable/Panel/Text")->getComponent<engine::Text>()->text().empty());
  EXPECT_EQ(prefs().getInt(GameConstants::adsCounter, 0), 2);
  EXPECT_FALSE(t.scenes().pendingLoad());

  // The map stays usable: the notice closes and the next Play loads.
  ASSERT_TRUE(t.tap("/Map/Unavailable/OK"));
  EXPECT_FALSE(active("/Map/Unavailable"));
  hub->loadScene(kRestaurant4Kitchen);
  EXPECT_TRUE(active("/Map/Loading"));
}

// Play on the target screen of a level whose kitchen is missing: the notice each time, never a
// Play that has gone dead.
TEST_F(Map, PlayOfALevelWithoutItsKitchenAnswersEveryTime) {
  const auto missing = firstMissingKitchen(t.scenes());
  if (!missing) GTEST_SKIP() << "every kitchen is in the build";
  ASSERT_TRUE(open({missing->firstLevel - 1, missing->firstLevel - 1}));
  UpgradesAndLevelUI* screens = hub->screens();
  ASSERT_NE(screens, nullptr);
  GameEconomy::instance->initializeData(missing->firstLevel, 1);
  screens->showTargetScreen();
  t.advance(0.5);
  for (int attempt = 1; attempt <= 2; ++attempt) {
    screens->clickOnPlayButtonOfTargetScreen();
    t.advanceFrames(1);
    EXPECT_TRUE(active("/Map/Unavailable")) << "attempt " << attempt;
    EXPECT_FALSE(t.scenes().pendingLoad());
    ASSERT_TRUE(t.tap("/Map/Unavailable/OK"));
  }
}

// Play refreshes every upgrade button: those of the first restaurant have every picture their
// row asks for, and a machine hands its picture to its serving-price button.
TEST_F(Map, TheFirstRestaurantsUpgradesRefreshWithoutMissingPictures) {
  ASSERT_TRUE(open({10, 10}));
  prefs().setInt(GameConstants::upgradeTable4CoffeeMachine, 1);
  engine::test::LogCapture log;
  hub->upgradeAllITemStatus();
  for (const auto& line : log.errors()) {
    const bool picture =
        line.find("has no entry") != std::string::npos || line.find("no partner") != std::string::npos;
    EXPECT_FALSE(picture && line.find("Table4_") != std::string::npos) << line;
  }
  ASSERT_NE(ProductsGame::instance.get(), nullptr);
  EXPECT_EQ(ProductsGame::instance->table4CoffeeSprite, "table4/order_coffee");
}

}  // namespace
}  // namespace maptest
