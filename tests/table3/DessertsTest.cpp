// Pies and ice creams on their holders: toppings by slot as a table, one topping per ice cream,
// the pie holder's level gate, and a dessert served and paid once.

#include <gtest/gtest.h>

#include "tests/table3/Table3Fixture.h"

namespace table3_test {
namespace {

// Returns the first dessert of type D below the holder, or null when there is none. Inactive
// objects are searched too, so one that is merely hidden still counts.
template <class D>
D* dessertOn(engine::testing::TestWorld& t, const std::string& holder) {
  auto found = t.find(holder)->getComponentsInChildren<D>(/*includeInactive=*/true);
  return found.empty() ? nullptr : found.front();
}

// Shared by the pie and ice cream tests, which differ in how many toppings one dessert accepts.
struct Toppings {
  const char* name;
  std::vector<const char*> taps;      // shelf toppings, in tap order
  std::string firstDish, secondDish;  // the dishes on holders A and B afterwards
  int leftOver;                       // copies no dessert took (destroyed)
};

class PieToppings : public Table3Kitchen, public ::testing::WithParamInterface<Toppings> {};

TEST_P(PieToppings, EachPieSlotTakesOneToppingAndAToppingWithNoRoomIsDropped) {
  // The oven's first upgrade bakes two pies and opens the second holder.
  open(60, {{GameConstants::upgradeTable3PieMaker, 1}});
  t.tap("/Kitchen/PieOven");
  // The oven's own timer plus a margin of 0.6 s, so the pies have reached their holders before
  // they are looked up.
  t.advanceGame(economy->TIMER_OF_TABLE_3_PIE_MAKER() + 0.6);
  auto* pieA = dessertOn<Table3_Pie>(t, "/Kitchen/PieHolderA");
  auto* pieB = dessertOn<Table3_Pie>(t, "/Kitchen/PieHolderB");
  ASSERT_NE(pieA, nullptr);
  ASSERT_NE(pieB, nullptr);
  EXPECT_EQ(pieA->idOfProduct, "T3_D1");
  EXPECT_EQ(pieA->priceOfServingItem, economy->PRICE_OF_TABLE_3_PIE());

  // Counted before the first tap. A tap works on a copy of the shelf item, so the count must be
  // the same again once the copies have been laid or dropped.
  const std::size_t shelf = t.find("/Kitchen/Shelf")->childCount();
  for (const char* topping : GetParam().taps) t.tap(std::string("/Kitchen/Shelf/") + topping);
  t.advanceFrames(2);
  EXPECT_EQ(pieA->idOfProduct, GetParam().firstDish);
  EXPECT_EQ(pieB->idOfProduct, GetParam().secondDish);
  EXPECT_EQ(t.find("/Kitchen/Shelf")->childCount(), shelf) << "every copy left the shelf";
  const auto laid = pieA->gameObject().childCount() + pieB->gameObject().childCount();
  // A bare dessert has no children, so the children on both are the toppings that were laid. For
  // three taps of Cream each pie takes one: 3 - 2 = 1 left over.
  EXPECT_EQ(static_cast<int>(GetParam().taps.size()) - static_cast<int>(laid), GetParam().leftOver);
}

// A topping goes to the first pie whose slot for it is free. Strawberry, cream and mango therefore
// all land on A (T3_D8) and B stays plain (T3_D1), while a second mango finds A's slot taken and
// moves on to B (T3_D3 on both).
INSTANTIATE_TEST_SUITE_P(
    Cases, PieToppings,
    ::testing::Values(
        Toppings{"AllThreeInAnyOrder", {"PieStrawberry", "Cream", "PieMango"}, "T3_D8", "T3_D1", 0},
        Toppings{"ASecondMangoGoesToTheNextPie", {"PieMango", "PieMango"}, "T3_D3", "T3_D3", 0},
        Toppings{"CreamOnBothThenNone", {"Cream", "Cream", "Cream"}, "T3_D2", "T3_D2", 1},
        Toppings{"CreamAndStrawberry", {"Cream", "PieStrawberry"}, "T3_D6", "T3_D1", 0}),
    [](const auto& info) { return std::string(info.param.name); });

class IceCreamToppings : public Table3Kitchen, public ::testing::WithParamInterface<Toppings> {};

// Unlike a pie, an ice cream is full after any one topping, so a different second topping goes to
// the next holder rather than onto the same dessert.
TEST_P(IceCreamToppings, AnIceCreamTakesExactlyOneTopping) {
  open(60, {{GameConstants::upgradeTable3IceCreamMaker, 1}});
  t.tap("/Kitchen/IceOven");
  t.advanceGame(economy->TIMER_OF_TABLE_3_ICE_CREAM_MAKER() + 0.6);
  auto* first = dessertOn<Table3_Ice_Cream>(t, "/Kitchen/IceHolderA");
  // The second ice cream is there because of the upgrade passed to open(); the cases need both
  // holders filled.
  auto* second = dessertOn<Table3_Ice_Cream>(t, "/Kitchen/IceHolderB");
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  for (const char* topping : GetParam().taps) t.tap(std::string("/Kitchen/Shelf/") + topping);
  t.advanceFrames(2);
  EXPECT_EQ(first->idOfProduct, GetParam().firstDish);
  EXPECT_EQ(second->idOfProduct, GetParam().secondDish);
  const auto laid = first->gameObject().childCount() + second->gameObject().childCount();
  EXPECT_EQ(static_cast<int>(GetParam().taps.size()) - static_cast<int>(laid), GetParam().leftOver);
}

// In "OneEach" Pista lands on A (T3_C2), and Mango has to go to B (T3_C3). With three taps the
// last finds both taken, leaving 3 - 2 = 1. With no taps the sum is 0 - 0 and both stay T3_C1.
INSTANTIATE_TEST_SUITE_P(
    Cases, IceCreamToppings,
    ::testing::Values(Toppings{"None", {}, "T3_C1", "T3_C1", 0},
                      Toppings{"OneEach", {"Pista", "Mango"}, "T3_C2", "T3_C3", 0},
                      Toppings{"AThirdIsDropped", {"Mango", "Mango", "Pista"}, "T3_C3", "T3_C3", 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Table3Kitchen, ThePieHolderStaysShutUntilLevel53IsPassed) {
  open(54, {{GameConstants::levelNumber, 53}});
  // The oven is tapped and given its full baking time as in the other tests, so an empty holder
  // means the pie was turned away, not that it was still baking.
  t.tap("/Kitchen/PieOven");
  t.advanceGame(economy->TIMER_OF_TABLE_3_PIE_MAKER() + 0.6);
  EXPECT_EQ(dessertOn<Table3_Pie>(t, "/Kitchen/PieHolderA"), nullptr);
  EXPECT_EQ(countOf<Table3_Pie>(), 1u) << "the pie found no holder and was thrown away";
}

TEST_F(Table3Kitchen, ADessertIsServedAndPaidOnceAndTakesNoToppingOnItsWay) {
  open(60);
  Customer& first = customerOrdering({"T3_D1"});
  // Both customers want T3_D1, so a pie delivered twice would show up as a payment here. The
  // second also wants T3_D2, the pie with cream, which is what a topping added in flight would
  // turn it into.
  Customer& second = customerOrdering({"T3_D1", "T3_D2"});
  t.tap("/Kitchen/PieOven");
  t.advanceGame(economy->TIMER_OF_TABLE_3_PIE_MAKER() + 0.6);
  auto* pie = dessertOn<Table3_Pie>(t, "/Kitchen/PieHolderA");
  ASSERT_NE(pie, nullptr);

  tapObject(&pie->gameObject());
  // The flag is set by the tap itself, before the pie arrives; the next two taps rely on that to
  // be ignored.
  EXPECT_TRUE(pie->isSentToCustomer);
  tapObject(&pie->gameObject());  // a double tap while it flies
  t.tap("/Kitchen/Shelf/Cream");  // no topping lands on a pie on its way
  EXPECT_EQ(pie->gameObject().childCount(), 0u);
  // Payment is made on arrival, so the rewards are read only after the flight has had time to
  // finish.
  t.advanceGame(1.5);
  EXPECT_EQ(first.rewardOfItems, economy->PRICE_OF_TABLE_3_PIE());
  EXPECT_EQ(second.rewardOfItems, 0);
  EXPECT_EQ(second.orderID[0], "T3_D1") << "the second customer's pie is still to come";
  // The holder must be free again, or no further pie could be placed on it.
  EXPECT_TRUE(t.component<Table3_PieHolder>("/Kitchen/PieHolderA")->isFree);
}

}  // namespace
}  // namespace table3_test
