// One small kitchen built as scene data and played through the test harness: two steak stoves, two
// steak plates, a lettuce add-on, the dustbin and the serve match of the customer queue.

#include <gtest/gtest.h>

#include "engine/core/ComponentRegistry.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/InputSystem.h"
#include "kitchen/Customer.h"
#include "kitchen/CustomerManager.h"
#include "tests/kitchen_stations/StationDoubles.h"

using kitchen_test::ChainSteakStove;
using kitchen_test::LayingSteakPlate;
using kitchen_test::RecordingTable;
using kitchen_test::TappedLettuce;
using kitchen_test::TappedSteak;
// Loads one kitchen from JSON and plays it with taps and simulated time, so that the managers,
// stoves, plates, bin and customer queue act on each other instead of being called one by one. The
// classes registered here are the ones the scene names in its "type" entries. A shelf tap sends a
// copy to a stove, a tap on the cooked copy moves it to a plate, and a tap on the plate either
// serves a waiting customer or counts towards the bin. RecordingTable logs the calls that pass
// through it as text, which the tests count.
PANQUETTE_REGISTER_COMPONENT(RecordingTable);
PANQUETTE_REGISTER_COMPONENT(ChainSteakStove);
PANQUETTE_REGISTER_COMPONENT(LayingSteakPlate);
PANQUETTE_REGISTER_COMPONENT(TappedSteak);
PANQUETTE_REGISTER_COMPONENT(TappedLettuce);

namespace kitchen_test {
namespace {

// The templates hold what both stoves and both plates share; the objects add a name, a position
// and, for a plate, its own home. Paths with a leading slash start at the scene root, while short
// ones such as "Timer" or "Items" name a child of the object itself. List order matters: the stove
// manager lists StoveA before StoveB, and the tests expect them to fill in that order. Cooking
// takes 2 s and burning 3 s more, so the tests wait 2.1 s for a cooked steak and 5.3 s for a burnt
// one.
const nlohmann::json kKitchen = R"({
  "templates": {
    "Stove": {"name": "Stove", "components": [
        {"type": "ChainSteakStove", "timer": "Timer", "positionOfItem": "Spot", "smoke": ["Smoke"],
         "isFree": true, "timeOfStoveForCook": 2, "timeOfStoveForBurn": 3}],
      "children": [
        {"name": "Timer", "active": false, "components": [{"type": "Image"}],
         "children": [{"name": "Fill", "components": [{"type": "Image"}]}]},
        {"name": "Spot", "position": [0, 20]},
        {"name": "Smoke", "active": false}]},
    "Plate": {"name": "Plate", "components": [
        {"type": "Image"},
        {"type": "LayingSteakPlate", "nameOfItem": "TABLE1_STEAK_PLATE", "isClickable": true,
         "parentOfItems": "Items", "positionOfItems": "Items", "plateManager": "/Kitchen/PlateManager"}],
      "children": [{"name": "Items"}]}
  },
  "objects": [
    {"name": "Kitchen", "children": [
      {"name": "Table", "components": [{"type": "RecordingTable", "levelNumber": 20, "currentCoins": 40,
        "stoveManager": "/Kitchen/StoveManager", "plateManager": "/Kitchen/PlateManager",
        "itemManager": "/Kitchen/ItemManager", "customerManager": "/Kitchen/Customers",
        "dustbin": "/Kitchen/Bin"}]},
      {"name": "Catalogue", "components": [{"type": "ProductsGame"}]},
      {"name": "StoveManager", "components": [{"type": "Table1_StoveManager", "table": "/Kitchen/Table",
        "stoves": ["/Kitchen/StoveA", "/Kitchen/StoveB"]}]},
      {"name": "PlateManager", "components": [{"type": "Table1_PlateManager", "table": "/Kitchen/Table",
        "plates": ["/Kitchen/PlateA", "/Kitchen/PlateB"]}]},
      {"name": "ItemManager", "components": [{"type": "Table1_ItemManager", "table": "/Kitchen/Table",
        "items": ["/Kitchen/Shelf/Steak", "/Kitchen/Shelf/Lettuce"]}]},
      {"name": "Customers", "components": [{"type": "CustomerManager", "table": "/Kitchen/Table"}]},
      {"name": "Bin", "position": [450, -850], "components": [{"type": "Animator"},
        {"type": "Dustbin", "table": "/Kitchen/Table", "dustBinAnimation": "/Kitchen/Bin"}]},
      {"template": "Stove", "name": "StoveA", "position": [-300, 0]},
      {"template": "Stove", "name": "StoveB", "position": [300, 0]},
      {"name": "HomeA", "position": [-300, -400]},
      {"name": "HomeB", "position": [300, -400]},
      {"template": "Plate", "name": "PlateA", "position": [-300, -400],
       "components": [{"type": "Image"}, {"type": "LayingSteakPlate", "originalPosition": "/Kitchen/HomeA"}]},
      {"template": "Plate", "name": "PlateB", "position": [300, -400],
       "components": [{"type": "Image"}, {"type": "LayingSteakPlate", "originalPosition": "/Kitchen/HomeB"}]},
      {"name": "Shelf", "position": [0, -700], "children": [
        {"name": "Steak", "components": [{"type": "Image"},
          {"type": "TappedSteak", "nameOfItem": "TABLE1_STEAK", "priceOfItem": 10, "isClickable": true,
           "itemManager": "/Kitchen/ItemManager"}],
         "children": [{"name": "Cooked", "components": [{"type": "Image"}]}]},
        {"name": "Lettuce", "position": [200, 0], "components": [{"type": "Image"},
          {"type": "TappedLettuce", "nameOfItem": "TABLE1_CUCUMBER", "priceOfItem": 3, "isClickable": true,
           "itemManager": "/Kitchen/ItemManager"}]}]}
    ]}
  ]
})"_json;

// GoogleTest builds a new fixture object for each test, so stoves, plates and recorded calls start
// fresh. The pointers are borrowed from the world and stay null until SetUp has loaded the scene.
struct FixtureKitchen : ::testing::Test {
  engine::testing::TestWorld t;
  RecordingTable* table = nullptr;
  ChainSteakStove* stoveA = nullptr;
  ChainSteakStove* stoveB = nullptr;
  LayingSteakPlate* plateA = nullptr;
  LayingSteakPlate* plateB = nullptr;

  void SetUp() override {
    auto result = t.loadSceneJson(kKitchen);
    // A fatal failure in SetUp makes GoogleTest skip the test body, so the null pointers are not
    // used after a failed load.
    ASSERT_TRUE(result) << "the fixture kitchen should load";
    t.advanceFrames(1);
    table = t.component<RecordingTable>("/Kitchen/Table");
    stoveA = t.component<ChainSteakStove>("/Kitchen/StoveA");
    stoveB = t.component<ChainSteakStove>("/Kitchen/StoveB");
    plateA = t.component<LayingSteakPlate>("/Kitchen/PlateA");
    plateB = t.component<LayingSteakPlate>("/Kitchen/PlateB");
  }
  // For copies made during play, which are reached through a stove's itemOnStove and not by a
  // fixed path. The null check returns from this helper alone; the calling test carries on after
  // the failure. The frame afterwards gives the tap time to take effect before the test looks at
  // the result.
  void tapObject(engine::GameObject* object) {
    ASSERT_NE(object, nullptr);
    t.input().tapObject(*object);
    t.advanceFrames(1);
  }
  // A waiting customer who ordered the given dishes.
  Customer& customerOrdering(std::vector<std::string> dishes) {
    auto& customer = make<Customer>(t.world(), "Customer");
    customer.gameObject().setPosition({0, 700});
    // The customer is made by hand instead of arriving through the queue, so the waiting flag, the
    // order and the entry in customerOnTableList must all be set here for the serve match to find
    // it.
    customer.isWaiting = true;
    customer.orderID = std::move(dishes);
    t.component<CustomerManager>("/Kitchen/Customers")->customerOnTableList.emplace_back(&customer);
    return customer;
  }
};

TEST_F(FixtureKitchen, ARawTapFillsTheFreeStovesInOrderAndACopyWithNoStoveIsDestroyed) {
  t.tap("/Kitchen/Shelf/Steak");
  t.tap("/Kitchen/Shelf/Steak");
  t.tap("/Kitchen/Shelf/Steak");

  ASSERT_TRUE(stoveA->itemOnStove);
  ASSERT_TRUE(stoveB->itemOnStove);
  // Two different copies must lie on the stoves, not one steak held by both.
  EXPECT_NE(stoveA->itemOnStove.get(), stoveB->itemOnStove.get());
  EXPECT_EQ(stoveA->itemOnStove->parent(), &stoveA->gameObject());
  // The shelf keeps only its own steak; the third copy went nowhere.
  EXPECT_EQ(t.find("/Kitchen/Shelf")->childCount(), 2u);
  // The third copy also asked for a stove, which shows it was made and then turned away, rather
  // than the tap being ignored.
  EXPECT_EQ(table->count("assignMeatToStove Steak copy"), 3);
}

TEST_F(FixtureKitchen, ACookedSteakAndLettuceMakeTheDishAndASecondLettuceFindsNoPlate) {
  t.tap("/Kitchen/Shelf/Steak");
  t.tap("/Kitchen/Shelf/Steak");
  // Holds on to the copy itself, because the stove gives it up when the steak moves to the plate.
  engine::Ref<engine::GameObject> steakA = stoveA->itemOnStove;
  engine::GameObject* earlyTap = steakA.get();
  tapObject(earlyTap);  // still cooking: nothing happens
  EXPECT_FALSE(plateA->isMainItemPlaced);
  // Past the 2 s cooking time and short of the 5 s at which the steak would burn.
  t.advanceGame(2.1);

  tapObject(steakA.get());
  t.tap("/Kitchen/Shelf/Lettuce");
  t.tap("/Kitchen/Shelf/Lettuce");  // plate A has its lettuce, plate B no steak

  EXPECT_TRUE(stoveA->isFree);
  EXPECT_TRUE(plateA->gameObject().isAncestorOf(*steakA));
  EXPECT_EQ(plateA->idOfProduct, "T1_A2");
  // Steak at 10 plus lettuce at 3; the second lettuce must not add another 3.
  EXPECT_EQ(plateA->priceOfServingItem, 13);
  EXPECT_EQ(plateA->parentOfItems->childCount(), 2u);
  // The steak on stove B is cooked too but was not tapped, so plate B has no main item and cannot
  // take the spare lettuce.
  EXPECT_FALSE(plateB->isMainItemPlaced);
  // The two shelf originals remain and the refused lettuce copy has not been left among them.
  EXPECT_EQ(t.find("/Kitchen/Shelf")->childCount(), 2u);
}

TEST_F(FixtureKitchen, ABurntSteakIsTappedIntoTheBinAndFreesItsStove) {
  t.tap("/Kitchen/Shelf/Steak");
  engine::Ref<engine::GameObject> steak = stoveA->itemOnStove;
  // Cooking ends at 2 s and burning at 2 + 3 = 5 s, so 5.3 s leaves a small margin.
  t.advanceGame(5.3);
  ASSERT_TRUE(steak->getComponent<CookingItem>()->isBurnt);

  tapObject(steak.get());
  tapObject(steak.get());  // a second tap while it flies in

  // Checked before the clock moves on: the stove is free as soon as the steak leaves it, not when
  // the steak lands in the bin.
  EXPECT_TRUE(stoveA->isFree);
  EXPECT_EQ(table->count("trashItem Steak copy"), 1);
  EXPECT_EQ(table->count("setSideTargetStatus 3"), 1);
  t.advanceGame(0.35);
  EXPECT_FALSE(steak);
}

TEST_F(FixtureKitchen, ADishNobodyOrderedIsTrashedByTwoQuickTapsAndComesHomeEmpty) {
  t.tap("/Kitchen/Shelf/Steak");
  t.advanceGame(2.1);
  // Puts the cooked steak on plate A. No customer has been added, so taps on that plate cannot
  // match an order.
  tapObject(stoveA->itemOnStove.get());

  t.tap("/Kitchen/PlateA");
  // Longer than the half-second window, so the first tap has lapsed and the next one counts as a
  // first tap again.
  t.advanceGame(0.6);
  t.tap("/Kitchen/PlateA");  // too late: a new window only
  EXPECT_EQ(table->count("trashItem PlateA"), 0);
  // The third tap comes 0.3 s after the second, inside the window that the second one opened, and
  // the pair trashes the plate.
  t.advanceGame(0.3);
  t.tap("/Kitchen/PlateA");

  EXPECT_EQ(table->count("trashItem PlateA"), 1);
  // Covers 0.3 s of flight into the bin and 0.3 s hidden before the plate reappears at HomeA,
  // whose y is -400.
  t.advanceGame(0.7);
  EXPECT_TRUE(plateA->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(plateA->gameObject().position().y, -400.0f);
  EXPECT_FALSE(plateA->isMainItemPlaced);
  EXPECT_EQ(plateA->parentOfItems->childCount(), 0u);
}

TEST_F(FixtureKitchen, AMatchedTapSendsTheDishAndDoesNotCountTowardsTheBin) {
  // The order holds two dishes and the plain steak matches the first, so the match has to work on
  // part of an order.
  Customer& customer = customerOrdering({"T1_A1", "T1_B1"});
  t.tap("/Kitchen/Shelf/Steak");
  t.advanceGame(2.1);
  tapObject(stoveA->itemOnStove.get());
  ASSERT_EQ(plateA->idOfProduct, "T1_A1");

  t.tap("/Kitchen/PlateA");  // matched
  t.tap("/Kitchen/PlateA");  // while it flies to the customer
  t.tap("/Kitchen/PlateA");

  EXPECT_TRUE(plateA->isSentToCustomer);
  // Neither the matched tap nor the two made during the serve flight may be counted, or a quick
  // run of taps would bin a dish already on its way to the customer.
  EXPECT_EQ(plateA->doubleTap, 0);
  EXPECT_EQ(table->count("trashItem PlateA"), 0);
  t.advanceGame(1.0);
  // The customer is credited with the price of the plain steak, 10, once the dish has arrived.
  EXPECT_EQ(customer.rewardOfItems, 10);
  // After delivery the plate is reset, and the claim must be cleared with it or the plate could
  // not be served again.
  EXPECT_FALSE(plateA->isSentToCustomer);
  EXPECT_TRUE(plateA->gameObject().activeSelf());
  EXPECT_FALSE(plateA->isMainItemPlaced);
}

}  // namespace
}  // namespace kitchen_test
