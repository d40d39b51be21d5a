// The coffee machine's cycle, the cup's hand-off to the holders, its serve and its hint.

#include <gtest/gtest.h>

#include "tests/table4/Table4Fixture.h"

namespace table4_test {
namespace {

// Looks below this holder alone, so the template in the machine and cups on another holder are
// left out.
std::vector<Table4_Coffee*> cupsOn(Tabl4_CoffeeHolder& holder) {
  return holder.gameObject().getComponentsInChildren<Table4_Coffee>(/*includeInactive=*/true);
}

// Counts the machine's template too, so an idle kitchen without poured cups gives 1.
std::size_t cupsInTheKitchen(engine::testing::TestWorld& t) {
  return t.world().sceneRoot().getComponentsInChildren<Table4_Coffee>(/*includeInactive=*/true).size();
}

TEST_F(Table4Kitchen, TheMachinePoursACupOntoTheFirstHolderAndAServeStartsTheNextOne) {
  open(5);
  Customer& customer = customerOrdering({"T4_B1"});
  // It started on its first frame.
  EXPECT_TRUE(machine->isWorking);
  EXPECT_FALSE(machine->isClickable);
  EXPECT_TRUE(t.find("/Kitchen/CoffeeMachine/Stream")->activeSelf());
  t.advanceGame(0.15);
  const std::string frame = t.component<engine::Image>("/Kitchen/CoffeeMachine/Stream")->sprite();
  // The stream switches between two pictures, and which one is up at 0.15 s depends on the frame
  // steps, so either is accepted.
  EXPECT_TRUE(frame == "pour0_a" || frame == "pour0_b") << frame;

  t.advanceGame(economy->TIMER_OF_TABLE_4_COFFEE_MACHINE() + 0.5);
  EXPECT_FALSE(machine->isWorking);
  EXPECT_TRUE(machine->isClickable);
  EXPECT_FALSE(t.find("/Kitchen/CoffeeMachine/Stream")->activeSelf());
  EXPECT_FALSE(holderA->isFree);
  auto cups = cupsOn(*holderA);
  ASSERT_EQ(cups.size(), 1u);
  Table4_Coffee* cup = cups.front();
  EXPECT_EQ(cup->readyToserveItemHolder.get(), holderA);
  EXPECT_TRUE(cup->isClickable);
  EXPECT_EQ(cup->gameObject().localScale(), (engine::Vec2{1.0f, 1.0f}));
  EXPECT_EQ(cup->getComponent<engine::Image>()->sprite(), "served_0");
  EXPECT_FALSE(cup->gameObject().child(0)->activeSelf());
  EXPECT_TRUE(holderB->isLocked);  // its machine level is not reached

  tapObject(&cup->gameObject());
  t.advanceGame(0.6);
  EXPECT_EQ(customer.rewardOfItems, economy->PRICE_OF_TABLE_4_COFFEE());
  EXPECT_TRUE(holderA->isFree);
  // Nobody tapped the machine: freeing the holder started this cycle, and the next check finds its
  // cup on the same holder.
  EXPECT_TRUE(machine->isWorking);
  t.advanceGame(economy->TIMER_OF_TABLE_4_COFFEE_MACHINE() + 0.5);
  EXPECT_EQ(cupsOn(*holderA).size(), 1u);
}

TEST_F(Table4Kitchen, ACupWithNoFreeHolderIsThrownAwayAndAStartDuringACycleIsIgnored) {
  open(5);
  t.advanceGame(economy->TIMER_OF_TABLE_4_COFFEE_MACHINE() + 0.5);
  ASSERT_EQ(cupsOn(*holderA).size(), 1u);

  machine->startMaker();
  t.advanceGame(1.0);
  machine->startMaker();  // working: ignored, not remembered
  // The first start is now a full cycle plus 1.0 s ago. Had the second start been remembered, the
  // machine would be working again at this moment, so an idle machine shows that it was dropped.
  t.advanceGame(economy->TIMER_OF_TABLE_4_COFFEE_MACHINE());

  EXPECT_FALSE(machine->isWorking);
  EXPECT_EQ(cupsOn(*holderA).size(), 1u);
  EXPECT_EQ(cupsInTheKitchen(t), 2u);  // the template and the cup on its holder
}

TEST_F(Table4Kitchen, TheTemplateCupOnlyPlaysItsClip) {
  open(5);
  Customer& customer = customerOrdering({"T4_B1"});
  auto* animator = t.component<engine::Animator>("/Kitchen/CoffeeMachine/Cup");
  t.tap("/Kitchen/CoffeeMachine/Cup");
  EXPECT_EQ(animator->currentClip(), "Click Item");
  t.advanceGame(0.6);
  // The customer did order this product, so the missing reward comes from the template refusing to
  // be served and not from a missing order.
  EXPECT_EQ(customer.rewardOfItems, 0);
  EXPECT_FALSE(t.component<Table4_Coffee>("/Kitchen/CoffeeMachine/Cup")->isSentToCustomer);
}

// The cup's tap closes the coffee's own hint, never on the restaurant-1 juice key.
struct HintCase {
  // Preference key stored as 1 before the kitchen opens; it is the one thing that differs between
  // the cases.
  const char* playedKey;
  bool closes;
};

class CoffeeHint : public Table4Kitchen, public ::testing::WithParamInterface<HintCase> {};

TEST_P(CoffeeHint, TappingTheCup) {
  // In the second case the coffee key is left unset, so the hint has to stay open although the
  // restaurant-1 key says played.
  open(5, {{GetParam().playedKey, 1}});
  t.advanceGame(economy->TIMER_OF_TABLE_4_COFFEE_MACHINE() + 0.5);
  auto cups = cupsOn(*holderA);
  ASSERT_EQ(cups.size(), 1u);
  tutorial->typeWordOnDialogueOfCharacter(GameConstants::tutorialText_table4[4], 4);
  // Without this check the closing case would also pass if the hint had never appeared.
  ASSERT_TRUE(hintShows());

  tapObject(&cups.front()->gameObject());
  // For closes = true the hint must be gone after the tap, for false it must still show.
  EXPECT_EQ(hintShows(), !GetParam().closes);
}

INSTANTIATE_TEST_SUITE_P(Keys, CoffeeHint,
                         ::testing::Values(HintCase{"istable4CoffeeToturialPlayed", true},
                                           HintCase{"isTable1TutorialPlayed", false}));

}  // namespace
}  // namespace table4_test
