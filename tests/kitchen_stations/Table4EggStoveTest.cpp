// Restaurant 4's stove manager reserves a stove for an egg during its one-second egg animation:
// the reservation must end with the egg, and an egg must never hold two stoves.

#include <gtest/gtest.h>

#include "engine/core/ComponentRegistry.h"
#include "tests/table4/Table4Fixture.h"

using table4_test::RecordingTutorial4;
using table4_test::TestTable4;
PANQUETTE_REGISTER_COMPONENT(TestTable4);
PANQUETTE_REGISTER_COMPONENT(RecordingTutorial4);

namespace table4_test {
namespace {

using Prefs = std::vector<std::pair<std::string, int>>;

// Past every restaurant-4 tutorial; `stoves` egg stoves bought.
Prefs pastTheTutorials(int stoves) {
  return {{GameConstants::levelNumber, 6},
          {GameConstants::table4EggToturial, 1},
          {GameConstants::table4BreadToturial, 1},
          {GameConstants::table4ChoclateToturial, 1},
          {GameConstants::table4jAM_BERRY_Toturial, 1},
          {GameConstants::table4CoffeeToturial, 1},
          {GameConstants::unlockTable4EggStoves, stoves - 1}};
}

// The egg copy the last shelf tap made (it waits, hidden, on the shelf during its animation).
engine::GameObject* lastEggCopy(engine::testing::TestWorld& t) {
  engine::GameObject* shelf = t.find("/Kitchen/Shelf");
  return shelf->child(shelf->childCount() - 1);
}

TEST_F(Table4Kitchen, AnEggDestroyedDuringItsAnimationFreesItsStoveForTheNextEgg) {
  open(7, pastTheTutorials(1));
  t.tap("/Kitchen/Shelf/Egg");
  ASSERT_FALSE(stoveA->isFree);
  lastEggCopy(t)->destroy();

  t.advanceGame(1.05);
  EXPECT_TRUE(stoveA->isFree);
  EXPECT_FALSE(stoveA->itemOnStove);
  EXPECT_FALSE(t.find("/Kitchen/EggAnimationA")->activeSelf());

  tapEggAndWaitForTheStove();
  ASSERT_TRUE(stoveA->itemOnStove);
  EXPECT_FALSE(stoveA->itemOnStove->destroying());
}

TEST_F(Table4Kitchen, AnEggHandedToTheStovesTwiceKeepsItsOneStove) {
  open(7, pastTheTutorials(2));
  auto* manager = t.component<Table4_StoveManager>("/Kitchen/StoveManager");
  t.tap("/Kitchen/Shelf/Egg");
  engine::Ref<engine::GameObject> egg(lastEggCopy(t));

  manager->placeItemOnStove(egg.get());  // again during its animation
  EXPECT_TRUE(stoveB->isFree);
  EXPECT_FALSE(egg->destroying());
  t.advanceGame(1.05);
  ASSERT_EQ(stoveA->itemOnStove.get(), egg.get());
  EXPECT_TRUE(stoveB->isFree);

  manager->placeItemOnStove(egg.get());  // and again once it lies on its stove
  t.advanceGame(1.05);
  EXPECT_EQ(stoveA->itemOnStove.get(), egg.get());
  EXPECT_EQ(egg->parent(), &stoveA->gameObject());
  EXPECT_TRUE(stoveB->isFree);
  EXPECT_FALSE(stoveB->itemOnStove);
  EXPECT_FALSE(egg->destroying());
}

}  // namespace
}  // namespace table4_test
