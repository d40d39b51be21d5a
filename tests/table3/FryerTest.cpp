// The empanada fryer: opened by the fryer upgrade like every stove, the empanada's road to its
// plate with sauces, the fire that only a frying copy carries, and instant cooking, which still
// ends in the cooked and burnt states.

#include <gtest/gtest.h>

#include "kitchen/StoveManager.h"
#include "stations/table3/Table3_Empanada.h"
#include "tests/table3/Table3Fixture.h"

namespace table3_test {
namespace {

// One row: the saved upgrade count, the threshold the fryer compares it with, and whether it
// should end up open.
struct Unlock {
  int fryerCount;
  int unlockedNumber;
  bool open;
};

class FryerUnlock : public Table3Kitchen, public ::testing::WithParamInterface<Unlock> {};

TEST_P(FryerUnlock, TheFryerOpensAtItsUpgradeCount) {
  // Saved before the kitchen opens, so the count is in place when the upgrades are read.
  t.prefs().setInt(GameConstants::unlockTable3EmpanadaFryer, GetParam().fryerCount);
  open(70);
  // The scene's threshold is read before the pass; set it and run the pass again.
  fryer->unlockedNumber = GetParam().unlockedNumber;
  // Opening the kitchen has already run the pass and may have unlocked the fryer. Both flags are
  // put back to shut, so an open fryer afterwards is the work of the second pass alone.
  fryer->isLocked = true;
  fryer->isFree = false;
  fryer->upgradeItems();
  EXPECT_EQ(!fryer->isLocked, GetParam().open);
  EXPECT_EQ(fryer->isFree, GetParam().open);
  // The level follows the saved count even when the fryer stays locked.
  EXPECT_EQ(fryer->fryerLevel, GetParam().fryerCount);
}

// Open means the count has reached the threshold: 0 against 0 opens, 0 against 1 does not, and 1
// or 2 against 1 does.
INSTANTIATE_TEST_SUITE_P(Counts, FryerUnlock,
                         ::testing::Values(Unlock{0, 0, true}, Unlock{0, 1, false}, Unlock{1, 1, true},
                                           Unlock{2, 1, true}));

TEST_F(Table3Kitchen, AnEmpanadaFriesGoesToItsPlateAndTakesRedSauceOnly) {
  open(70);
  t.tap("/Kitchen/Shelf/Empanada");
  ASSERT_TRUE(fryer->itemOnStove);
  // Held separately from the stove's own reference, because the empanada leaves the stove halfway
  // through the test and is checked again on the plate.
  engine::Ref<engine::GameObject> empanada(fryer->itemOnStove.get());
  EXPECT_EQ(empanada->parent(), t.find("/Kitchen/Fryer/Oil")) << "it fries inside the oil";
  // 0.2 s for landing, then the cooking time, then 0.1 s of margin. The margin is kept short so
  // that the empanada is cooked but not yet burnt when tapped.
  t.advanceGame(0.2 + economy->TIMER_OF_COOKING_TABLE_3_EMPANADA_FRYER() + 0.1);
  ASSERT_TRUE(empanada->getComponent<Table3_Empanada>()->isCooked);
  tapObject(empanada.get());
  t.tap("/Kitchen/Shelf/Red");
  EXPECT_TRUE(fryer->isFree);
  EXPECT_EQ(empanadaPlate->idOfProduct, "T3_A3");
  EXPECT_EQ(empanadaPlate->priceOfServingItem,
            economy->PRICE_OF_TABLE_3_EMPANADA() + economy->PRICE_OF_TABLE_3_RED_SAUCE());
  // The empanada is drawn over its sauce.
  auto* items = t.find("/Kitchen/EmpanadaStand/Plate/Items");
  // Later children are drawn on top, so the empanada must be the last one although the sauce was
  // added after it.
  EXPECT_EQ(items->child(items->childCount() - 1), empanada.get());
}

TEST_F(Table3Kitchen, OnlyTheFryingEmpanadasCopyBurnsWithFireNotTheSoupsAddOn) {
  open(70);
  t.tap("/Kitchen/Shelf/Empanada");
  ASSERT_TRUE(fryer->itemOnStove);
  engine::GameObject* empanada = fryer->itemOnStove.get();
  EXPECT_EQ(empanada->getComponent<engine::Image>()->effect(), "fire");
  // The effect has to be on the child image as well as on the empanada's own.
  EXPECT_EQ(empanada->child(0)->getComponent<engine::Image>()->effect(), "fire");

  t.tap("/Kitchen/Shelf/Soup");
  ASSERT_TRUE(soupA->itemOnStove);
  engine::Ref<engine::GameObject> mixture(soupA->itemOnStove.get());
  // The soup must be cooked first, because an add-on tapped while the mixture is still cooking is
  // refused.
  t.advanceGame(0.2 + economy->TIMER_OF_COOKING_TABLE_3_SOUP_STOVE() + 0.1);
  ASSERT_TRUE(soupA->isMixtureCooked);
  t.tap("/Kitchen/Shelf/Corn");
  ASSERT_EQ(mixture->childCount(), 2u);
  // The corn is the mixture's second child, after the one it already had.
  engine::GameObject* corn = mixture->child(1);
  EXPECT_EQ(corn->getComponent<engine::Image>()->effect(), "");
  EXPECT_EQ(corn->child(0)->getComponent<engine::Image>()->effect(), "");
}

TEST_F(Table3Kitchen, InstantCookingStillCooksThenBurnsThroughTheUsualSteps) {
  open(70);
  // Switched on before the empanada is tapped, so it applies from the start of its cooking.
  t.component<StoveManager>("/Kitchen/StoveManager")->activeInstantCooking();
  t.tap("/Kitchen/Shelf/Empanada");
  engine::Ref<engine::GameObject> empanada(fryer->itemOnStove.get());
  auto* item = empanada->getComponent<Table3_Empanada>();
  // Only the 0.2 s landing and a small margin, with no cooking time added as in the normal test.
  t.advanceGame(0.3);
  EXPECT_TRUE(item->isCooked);
  EXPECT_TRUE(fryer->hasDoneCook);
  t.advanceGame(0.5);
  EXPECT_TRUE(t.find("/Kitchen/Fryer/Timer")->activeSelf()) << "the burn timer runs";
  EXPECT_EQ(t.component<engine::Image>("/Kitchen/Fryer/Timer")->sprite(), "bg_burn");
  // Burning is given its full usual time; only the cooking wait was cut short.
  t.advanceGame(economy->TIMER_OF_BURNING_TABLE_3_EMPANADA_FRYER() + 0.2);
  EXPECT_TRUE(item->isBurnt);
  // Burnt replaces cooked: the two flags are not set together.
  EXPECT_FALSE(item->isCooked);
}

}  // namespace
}  // namespace table3_test
