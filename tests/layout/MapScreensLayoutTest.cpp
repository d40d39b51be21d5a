/*
 * Builds the map's dialogs from one template in a bare scene, opens them one after another through
 * their handlers, and lets ScreenChecker examine each once some game time has passed. A single
 * TestWorld carries the whole walk, so preferences, economy values and any window left open reach
 * the later steps. That is why a state is closed, and given time to go, before the next one opens.
 * The order matters: the boosters are read again after the level is written, and the energy change
 * comes last.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "data/GameConstants.h"
#include "data/GameEconomy.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/testing/TestWorld.h"
#include "kitchen/Shop.h"
#include "meta/AchievmentAndMissionManager.h"
#include "meta/Boosts.h"
#include "meta/BoostsManager.h"
#include "meta/EnergyHandler.h"
#include "meta/UpgradesAndLevelUI.h"
#include "tests/layout/LayoutFixture.h"

namespace {

// The map's screens as a player sees them: every text fits, reads, and stays on the screen.
TEST(MapScreensLayoutTest, DialogsAndWindowsLayOutCleanly) {
  engine::testing::TestWorld t;
  // Made before the scene is loaded, and the reference is used again long after, so this object
  // has to outlive the load.
  auto& economy = t.world().createObject("Economy").addComponent<GameEconomy>();
  const auto here = t.dataFolder() / "templates";
  std::filesystem::create_directories(here);
  // copy_file with no options throws when the target exists or the source is a folder, so this
  // needs a fresh data folder and a flat templates folder.
  for (const auto& entry : std::filesystem::directory_iterator(t.assets() / "scenes" / "templates"))
    std::filesystem::copy_file(entry.path(), here / entry.path().filename());
  ASSERT_TRUE(t.loadSceneJson({{"objects", {{{"template", "Map Screens"}}}}}, "Map Screens Layout").ok());
  auto* ui = t.component<UpgradesAndLevelUI>("/Map Screens");
  auto* energy = t.component<EnergyHandler>("/Map Screens/Energy");
  ASSERT_TRUE(ui && energy);
  t.advance(0.5);
  layout_test::ScreenChecker checker;
  if (!checker.probe().hasFont()) GTEST_SKIP() << "no font to measure texts with";
  checker.expectClean(t.world(), "map counters");

  economy.initializeData(12, 2);
  ui->showTargetScreen();
  t.advance(0.6);
  checker.expectClean(t.world(), "target screen");
  ui->clickOnCrossButtonOfDialogue(ui->targetScreen.get());
  t.advance(0.6);

  // The index counts from 0 and picks the same window to open and to close; the label adds 1, so
  // index 0 is reported as "upgrade window 1".
  for (int restaurant = 0; restaurant < 4; ++restaurant) {
    ui->clickOnUpgradeButton(restaurant);
    t.advance(0.6);
    checker.expectClean(t.world(), "upgrade window " + std::to_string(restaurant + 1));
    ui->clickOnCrossOfDialogues(ui->upgradeWindows[static_cast<std::size_t>(restaurant)].get());
    t.advance(0.6);
  }

  ui->ShowWhyLevelCantOpen(9, true);
  t.advance(0.6);
  checker.expectClean(t.world(), "keys notice");
  ui->clickOnCrossOfDialogues(ui->infoDialogue.get());
  t.advance(0.6);

  // The boosters open by level: the set-up reads the level when the map starts.
  t.prefs().setInt(GameConstants::levelNumber, 17);
  t.prefs().setInt("Good Day!", 5);
  auto* boosts = t.component<BoostsManager>("/Map Screens/Boosters");
  ASSERT_TRUE(boosts);
  boosts->start();
  ui->showTargetScreen();
  t.advance(0.6);
  checker.expectClean(t.world(), "target screen with boosters");
  // The booster dialogs open over the target screen, which stays up beneath them until the last
  // one has closed.
  boosts->clickOnBoosts(&boosts->boosts[0]->gameObject(), true);
  t.advance(0.6);
  checker.expectClean(t.world(), "booster dialog, free unit");
  boosts->clickOnCrossButtonOfBoost();
  t.advance(0.6);
  boosts->clickOnBoosts(&boosts->boosts[3]->gameObject(), false);
  t.advance(0.6);
  checker.expectClean(t.world(), "booster dialog, gems short");
  boosts->clickOnCrossButtonOfBoost();
  t.advance(0.6);
  boosts->showInformation(boosts->boosts[2]->unlockReqString);
  t.advance(0.6);
  checker.expectClean(t.world(), "locked booster");
  boosts->clickOnCrossButtn(boosts->dialogueInformation.get());
  t.advance(0.6);
  ui->clickOnCrossButtonOfDialogue(ui->targetScreen.get());
  t.advance(0.6);

  auto* achievements = t.component<AchievmentAndMissionManager>("/Map Screens/Achievements");
  ASSERT_TRUE(achievements);
  // Each pass closes the window at its end, so the next must open it again before choosing its
  // tab.
  for (int tab = 0; tab < 2; ++tab) {
    ui->clickOnAchievmentButton();
    achievements->clickOnEnableMode(tab);
    t.advance(0.8);
    checker.expectClean(t.world(), "achievements tab " + std::to_string(tab + 1));
    ui->clickOnCrossOfDialogues(ui->missionAndAchievmentDialogue.get());
    t.advance(0.6);
  }

  ui->openShopDialogue();
  t.advance(1.6);
  checker.expectClean(t.world(), "shop boosters");
  // The second tab is checked within the same opening, so the shop is closed once, after both.
  t.component<Shop>("/Map Screens/Shop Holder/Shop")->clickOnEnableMode(1);
  t.advance(0.2);
  checker.expectClean(t.world(), "shop gems");
  ui->clickOnCrossOfDialogues(ui->shopDialogue.get());
  t.advance(0.6);

  economy.SET_GET_TOTAL_ENERGY_OF_GAME(-3);
  energy->showEnergy();
  energy->clickOnBuyEnergyDialogue();
  t.advance(0.8);
  checker.expectClean(t.world(), "energy dialog");
}

}  // namespace
