// What the upgrade counts open at level start, the lock rule of the second egg stove, and sprite
// lists read by a level they do not reach.

#include <gtest/gtest.h>

#include "engine/testing/LogCapture.h"
#include "tests/table4/Table4Fixture.h"

namespace table4_test {
namespace {

using Prefs = std::vector<std::pair<std::string, int>>;

// The three counts are what is stored; the flags are what the second stove, plate and holder
// should then be. The first of each needs no field, since it is expected to be open in every row.
struct UpgradeCase {
  int stoves;         // "UNLOCK_TABLE_4_EGG_STOVE_"
  int plates;         // "UNLOCK_TABLE_1_EGG_PLATES_"
  int coffeeMachine;  // "UPGRADE_TABLE_4_COFFEE_MACHINE_"
  bool secondStove;
  bool secondPlate;
  bool secondHolder;
  const char* pouring;  // first working pouring frame
};

class UpgradeCounts : public Table4Kitchen, public ::testing::WithParamInterface<UpgradeCase> {};

TEST_P(UpgradeCounts, OpenTheStationsTheyReach) {
  const UpgradeCase& c = GetParam();
  // Level 6 with no tutorial flags stored: the second stove still opens once it is bought.
  open(6, {{GameConstants::unlockTable4EggStoves, c.stoves},
           {GameConstants::unlockTable4EggPlates, c.plates},
           {GameConstants::upgradeTable4CoffeeMachine, c.coffeeMachine}});

  EXPECT_TRUE(stoveA->isFree && !stoveA->isLocked);
  EXPECT_FALSE(t.find("/Kitchen/StoveA/Lock")->activeSelf());
  // Free and unlocked are joined, so a stove that was unlocked but never marked free counts as
  // closed.
  EXPECT_EQ(stoveB->isFree && !stoveB->isLocked, c.secondStove);
  EXPECT_EQ(t.find("/Kitchen/StoveB/Lock")->activeSelf(), !c.secondStove);
  EXPECT_TRUE(!plateA->isLocked && t.find("/Kitchen/StandA")->activeSelf());
  EXPECT_EQ(!plateB->isLocked, c.secondPlate);
  EXPECT_EQ(t.find("/Kitchen/StandB")->activeSelf(), c.secondPlate);
  // The name is expected even in the rows where plate B stays locked.
  EXPECT_EQ(plateB->nameOfItem, "TABLE4_EGG_PLATE");
  EXPECT_TRUE(holderA->isFree && !holderA->isLocked);
  EXPECT_EQ(holderB->isFree && !holderB->isLocked, c.secondHolder);
  EXPECT_EQ(t.component<engine::Image>("/Kitchen/HolderB")->enabled(), c.secondHolder);
  // The scene starts this list with "pour_a", so reading "pour0_a" at count 0 shows that the list
  // was replaced even without an upgrade.
  EXPECT_EQ(machine->spriteOfPouring.front(), c.pouring);
}

// The second and third rows raise one count each, so a count that opened the wrong station would
// show. In the last row a stove count of 2 passes stove B's unlockedNumber of 1: the number is a
// threshold, not an exact match.
INSTANTIATE_TEST_SUITE_P(Levels, UpgradeCounts,
                         ::testing::Values(UpgradeCase{0, 0, 0, false, false, false, "pour0_a"},
                                           UpgradeCase{1, 0, 0, true, false, false, "pour0_a"},
                                           UpgradeCase{0, 1, 0, false, true, false, "pour0_a"},
                                           UpgradeCase{2, 2, 2, true, true, true, "pour1_a"}));

TEST_F(Table4Kitchen, TheBoughtCoffeeMachineShowsItselfAndMakesOneCupACycle) {
  open(6, {{GameConstants::upgradeTable4CoffeeMachine, 2}});
  // copiesToMake is 3 here, yet one cycle is expected to serve a single cup.
  EXPECT_EQ(machine->copiesToMake, 3);
  EXPECT_FALSE(machine->isLocked);
  EXPECT_EQ(t.component<engine::Image>("/Kitchen/CoffeeMachine")->sprite(), "machine_2");
  // One full cycle plus 0.5, which leaves room for the holder's reachingTime of 0.2.
  t.advanceGame(economy->TIMER_OF_TABLE_4_COFFEE_MACHINE() + 0.5);
  EXPECT_EQ(holderA->gameObject().getComponentsInChildren<Table4_Coffee>().size(), 1u);
  // With count 2 this holder is unlocked, so its being free means that no second cup came, not
  // that it was closed.
  EXPECT_TRUE(holderB->isFree);
}

// The flagged stove, bought with the first stove upgrade, when an egg is looking for a stove and
// the first one is taken.
struct LockCase {
  // Printed as the case's name when a row fails.
  const char* what;
  // Stored as levelNumber; the level played is one higher, so 1 stands for level 2.
  int completedLevel;
  std::string missingFlag;  // empty: every tutorial flag is set
  bool bought;
  bool locked;
};

void PrintTo(const LockCase& c, std::ostream* os) { *os << c.what; }

class SecondStoveLock : public Table4Kitchen, public ::testing::WithParamInterface<LockCase> {};

// Two quick taps make the second egg search while stove A is already spoken for, which is the
// moment the lock rule decides about stove B.
TEST_P(SecondStoveLock, WhenTheSecondEggLooksForAStove) {
  const LockCase& c = GetParam();
  Prefs prefs = {{GameConstants::levelNumber, c.completedLevel},
                 {GameConstants::unlockTable4EggStoves, c.bought ? 1 : 0}};
  for (const std::string& flag :
       {GameConstants::table4EggToturial, GameConstants::table4BreadToturial,
        GameConstants::table4ChoclateToturial, GameConstants::table4jAM_BERRY_Toturial,
        GameConstants::table4CoffeeToturial}) {
    // The missing flag is stored as 0 and not left out. An empty missingFlag matches no name, so
    // all the flags become 1.
    prefs.emplace_back(flag, flag == c.missingFlag ? 0 : 1);
  }
  open(c.completedLevel + 1, prefs);

  t.tap("/Kitchen/Shelf/Egg");
  t.tap("/Kitchen/Shelf/Egg");
  t.advanceGame(1.05);

  EXPECT_EQ(stoveB->isLocked, c.locked);
  // Checked beside the lock so that a stove that reads unlocked but never receives the egg still
  // fails.
  EXPECT_EQ(static_cast<bool>(stoveB->itemOnStove), !c.locked);
}

// The bread and coffee rows come in pairs with the same flag missing at two levels. Without the
// bread step stove B is locked in level 2 but open in level 5, so a missing flag counts just in
// the levels that the rule covers.
INSTANTIATE_TEST_SUITE_P(
    Cases, SecondStoveLock,
    ::testing::Values(
        LockCase{"every flag set", 1, "", true, false},
        LockCase{"bread step missing in level 2", 1, GameConstants::table4BreadToturial, true, true},
        LockCase{"bread step missing later", 4, GameConstants::table4BreadToturial, true, false},
        LockCase{"coffee step missing in level 4", 3, GameConstants::table4CoffeeToturial, true, true},
        LockCase{"coffee step missing past the tutorials", 6, GameConstants::table4CoffeeToturial, true,
                 false},
        LockCase{"egg step missing past the tutorials", 9, GameConstants::table4EggToturial, true, false},
        LockCase{"not bought", 6, "", false, true}));

// Sprite lists that the scene gave fewer entries than the stored level needs.
TEST_F(Table4Kitchen, LevelsPastTheirSpriteListsShowTheLastPictureAndAreLogged) {
  // Capturing has to start before open, because the upgrade pass logs while the kitchen is being
  // opened.
  engine::test::LogCapture log;
  // The lists end at index 2. Bread's 3 is the first level past the end, while 7 and 9 lie well
  // beyond it, and all of them should settle on the entry at index 2.
  open(6, {{GameConstants::upgradeTable4Egg, 7},
           {GameConstants::upgradeTable4EggBread, 3},
           {GameConstants::upgradeTable4CoffeeMachine, 9}});

  auto* egg = t.component<Table4_Egg>("/Kitchen/Shelf/Egg");
  EXPECT_EQ(egg->getComponent<engine::Image>()->sprite(), "egg_bowl_2");
  EXPECT_EQ(egg->itemInPlateImage, "egg_plate_2");
  // Level 7 must not bring in the "raw1" or "raw2" sets; the stage pictures read as the scene gave
  // them.
  EXPECT_EQ(egg->imagesTransforamtion, (std::vector<std::string>{"raw", "cooked", "burnt"}));
  auto* bread = t.component<Table4_BreadAddon>("/Kitchen/Shelf/Bread");
  EXPECT_EQ(bread->getComponent<engine::Image>()->sprite(), "bread_2");
  EXPECT_EQ(bread->itemInPlateImage, "bread_in_plate_2");
  // The cup and the machine follow the same stored coffee level, 9, so both show their last
  // picture.
  auto* cup = t.component<Table4_Coffee>("/Kitchen/CoffeeMachine/Cup");
  EXPECT_EQ(cup->servingImage, "served_2");
  EXPECT_EQ(cup->getComponent<engine::Image>()->sprite(), "cup_2");
  EXPECT_EQ(t.component<engine::Image>("/Kitchen/CoffeeMachine/Cup/Fill")->sprite(), "fill_2");
  EXPECT_EQ(t.component<engine::Image>("/Kitchen/CoffeeMachine")->sprite(), "machine_2");
  EXPECT_TRUE(log.mentions("Index Out Of Range"));

  // An empty list keeps the picture it has and still says so.
  log.clear();
  // The pass has already run, so the list is emptied on the live component and upgradeItems is
  // called directly. "bread_2" below is the picture left from the first pass.
  bread->itemUpgradeRaw.clear();
  bread->upgradeItems();
  EXPECT_EQ(bread->getComponent<engine::Image>()->sprite(), "bread_2");
  EXPECT_TRUE(log.mentions("itemUpgradeRaw is empty"));
}

}  // namespace
}  // namespace table4_test
