// The soup line: the gate past level 52, the mixture's phase, the add-on's phase with its burning,
// the bowl's dish, the no-burn levels, the level-53 hint and throwing a burnt soup away.

#include <gtest/gtest.h>

#include "engine/core/ComponentRegistry.h"
#include "stations/table3/Table3_Corn.h"
#include "stations/table3/Table3_Soup.h"
#include "tests/table3/Table3Fixture.h"

using table3_test::RecordingTutorial;
using table3_test::TestTable3;
PANQUETTE_REGISTER_COMPONENT(TestTable3);
PANQUETTE_REGISTER_COMPONENT(RecordingTutorial);

namespace table3_test {
namespace {

constexpr double kLanding = 0.2;  // the two landing squashes before the timers run

struct Gate {
  int level;
  int completed;
  bool open;
};

class SoupGate : public Table3Kitchen, public ::testing::WithParamInterface<Gate> {};

TEST_P(SoupGate, StovesAndBowlsOpenOnlyOnceLevel52IsCompleted) {
  const Gate gate = GetParam();
  open(gate.level, {{GameConstants::levelNumber, gate.completed}});
  EXPECT_EQ(!soupA->isLocked, gate.open);
  EXPECT_EQ(!bowl->isLocked, gate.open);
  EXPECT_EQ(t.find("/Kitchen/SoupStand")->activeSelf(), gate.open);
  // The second stove waits for its upgrade whatever the level.
  EXPECT_TRUE(soupB->isLocked);
}

INSTANTIATE_TEST_SUITE_P(Levels, SoupGate,
                         ::testing::Values(Gate{52, 51, false}, Gate{53, 52, true}, Gate{52, 60, true}));

TEST_F(Table3Kitchen, TheMixtureCooksWithoutBurningAndLeavesTheStoveFreeForItsAddOn) {
  open(54);
  t.tap("/Kitchen/Shelf/Corn");  // no mixture yet: the corn copy goes nowhere
  EXPECT_EQ(countOf<Table3_Corn>(), 1u);

  t.tap("/Kitchen/Shelf/Soup");
  ASSERT_TRUE(soupA->itemOnStove);
  engine::Ref<engine::GameObject> mixture(soupA->itemOnStove.get());
  EXPECT_TRUE(soupA->isMixtureAdded);
  EXPECT_TRUE(soupA->isFree) << "the stove waits for an add-on";
  t.tap("/Kitchen/Shelf/Soup");  // a second mixture has no empty stove
  EXPECT_EQ(countOf<Table3_Soup>(), 2u);

  t.tap("/Kitchen/Shelf/Corn");  // still cooking: refused
  EXPECT_EQ(countOf<Table3_Corn>(), 1u);
  t.advanceGame(kLanding + 4.1);
  EXPECT_TRUE(soupA->isMixtureCooked);
  t.advanceGame(60);
  auto* soup = mixture->getComponent<Table3_Soup>();
  EXPECT_FALSE(soup->isCooked) << "a tap on the mixture alone does nothing";
  EXPECT_FALSE(soup->isBurnt);

  tapObject(mixture.get());
  EXPECT_FALSE(bowl->isMainItemPlaced);

  t.tap("/Kitchen/Shelf/Corn");
  EXPECT_FALSE(soupA->isFree);
  ASSERT_EQ(mixture->childCount(), 2u);
  EXPECT_FALSE(mixture->child(1)->activeSelf()) << "the add-on is a hidden child of the mixture";
  EXPECT_EQ(t.component<engine::Image>(mixture->path())->sprite(), "corn_raw");
  t.advanceGame(kLanding + 4.1);
  ASSERT_TRUE(soup->isCooked);

  tapObject(mixture.get());
  EXPECT_TRUE(bowl->isMainItemPlaced);
  EXPECT_TRUE(soupA->isFree);
  EXPECT_FALSE(soupA->isMixtureAdded);
  EXPECT_EQ(bowl->orderNames, (std::vector<std::string>{"TABLE3_SOUP_PLATE", "TABLE3_CORN"}));
  EXPECT_EQ(bowl->idOfProduct, "T3_B2");
  EXPECT_EQ(bowl->priceOfServingItem, economy->PRICE_OF_TABLE_3_SOUP() + economy->PRICE_OF_TABLE_3_CORN());
}

struct Burning {
  int level;
  bool burns;
};

class SoupBurning : public Table3Kitchen, public ::testing::WithParamInterface<Burning> {};

TEST_P(SoupBurning, ASoupWithItsAddOnBurnsOutsideTheNoBurnLevels) {
  open(GetParam().level);
  t.tap("/Kitchen/Shelf/Soup");
  t.advanceGame(kLanding + 4.1);
  t.tap("/Kitchen/Shelf/Tomato");
  auto* soup = soupA->itemOnStove->getComponent<Table3_Soup>();
  t.advanceGame(kLanding + 4.1 + economy->TIMER_OF_BURNING_TABLE_3_SOUP_STOVE() + 0.2);
  EXPECT_EQ(soup->isBurnt, GetParam().burns);
  EXPECT_EQ(soup->isCooked, !GetParam().burns);
}

INSTANTIATE_TEST_SUITE_P(Levels, SoupBurning,
                         ::testing::Values(Burning{53, false}, Burning{75, false}, Burning{54, true}));

TEST_F(Table3Kitchen, ABurntSoupGoesToTheBinOnceWithItsAddOnAndFreesTheStove) {
  open(54);
  t.tap("/Kitchen/Shelf/Soup");
  t.advanceGame(kLanding + 4.1);
  t.tap("/Kitchen/Shelf/Corn");
  engine::Ref<engine::GameObject> mixture(soupA->itemOnStove.get());
  t.advanceGame(kLanding + 4.1 + economy->TIMER_OF_BURNING_TABLE_3_SOUP_STOVE() + 0.2);
  ASSERT_TRUE(mixture->getComponent<Table3_Soup>()->isBurnt);
  EXPECT_EQ(table->sideTargets, (std::vector<int>{economy->burnStatusNumber}));

  tapObject(mixture.get());
  tapObject(mixture.get());  // a second tap while it flies to the bin
  EXPECT_TRUE(soupA->isFree);
  EXPECT_FALSE(soupA->isMixtureAdded);
  EXPECT_FALSE(soupA->isMixtureCooked);
  EXPECT_EQ(table->sideTargets, (std::vector<int>{economy->burnStatusNumber, economy->binStatusNumber}));
  t.advanceGame(3);
  EXPECT_FALSE(mixture);
  EXPECT_EQ(countOf<Table3_Corn>(), 1u) << "only the shelf corn is left";

  t.tap("/Kitchen/Shelf/Soup");  // the stove takes a new mixture
  EXPECT_TRUE(soupA->isMixtureAdded);
}

TEST_F(Table3Kitchen, Level53SendsTheChickenSoupHintAfterEachPhaseOnceTheChickenStepWasShown) {
  // The step machine rewrites the chain's keys as it goes; each phase is looked at on its own.
  auto phaseEnds = [this](const char* shelf, bool chickenStepShown) {
    tutorial->ids.clear();
    t.prefs().setInt(GameConstants::table3ChickenClickToturial, chickenStepShown ? 1 : 0);
    t.tap(std::string("/Kitchen/Shelf/") + shelf);
    t.advanceGame(kLanding + 4.1);
    return tutorial->ids;
  };
  const std::vector<std::string> none, hint{"T3_B1"};
  open(53);
  EXPECT_EQ(phaseEnds("Soup", false), none);
  EXPECT_EQ(phaseEnds("Corn", false), none);
  soupA->doFreeStoves();
  EXPECT_EQ(phaseEnds("Soup", true), hint);
  EXPECT_EQ(phaseEnds("Corn", true), hint);
}

}  // namespace
}  // namespace table3_test
