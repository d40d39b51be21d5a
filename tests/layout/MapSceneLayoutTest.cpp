// The level map with its screens in place, as the player meets each of its states: the buildings,
// a restaurant's level list, the target screen, the upgrade window and dialog, the notices, the
// energy dialog and the loading panel.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "LayoutFixture.h"
#include "engine/scene/SceneManager.h"
#include "meta/EnergyHandler.h"
#include "meta/UpgradesAndLevelUI.h"
#include "tests/kitchen4_scene/Kitchen4Fixture.h"
#include "tests/meta_map/MapFixture.h"
#include "upgrades/UpgradeItemsManager.h"

namespace maptest {
namespace {

// The map in a build that lacks one kitchen, for the notice that names it.
engine::testing::TestWorld::Options withoutAKitchen() {
  static const kitchen4::AssetsWithoutScene assets("Kitchen 2");
  engine::testing::TestWorld::Options options;
  options.assets = assets.path();
  return options;
}

class MapSceneLayout : public Map {
 protected:
  MapSceneLayout() : Map(withoutAKitchen()) {}

  void SetUp() override {
    Map::SetUp();
    // The wide restaurant view runs past both sides (the map moves it), and each level list's
    // stones run past its view (the list scrolls them under its header).
    screen.options.bleeds = {"/Map/World"};
    // A list's header (its name, keys and close) stays in sight under the map's counters.
    for (const char* part : {"Title", "Keys", "Close"})
      screen.options.keepUncovered.push_back(std::string("/Map/Levels 1/Header/") + part);
    for (int b = 0; b < 4; ++b)
      screen.options.bleeds.push_back("/Map/Levels " + std::to_string(b) + "/Scroll/Content");
  }

  void expectClean(const std::string& state) { screen.expectClean(t.world(), state); }

  // A scene number for the map's loadScene (build index + 1) whose scene is not in this build, or
  // none once the build holds every scene of its list.
  std::optional<int> missingSceneNumber() {
    const auto* scenes = t.world().system<engine::SceneManager>();
    for (int number : {2, 3, 4, 5, 0}) {
      const auto name = scenes->buildList().nameAt(number + 1);
      std::error_code ec;
      if (name && !std::filesystem::is_regular_file(scenes->scenePath(*name), ec)) return number;
    }
    return std::nullopt;
  }

  layout_test::ScreenChecker screen;
};

TEST_F(MapSceneLayout, EveryStateOfTheMapLaysOutCleanly) {
  // Restaurant 1 open, level 13 next.
  Save save{12, 12};
  for (int level = 1; level <= 12; ++level) {
    save.jobsDone[level] = 1;
    save.keyWon[level] = true;
    save.counted[level] = true;
  }
  ASSERT_TRUE(open(save));
  if (!screen.probe().hasFont()) GTEST_SKIP() << "no font to measure texts with";
  UpgradesAndLevelUI* ui = hub->screens();
  EnergyHandler* energy = hub->energyHandler.get();
  ASSERT_TRUE(ui && energy);
  t.advance(1.0);
  expectClean("map");

  // The list alone, as it stands before the walk opens a job over it.
  selection->scrollObject[1]->setActive(true);
  selection->BlackBG_Scroller->setActive(true);
  t.advance(0.2);
  expectClean("level list");
  selection->hideLevelLists();

  ASSERT_TRUE(t.tap("/Map/World/City/Building 1"));
  t.advance(0.6);
  ASSERT_TRUE(ui->targetScreen->activeInHierarchy());
  expectClean("target screen");

  ui->openUpgradeWindow();
  t.advance(0.6);
  expectClean("upgrade window");
  UpgradeItemsManager* upgrades = hub->upgradeItemsManager.get();
  ASSERT_TRUE(upgrades && !upgrades->upgradeItems.empty());
  ui->clickOnItemForUpgrade(upgrades->upgradeItems.front()->gameObject());
  t.advance(0.6);
  ASSERT_TRUE(ui->upgradeItemDialogue->activeInHierarchy());
  expectClean("upgrade dialog");
  ui->clickOnCrossButtonOfUpgradeDialogue();
  ui->clickOnCrossOfDialogues(ui->upgradeWindows[0].get());
  t.advance(0.6);

  selection->lockedBuildingTapped(2);
  t.advance(0.6);
  expectClean("keys notice");
  ui->clickOnCrossOfDialogues(ui->infoDialogue.get());
  t.advance(0.6);

  ui->showNoJobAvailableDialogue();
  t.advance(0.6);
  expectClean("no-job dialog");
  ui->clickOnOkbuttonOfFindJob();
  t.advance(0.6);

  energy->clickOnBuyEnergyDialogue();
  t.advance(0.8);
  expectClean("energy dialog");
  energy->clickOnCrossOfDialogues(energy->energyBuyDialogue.get());
  t.advance(0.8);

  // The first kitchen whose file is not in this build, else a missing menu screen: the same notice.
  if (const auto missing = missingSceneNumber()) {
    hub->loadScene(*missing);
    t.advance(0.2);
    ASSERT_TRUE(active("/Map/Unavailable"));
    expectClean("kitchen not in this build");
    ASSERT_TRUE(t.tap("/Map/Unavailable/OK"));
  }

  hub->loadScene(5);
  t.advance(1.0);
  ASSERT_TRUE(active("/Map/Loading"));
  expectClean("loading");
}

}  // namespace
}  // namespace maptest
