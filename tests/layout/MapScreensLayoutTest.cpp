#include <gtest/gtest.h>

#include <filesystem>

#include "data/GameEconomy.h"
#include "engine/testing/TestWorld.h"
#include "meta/EnergyHandler.h"
#include "meta/UpgradesAndLevelUI.h"
#include "tests/layout/LayoutFixture.h"

namespace {

// The map's screens as a player sees them: every text fits, reads, and stays on the screen.
TEST(MapScreensLayoutTest, DialogsAndWindowsLayOutCleanly) {
  engine::testing::TestWorld t;
  auto& economy = t.world().createObject("Economy").addComponent<GameEconomy>();
  const auto here = t.dataFolder() / "templates";
  std::filesystem::create_directories(here);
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

  economy.SET_GET_TOTAL_ENERGY_OF_GAME(-3);
  energy->showEnergy();
  energy->clickOnBuyEnergyDialogue();
  t.advance(0.8);
  checker.expectClean(t.world(), "energy dialog");
}

}  // namespace
