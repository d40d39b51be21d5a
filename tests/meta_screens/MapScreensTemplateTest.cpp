/*
 * Loads the real screens template into a test world and plays it mostly through taps on object
 * paths, so that broken links between template and components show up. SetUp copies the templates,
 * loads the scene, connects a fake hub and only then advances the clock. The tests follow whole
 * paths: open a screen, read its texts, tap its buttons and close it again.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "data/GameConstants.h"
#include "data/GameEconomy.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Text.h"
#include "kitchen/Shop.h"
#include "meta/EnergyHandler.h"
#include "meta/UpgradesAndLevelUI.h"
#include "tests/meta_screens/MapScreensFixture.h"
#include "upgrades/UpgradeItems.h"
#include "upgrades/UpgradeItemsManager.h"

namespace {

// The shipped screens template, loaded as the map scene loads it, played through taps.
class MapScreensTemplateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    economy = &t.world().createObject("Economy").addComponent<GameEconomy>();
    // A scene file finds its templates next to it.
    const auto here = t.dataFolder() / "templates";
    std::filesystem::create_directories(here);
    // copy_file without options throws when the target exists, so these files must not be in the
    // data folder yet.
    for (const auto& entry : std::filesystem::directory_iterator(t.assets() / "scenes" / "templates"))
      std::filesystem::copy_file(entry.path(), here / entry.path().filename());
    const auto result = t.loadSceneJson({{"objects", {{{"template", "Map Screens"}}}}}, "Map Screens Test");
    // Reports every load error as its own failure before the assertion below stops the setup.
    for (const auto& error : result.errors) ADD_FAILURE() << error;
    ASSERT_TRUE(result.ok());
    ui = t.component<UpgradesAndLevelUI>("/Map Screens");
    energy = t.component<EnergyHandler>("/Map Screens/Energy");
    // A fatal failure here ends SetUp and keeps the test body from running, so the tests can use
    // both pointers without checking them.
    ASSERT_TRUE(ui && energy);
    hub = &t.world().createObject("Hub").addComponent<mapscreens::FakeHub>();
    // Without this link the fake drops upgrade clicks, and a tap on an upgrade button would never
    // open the dialog.
    hub->screens = ui;
    hub->energy = energy;
    ui->levelAndUpgradeManager = hub;
    t.component<UpgradeItemsManager>("/Map Screens/Upgrade Windows/Upgrade Manager")->levelAndUpgradeManager =
        hub;
    // The first advance comes after all the links are set, because the first frame runs the
    // starts.
    t.advance(0.5);
  }
  engine::GameObject* find(const std::string& path) { return t.find("/Map Screens/" + path); }
  // Looks the object up anew each time; a path that leads nowhere reads as not shown.
  bool shown(const std::string& path) {
    engine::GameObject* o = find(path);
    return o && o->activeInHierarchy();
  }
  // A failed assertion leaves only this helper, not the calling test, and skips the advance. After
  // a successful tap, 0.6 seconds give ordinary dialogs time to open or close.
  void tap(const std::string& path) {
    ASSERT_TRUE(t.tap("/Map Screens/" + path)) << path;
    t.advance(0.6);
  }

  engine::testing::TestWorld t;
  GameEconomy* economy = nullptr;
  mapscreens::FakeHub* hub = nullptr;
  UpgradesAndLevelUI* ui = nullptr;
  EnergyHandler* energy = nullptr;
};

TEST_F(MapScreensTemplateTest, EveryLinkResolvesAndTheWindowsHoldAllUpgradeButtons) {
  EXPECT_EQ(ui->upgradeWindows.size(), 4u);
  EXPECT_EQ(ui->textOfInformation.size(), 7u);
  for (const auto& text : ui->textOfInformation) EXPECT_TRUE(text);
  auto* manager = t.component<UpgradeItemsManager>("/Map Screens/Upgrade Windows/Upgrade Manager");
  ASSERT_TRUE(manager);
  EXPECT_EQ(manager->upgradeItems.size(), 62u);
  // Checks both directions: the manager's list holds the item, and the item points back to the
  // same manager.
  for (const auto& item : manager->upgradeItems) EXPECT_TRUE(item && item->upgradeItemsManager == manager);
  EXPECT_EQ(energy->textForEnergy->text(), "5");  // the first-run grant, on the counter
}

TEST_F(MapScreensTemplateTest, TargetScreenOpensForTheSelectedJobAndClosesByItsCross) {
  // The job is counted from one here: 1 gives the heading "LEVEL 12 - 1". TargetScreenTest writes
  // subLevelNumber directly, where 0 gives that ending.
  economy->initializeData(12, 1);
  ui->showTargetScreen();
  t.advance(0.5);
  EXPECT_TRUE(shown("Target Holder/TargetScreen"));
  EXPECT_EQ(ui->textForLevelNumber->text(), "LEVEL 12 - 1");
  EXPECT_FALSE(ui->notificationText->text().empty());
  tap("Target Holder/TargetScreen/Close");
  EXPECT_FALSE(shown("Target Holder/TargetScreen"));
}

TEST_F(MapScreensTemplateTest, AnUpgradeButtonTapOpensItsDialogAndTheCrossClosesIt) {
  economy->setPreffrenceValue(GameConstants::levelNumber, 30);
  economy->SET_GET_TOTAL_COINS_OF_GAME(100000);
  // Windows are numbered from zero in the call and from one in the paths, so 3 opens "Window 4".
  ui->clickOnUpgradeButton(3);
  t.advance(0.5);
  ASSERT_TRUE(shown("Upgrade Windows/Window 4/Content"));
  tap("Upgrade Windows/Window 4/Content/Table4_EggUpgrade");
  EXPECT_TRUE(shown("Upgrade Holder/Upgrade Dialog"));
  EXPECT_EQ(ui->okStatus, 1);
  tap("Upgrade Holder/Upgrade Dialog/Buy");
  EXPECT_FALSE(shown("Upgrade Holder"));
  // Asks only for a drop below the starting sum, so the test holds whatever the template charges
  // for the item.
  EXPECT_LT(economy->SET_GET_TOTAL_COINS_OF_GAME(), 100000);
  tap("Upgrade Windows/Window 4/Close");
  EXPECT_FALSE(shown("Upgrade Windows"));
}

TEST_F(MapScreensTemplateTest, CountersOpenTheEnergyDialogAndTheShop) {
  tap("Top Bar/Energy");
  EXPECT_TRUE(shown("Energy/Energy Holder/Energy Dialog"));
  // Nothing has been spent, so the first-run grant of 5 still stands and the dialog reports full
  // energy.
  EXPECT_EQ(energy->fullEnergyText->text(), "You have full Energy");
  tap("Energy/Energy Holder/Energy Dialog/Close");
  EXPECT_FALSE(shown("Energy/Energy Holder"));

  tap("Top Bar/Gems");
  // Added to the tap's own 0.6 seconds, this gives the curtains 2.2 seconds to open; closing gets
  // 2.6.
  t.advance(1.6);
  EXPECT_TRUE(shown("Shop Holder/Shop"));
  tap("Shop Holder/Shop/Panel/Close");
  t.advance(2.0);
  EXPECT_FALSE(shown("Shop Holder/Shop"));
}

}  // namespace
