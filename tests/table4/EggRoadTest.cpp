// The egg's road through the restaurant-4 kitchen: shelf copy, egg animation, stove, plate,
// toppings, serve; the burn path; eggs tapped during one egg animation.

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

// Every tutorial flag the stoves read, set, and the tutorial levels completed.
Prefs pastTheTutorials() {
  return {{GameConstants::levelNumber, 6},
          {GameConstants::table4EggToturial, 1},
          {GameConstants::table4BreadToturial, 1},
          {GameConstants::table4ChoclateToturial, 1},
          {GameConstants::table4jAM_BERRY_Toturial, 1},
          {GameConstants::table4CoffeeToturial, 1}};
}

std::size_t shelfObjects(engine::testing::TestWorld& t) { return t.find("/Kitchen/Shelf")->childCount(); }

// The shelf egg and every copy of it, wherever they lie.
std::size_t eggs(engine::testing::TestWorld& t) {
  return t.world().sceneRoot().getComponentsInChildren<Table4_Egg>(/*includeInactive=*/true).size();
}

TEST_F(Table4Kitchen, AnEggGoesOverItsStoveToAPlateTakesBreadAndChocolateAndIsServed) {
  open(3);
  Customer& customer = customerOrdering({"T4_A5"});

  t.tap("/Kitchen/Shelf/Egg");
  // The copy waits, hidden, while the egg animation plays over the stove it has taken.
  auto* animation = t.component<engine::Animator>("/Kitchen/EggAnimationA");
  EXPECT_TRUE(animation->gameObject().activeSelf());
  EXPECT_TRUE(animation->getBool("playAnimation"));
  EXPECT_FALSE(stoveA->isFree);
  EXPECT_FALSE(stoveA->itemOnStove);
  ASSERT_EQ(shelfObjects(t), 7u);
  engine::Ref<engine::GameObject> egg(t.find("/Kitchen/Shelf")->child(6));
  EXPECT_FALSE(egg->activeSelf());

  t.advanceGame(1.05);
  ASSERT_EQ(stoveA->itemOnStove.get(), egg.get());
  EXPECT_TRUE(egg->activeSelf());
  EXPECT_EQ(egg->parent(), &stoveA->gameObject());
  EXPECT_FALSE(animation->gameObject().activeSelf());
  EXPECT_EQ(t.component<engine::Image>("/Kitchen/StoveA/Lamp")->sprite(), "lamp_on");
  t.advanceGame(0.6);
  EXPECT_FLOAT_EQ(t.find("/Kitchen/StoveA/Knob")->localRotation(), 90.0f);

  tapObject(egg.get());  // still cooking: nothing but the clip
  EXPECT_FALSE(plateA->isMainItemPlaced);

  t.advanceGame(4.8);  // 0.2 s of scale tweens and the 5 s cooking time since it landed
  auto* cooking = egg->getComponent<Table4_Egg>();
  ASSERT_TRUE(cooking->isCooked);
  EXPECT_FALSE(t.find("/Kitchen/StoveA/Timer")->activeSelf());
  EXPECT_EQ(t.component<engine::Image>("/Kitchen/StoveA/Lamp")->sprite(), "lamp_off");
  t.advanceGame(0.6);
  EXPECT_FLOAT_EQ(t.find("/Kitchen/StoveA/Knob")->localRotation(), 0.0f);

  tapObject(egg.get());
  t.tap("/Kitchen/Shelf/Chocolate");  // no bread yet: refused
  t.tap("/Kitchen/Shelf/Bread");
  t.tap("/Kitchen/Shelf/Chocolate");

  EXPECT_TRUE(stoveA->isFree);
  EXPECT_EQ(plateA->orderNames, (std::vector<std::string>{"TABLE4_EGG_PLATE", "TABLE4_EGG",
                                                          "TABLE4_EGGBREADADDON", "TABLE4_CHOCO"}));
  EXPECT_EQ(plateA->idOfProduct, "T4_A5");
  EXPECT_EQ(plateA->priceOfServingItem, economy->PRICE_OF_TABLE_4_EGG() +
                                            economy->PRICE_OF_TABLE_4_EGG_BREADADDON() +
                                            economy->PRICE_OF_TABLE_4_CHOCLATE());
  // Bread at the bottom, chocolate under the egg, all laid at 1.5; the egg shows its plate picture.
  engine::GameObject* items = plateA->parentOfItems.get();
  ASSERT_EQ(items->childCount(), 4u);
  EXPECT_NE(items->child(0)->getComponent<Table4_BreadAddon>(), nullptr);
  EXPECT_NE(items->child(1)->getComponent<Table4_Choclate>(), nullptr);
  EXPECT_EQ(items->child(2)->name(), "Base");
  EXPECT_EQ(items->child(3), egg.get());
  EXPECT_EQ(items->child(0)->localScale(), (engine::Vec2{1.5f, 1.5f}));
  EXPECT_EQ(egg->child(0)->localScale(), (engine::Vec2{1.5f, 1.5f}));
  EXPECT_EQ(egg->child(0)->getComponent<engine::Image>()->sprite(), "egg_plate_0");
  EXPECT_EQ(tutorial->ids, (std::vector<std::string>{"T4_A5", "T4_A5", "T4_A5", "T4_A5"}));

  t.tap("/Kitchen/StandA/Plate");
  t.advanceGame(1.0);
  EXPECT_EQ(customer.rewardOfItems, 11);
  EXPECT_FALSE(plateA->isMainItemPlaced);
  EXPECT_EQ(shelfObjects(t), 6u);
}

TEST_F(Table4Kitchen, EggsTappedDuringOneEggAnimationEachTakeAStoveOfTheirOwn) {
  Prefs prefs = pastTheTutorials();
  prefs.emplace_back(GameConstants::unlockTable4EggStoves, 1);
  open(7, prefs);

  t.tap("/Kitchen/Shelf/Egg");
  t.tap("/Kitchen/Shelf/Egg");
  t.tap("/Kitchen/Shelf/Egg");  // both stoves are taken: destroyed
  t.advanceFrames(1);
  EXPECT_EQ(eggs(t), 3u);

  t.advanceGame(1.05);
  ASSERT_TRUE(stoveA->itemOnStove);
  ASSERT_TRUE(stoveB->itemOnStove);
  EXPECT_NE(stoveA->itemOnStove.get(), stoveB->itemOnStove.get());
  EXPECT_EQ(stoveA->itemOnStove->getComponent<CookingItem>()->occupiesStove.get(), stoveA);
  EXPECT_EQ(stoveB->itemOnStove->getComponent<CookingItem>()->occupiesStove.get(), stoveB);
}

// On the chocolate level only the first stove takes eggs until the chocolate step was shown; a
// missing flag holds nothing back after the tutorial levels.
struct GateCase {
  int level;
  bool chocolateStepPlayed;
  bool secondEggCooks;
};

class SecondEggGate : public Table4Kitchen, public ::testing::WithParamInterface<GateCase> {};

TEST_P(SecondEggGate, SecondEggDuringTheAnimation) {
  const GateCase c = GetParam();
  Prefs prefs = pastTheTutorials();
  prefs.emplace_back(GameConstants::unlockTable4EggStoves, 1);
  prefs.emplace_back(GameConstants::table4ChoclateToturial, c.chocolateStepPlayed ? 1 : 0);
  open(c.level, prefs);

  t.tap("/Kitchen/Shelf/Egg");
  t.tap("/Kitchen/Shelf/Egg");
  t.advanceGame(1.05);

  EXPECT_TRUE(stoveA->itemOnStove);
  EXPECT_EQ(static_cast<bool>(stoveB->itemOnStove), c.secondEggCooks);
  EXPECT_EQ(eggs(t), c.secondEggCooks ? 3u : 2u);
}

INSTANTIATE_TEST_SUITE_P(Levels, SecondEggGate,
                         ::testing::Values(GateCase{3, false, false}, GateCase{3, true, true},
                                           GateCase{6, false, true}));

TEST_F(Table4Kitchen, WithInstantCookingTheEggIsCookedAsItLandsAndStillBurnsAfterTheBurningTime) {
  open(6);
  table->activePowerUp(2);
  t.tap("/Kitchen/Shelf/Egg");
  t.advanceGame(1.3);  // the egg animation and the 0.2 s of scale tweens
  engine::Ref<engine::GameObject> egg = stoveA->itemOnStove;
  ASSERT_TRUE(egg);
  auto* cooking = egg->getComponent<CookingItem>();
  EXPECT_TRUE(cooking->isCooked);
  t.advanceGame(economy->TIMER_OF_BURNING_TABLE_4_EGG_STOVE() - 0.3);
  EXPECT_FALSE(cooking->isBurnt);
  t.advanceGame(0.5);
  EXPECT_TRUE(cooking->isBurnt);
}

TEST_F(Table4Kitchen, ATapOnTheLaidEggReachesThePlate) {
  open(6);
  Customer& customer = customerOrdering({"T4_A1"});
  plateAnEgg();
  ASSERT_TRUE(plateA->isMainItemPlaced);
  engine::GameObject* picture = plateA->parentOfItems->child(1)->child(0);
  t.input().tapAt(picture->position());
  t.advanceFrames(1);
  EXPECT_TRUE(plateA->isSentToCustomer);
  t.advanceGame(1.0);
  EXPECT_EQ(customer.rewardOfItems, economy->PRICE_OF_TABLE_4_EGG());
}

TEST_F(Table4Kitchen, EggsNeverBurnOnTheTutorialLevels) {
  open(4);
  tapEggAndWaitForTheStove();
  t.advanceGame(30.0);
  EXPECT_TRUE(stoveA->itemOnStove->getComponent<CookingItem>()->isCooked);
  EXPECT_TRUE(table->sideTargets.empty());
}

TEST_F(Table4Kitchen, ABurntEggReportsTheBurnAndATapThrowsItAwayAndFreesTheStove) {
  open(5);
  tapEggAndWaitForTheStove();
  engine::Ref<engine::GameObject> egg = stoveA->itemOnStove;
  t.advanceGame(5.3);
  auto* cooking = egg->getComponent<CookingItem>();
  ASSERT_TRUE(cooking->isCooked);
  t.advanceGame(6.2);  // burning time and the 0.1 s pulse

  ASSERT_TRUE(cooking->isBurnt);
  EXPECT_FALSE(cooking->isCooked);
  EXPECT_EQ(egg->child(0)->getComponent<engine::Image>()->sprite(), "burnt");
  EXPECT_TRUE(t.find("/Kitchen/StoveA/SmokeBurnt")->activeSelf());
  EXPECT_FALSE(t.find("/Kitchen/StoveA/SmokeCook")->activeSelf());
  EXPECT_EQ(table->sideTargets, (std::vector<int>{economy->burnStatusNumber}));
  EXPECT_FALSE(stoveA->isFree);

  tapObject(egg.get());
  tapObject(egg.get());  // on its way to the bin: ignored
  EXPECT_TRUE(stoveA->isFree);
  EXPECT_EQ(table->sideTargets, (std::vector<int>{economy->burnStatusNumber, economy->binStatusNumber}));
  t.advanceGame(0.4);
  EXPECT_FALSE(egg);
}

}  // namespace
}  // namespace table4_test
