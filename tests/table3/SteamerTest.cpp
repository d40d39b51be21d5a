// The chicken steamer and its holder: batches and places by the steamer's level, a full holder, and
// a chicken that takes taps only once it has reached its place.

#include <gtest/gtest.h>

#include "stations/table3/Table3_Chicken.h"
#include "stations/table3/Table3_Soup.h"
#include "tests/table3/Table3Fixture.h"

namespace table3_test {
namespace {

// Searches the holder's own subtree, so the template chicken, which sits under the steamer, is not
// among the results.
std::vector<Table3_Chicken*> chickensOn(Table3_ChickenHolder& holder) {
  return holder.gameObject().getComponentsInChildren<Table3_Chicken>(/*includeInactive=*/true);
}

struct Batch {
  int steamerLevel;
  std::size_t chickens;
};

class SteamerBatch : public Table3Kitchen, public ::testing::WithParamInterface<Batch> {};

TEST_P(SteamerBatch, ACycleFillsOnePlacePerChickenOfItsLevelAndAFullHolderRefusesTheNext) {
  open(60, {{GameConstants::upgradeTable3ChickenSteamer, GetParam().steamerLevel}});
  // havingChicken has one slot per place whether or not it is taken, so its size gives the
  // capacity before anything is steamed.
  EXPECT_EQ(chickens->havingChicken.size(), GetParam().chickens);

  t.tap("/Kitchen/Steamer");
  EXPECT_TRUE(steamer->isWorking);
  EXPECT_FALSE(t.find("/Kitchen/Steamer/Chicken")->activeSelf()) << "the template hides while it steams";
  EXPECT_EQ(t.component<engine::Image>("/Kitchen/Steamer")->sprite(),
            "closed_" + std::to_string(GetParam().steamerLevel));
  // The extra 0.5 s covers the end of the cycle and the holder's 0.2 s reachingTime, so the
  // chickens are on their places when they are counted.
  t.advanceGame(economy->TIMER_OF_TABLE_3_CHICKEN_STEAMER() + 0.5);
  EXPECT_FALSE(steamer->isWorking);
  EXPECT_TRUE(t.find("/Kitchen/Steamer/Chicken")->activeSelf());
  EXPECT_EQ(chickensOn(*chickens).size(), GetParam().chickens);
  EXPECT_FALSE(chickens->isAnyPositionFree());

  t.tap("/Kitchen/Steamer");  // the holder is full: the whole new batch is thrown away
  t.advanceGame(economy->TIMER_OF_TABLE_3_CHICKEN_STEAMER() + 0.5);
  // The extra one is the template. At level 2 that is 3 + 1 = 4 chickens; a second batch that was
  // kept would make it 7.
  EXPECT_EQ(countOf<Table3_Chicken>(), GetParam().chickens + 1);
}

INSTANTIATE_TEST_SUITE_P(Levels, SteamerBatch, ::testing::Values(Batch{0, 1}, Batch{1, 2}, Batch{2, 3}));

TEST_F(Table3Kitchen, AChickenInFlightOrTheTemplateTakesNoTapAndAnArrivedOneGoesIntoTheSoup) {
  open(60);
  t.tap("/Kitchen/Shelf/Soup");
  t.advanceGame(4.5);
  ASSERT_TRUE(soupA->canAdOnAdded());

  t.tap("/Kitchen/Steamer/Chicken");  // the template on the steamer
  EXPECT_TRUE(soupA->canAdOnAdded());

  steamer->instantMaking = true;
  t.tap("/Kitchen/Steamer");
  t.advanceFrames(2);  // the cycle ends at once; the chicken is still on its way
  auto flying = t.world().sceneRoot().getComponentsInChildren<Table3_Chicken>(true);
  Table3_Chicken* chicken = nullptr;
  for (Table3_Chicken* c : flying) {
    // The search also finds the template, whose holder reference is unset. At the default steamer
    // level a batch is one chicken, so one candidate is left.
    if (c->table3_ChickenHolder) chicken = c;
  }
  ASSERT_NE(chicken, nullptr);
  EXPECT_FALSE(chicken->hasArrived);
  tapObject(&chicken->gameObject());
  EXPECT_TRUE(soupA->canAdOnAdded()) << "a chicken in flight does not go into a soup";

  // Longer than the 0.2 s reachingTime in the scene data, so the flight is over.
  t.advanceGame(0.3);
  ASSERT_TRUE(chicken->hasArrived);
  EXPECT_EQ(chicken->gameObject().parent(), &chickens->gameObject());
  tapObject(&chicken->gameObject());
  // The soup turning busy shows that the tap was taken: the chicken left its place and the soup is
  // cooking again.
  EXPECT_FALSE(soupA->isFree);
  EXPECT_TRUE(chickens->isAnyPositionFree()) << "its place is free again";
  t.advanceGame(4.5);
  tapObject(soupA->itemOnStove.get());
  EXPECT_EQ(bowl->idOfProduct, "T3_B1");
}

TEST_F(Table3Kitchen, AChickenTappedWithNoSoupReadyStaysOnItsPlace) {
  open(60);
  steamer->instantMaking = true;
  t.tap("/Kitchen/Steamer");
  t.advanceGame(0.5);
  auto waiting = chickensOn(*chickens);
  // One chicken fills the single place of level 0, which is why the holder must still report no
  // free place after the tap.
  ASSERT_EQ(waiting.size(), 1u);
  tapObject(&waiting.front()->gameObject());
  EXPECT_EQ(chickensOn(*chickens).size(), 1u);
  EXPECT_FALSE(chickens->isAnyPositionFree());
}

}  // namespace
}  // namespace table3_test
