// The restaurant buildings: thresholds, first-open events, pulses, and what a tap on one selects.
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Scrollbar.h"
#include "tests/meta_map/MapFixture.h"

namespace maptest {
namespace {

// Building 0 has no field because it is expected to be open in every case.
struct BuildingCase {
  int levelNumber;
  int keys;
  bool open1, open2, open3;
};

TEST(BuildingThresholds, OpenOnlyWhenLevelAndKeysBothReachThem) {
  // The pairs miss one condition at a time: {9, 10} fails building 1 on the level, {12, 9} on the
  // keys. Likewise {30, 29} is one key short for building 2 and {60, 49} one short for building 3.
  const BuildingCase cases[] = {
      {0, 0, false, false, false},  {9, 10, false, false, false}, {12, 9, false, false, false},
      {12, 10, true, false, false}, {30, 29, true, false, false}, {30, 30, true, true, false},
      {60, 49, true, true, false},  {50, 50, true, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "LevelNumber " << c.levelNumber << ", keys " << c.keys);
    EXPECT_TRUE(SelectionScene_CustumTovel::isBuildingOpen(0, c.levelNumber, c.keys));
    EXPECT_EQ(SelectionScene_CustumTovel::isBuildingOpen(1, c.levelNumber, c.keys), c.open1);
    EXPECT_EQ(SelectionScene_CustumTovel::isBuildingOpen(2, c.levelNumber, c.keys), c.open2);
    EXPECT_EQ(SelectionScene_CustumTovel::isBuildingOpen(3, c.levelNumber, c.keys), c.open3);
  }
}

TEST(BuildingThresholds, TheNoJobShortcutOpensTheBuildingOfTheNextLevel) {
  // The pairs sit on both sides of each boundary. The last level of a building still gives that
  // building: 10 gives 0 and 11 gives 1, 30 gives 1 and 31 gives 2.
  const std::pair<int, int> cases[] = {{0, 0},  {10, 0}, {11, 1}, {25, 1}, {30, 1},
                                       {31, 2}, {50, 2}, {51, 3}, {60, 3}, {90, 3}};
  for (const auto& [levelNumber, building] : cases) {
    EXPECT_EQ(SelectionScene_CustumTovel::buildingOfLevelNumber(levelNumber), building) << levelNumber;
  }
}

TEST_F(Map, ASecondBuildingOpensOnceAndReportsItOnce) {
  // The level is high enough and the keys are one short, so the single key added below is what
  // opens the building.
  ASSERT_TRUE(open({12, 9, 5, {}, {}, {}}));
  EXPECT_TRUE(active("/Map/World/City/Building 1/Lock"));
  EXPECT_EQ(prefs().getInt(GameConstants::UnlockSecondRestaurant, 0), 0);

  AnalyticsManager::FirebaseInitialized = true;
  prefs().setInt(GameConstants::keyValue, 10);
  selection->Unlock_Buildings();
  // The repeated call finds the building already open and must leave the stored mark at 1.
  selection->Unlock_Buildings();
  EXPECT_FALSE(active("/Map/World/City/Building 1/Lock"));
  EXPECT_TRUE(t.component<engine::Button>("/Map/World/City/Building 1")->isInteractable());
  EXPECT_EQ(prefs().getInt(GameConstants::UnlockSecondRestaurant, 0), 1);
  EXPECT_TRUE(active("/Map/World/City/Building 2/Lock"));
}

TEST_F(Map, ABuildingPulsesOnlyWhileTheLevelStandsAtItsThreshold) {
  // The save has no keys, so the pulse depends on the level alone and runs while the building is
  // still locked.
  ASSERT_TRUE(open({30, 0, 5, {}, {}, {}}));
  auto& tweens = t.tweens();
  engine::GameObject* bbq = selection->bbq.get();
  engine::GameObject* seaFood = selection->seaFood.get();
  EXPECT_EQ(tweens.activeCount(bbq), 0u);
  // One steady pulse however many layouts ran.
  EXPECT_EQ(tweens.activeCount(seaFood), 1u);
  levels->playAnimationsOfLevel();
  // A layout that started a new tween without regard to the running one would make this 2.
  EXPECT_EQ(tweens.activeCount(seaFood), 1u);

  prefs().setInt(GameConstants::levelNumber, 31);
  selection->PopUpRest();
  EXPECT_EQ(tweens.activeCount(seaFood), 0u);
}

TEST_F(Map, ABuildingTapWithoutEnergyOpensNoList) {
  ASSERT_TRUE(open({3, 0, 0, {}, {}, {}}));
  selection->BuildingBtnClicked(0);
  EXPECT_FALSE(active("/Map/Levels 0"));
}

// The job counts from 1 while the economy counts from 0, hence the + 1 in the comparison.
struct WalkCase {
  int levelNumber;
  int building;
  std::map<int, int> jobsDone;
  int selected;  // the level whose job the economy holds afterwards; 0: none selected
  int job;
};

class BuildingWalk : public Map, public ::testing::WithParamInterface<WalkCase> {};

TEST_P(BuildingWalk, SelectsTheHighestLevelWithAJobLeft) {
  const WalkCase& c = GetParam();
  // Ninety keys, all marked as counted, keep key thresholds out of these cases, so only levels and
  // jobs decide.
  Save save{c.levelNumber, 90, 5, c.jobsDone, {}, {}};
  for (int l = 1; l <= 90; ++l) save.counted[l] = true;
  ASSERT_TRUE(open(save));
  // No case expects level 90, so finding it afterwards means that the tap selected nothing.
  GameEconomy::instance->initializeData(90, 3);
  selection->BuildingBtnClicked(c.building);
  EXPECT_TRUE(active("/Map/Levels " + std::to_string(c.building)));
  if (c.selected == 0) {
    EXPECT_EQ(GameEconomy::instance->levelNumber, 90);
    return;
  }
  EXPECT_EQ(GameEconomy::instance->levelNumber, c.selected);
  EXPECT_EQ(GameEconomy::instance->subLevelNumber + 1, c.job);
  // The list scrolls to the level after the highest completed one.
  const auto& bar = levels->scrollValueBar[static_cast<std::size_t>(c.building)];
  // The level may belong to a later building than the tapped one: for level number 35 and building
  // 1 the bar takes the value of level 36. The cap keeps 90 from asking for a button 91.
  EXPECT_FLOAT_EQ(bar->value(), level(std::min(c.levelNumber + 1, 90)).valueOfScroll);
}

std::map<int, int> allDone(int first, int last) {
  std::map<int, int> m;
  for (int l = first; l <= last; ++l) m[l] = 3;
  return m;
}

// In {35, 1} level 30 has all three jobs done, so the walk steps down to 29, where two done leave
// job 3. In {3, 0} level 4 wins although level 3 also has jobs left.
INSTANTIATE_TEST_SUITE_P(Walks, BuildingWalk,
                         ::testing::Values(WalkCase{3, 0, {{3, 1}}, 4, 1}, WalkCase{10, 0, {{10, 1}}, 10, 2},
                                           WalkCase{10, 1, {}, 11, 1}, WalkCase{30, 2, {}, 31, 1},
                                           WalkCase{35, 1, {{30, 3}, {29, 2}}, 29, 3},
                                           WalkCase{35, 1, allDone(11, 30), 0, 0}));

}  // namespace
}  // namespace maptest
