// What the restaurant-1 kitchen makes of a player's taps: a cooked steak or tikka on the first free
// plate of its kind, the add-ons in the slots their rows give them, the dish the catalogue names.
#include <gtest/gtest.h>

#include "engine/core/ComponentRegistry.h"
#include "kitchen/CookingItem.h"
#include "kitchen/Plate.h"
#include "kitchen/Stove.h"
#include "stations/table1/Table1_ItemManager.h"
#include "stations/table1/Table1_Steak.h"
#include "tests/kitchen1_scene/Kitchen1Fixture.h"

// The restaurant's item manager, counting what it sends to the bin.
class CountingItemManager : public Table1_ItemManager {
 public:
  void itemIsInBin(int number) override {
    ++binEvents;
    Table1_ItemManager::itemIsInBin(number);
  }
  void trashItem(engine::GameObject* item) override {
    ++trashed;
    Table1_ItemManager::trashItem(item);
  }
  int binEvents = 0;
  int trashed = 0;
};
PANQUETTE_REGISTER_COMPONENT(CountingItemManager);

namespace kitchen1 {
namespace {

struct Build {
  const char* name;
  const char* main;  // "Steak" or "Tikka"
  std::vector<std::string> addOns;
  const char* dish;  // on the main item's plate
};

class Dispatch : public Kitchen1, public ::testing::WithParamInterface<Build> {
 protected:
  // A level past every introduction, every station on the shelf.
  bool openKitchen() {
    if (!openWith(20, 1,
                  {{GameConstants::unlockItemKey("T1 Tomato"), 1},
                   {GameConstants::unlockItemKey("T1 Brown Sauce"), 1},
                   {GameConstants::unlockItemKey("T1 Red Sauce"), 1}})) {
      return false;
    }
    t.advanceFrames(2);  // the controller's first frame: the level starts
    return true;
  }

  // Cooks one item of the kind on its first stove and lays it on its first plate.
  bool cookAndPlate(const std::string& kind) {
    auto* grill = at<Stove>(stove(kind, 1));
    if (!grill || !t.tap(kind == "Steak" ? kSteak : kTikka)) return false;
    if (!t.advanceUntil([&] { return grill->itemOnStove && grill->hasDoneCook; }, 8.0)) return false;
    return tapObject(grill->itemOnStove.get());
  }
};

TEST_P(Dispatch, TheAddOnsMakeTheDishTheirPlateHolds) {
  const Build& b = GetParam();
  ASSERT_TRUE(openKitchen());
  ASSERT_TRUE(cookAndPlate(b.main));
  auto* dish = at<Plate>(plate(b.main, 1));
  ASSERT_NE(dish, nullptr);
  ASSERT_TRUE(dish->isMainItemPlaced);
  for (const auto& addOn : b.addOns) ASSERT_TRUE(t.tap(kShelf + addOn)) << addOn;
  t.advanceFrames(2);
  EXPECT_EQ(dish->idOfProduct, b.dish);
  // The other kind's plate took nothing.
  auto* other = at<Plate>(plate(std::string(b.main) == "Steak" ? "Tikka" : "Steak", 1));
  ASSERT_NE(other, nullptr);
  EXPECT_TRUE(other->orderNames.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Kitchen1, Dispatch,
    ::testing::Values(Build{"PlainSteak", "Steak", {}, "T1_A1"},
                      Build{"SteakLettuce", "Steak", {"T1 Lettuce"}, "T1_A2"},
                      Build{"SteakLettuceSauce", "Steak", {"T1 Lettuce", "T1 Brown Sauce"}, "T1_A3"},
                      Build{"SteakSauceFirst", "Steak", {"T1 Brown Sauce", "T1 Lettuce"}, "T1_A3"},
                      Build{"SteakSauceOnly", "Steak", {"T1 Brown Sauce"}, "Garbage"},
                      Build{"SteakRefusesTikkaAddOns", "Steak", {"T1 Tomato", "T1 Red Sauce"}, "T1_A1"},
                      Build{"TikkaTomato", "Tikka", {"T1 Tomato"}, "T1_B2"},
                      Build{"TikkaSauceOnly", "Tikka", {"T1 Red Sauce"}, "Garbage"},
                      Build{"TikkaSauceFirst", "Tikka", {"T1 Red Sauce", "T1 Tomato"}, "T1_B3"},
                      Build{"TikkaRefusesSteakAddOns", "Tikka", {"T1 Lettuce", "T1 Brown Sauce"}, "T1_B1"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Dispatch, TheIngredientListKeepsTheOrderTheAddOnsCameIn) {
  ASSERT_TRUE(openKitchen());
  ASSERT_TRUE(cookAndPlate("Steak"));
  ASSERT_TRUE(t.tap(kBrownSauce));
  ASSERT_TRUE(t.tap(kLettuce));
  auto* dish = at<Plate>(plate("Steak", 1));
  ASSERT_NE(dish, nullptr);
  EXPECT_EQ(dish->orderNames, (std::vector<std::string>{"TABLE1_STEAK_PLATE", "TABLE1_STEAK",
                                                        "TABLE1_BROWN_SAUCE", "TABLE1_CUCUMBER"}));
  // The lettuce is drawn under the rest; the steak keeps scale 1 on its plate.
  const engine::GameObject* items = dish->parentOfItems.get();
  ASSERT_NE(items, nullptr);
  ASSERT_GT(items->childCount(), 0u);
  EXPECT_EQ(items->child(0)->getComponent<TappingItems>()->nameOfItem, "TABLE1_CUCUMBER");
  // A second brown sauce finds no steak plate with a free slot: nothing more is laid.
  ASSERT_TRUE(t.tap(kBrownSauce));
  EXPECT_EQ(dish->orderNames.size(), 4u);
}

// A burnt steak is thrown away once: a second tap, during its flight to the bin, changes nothing.
TEST_F(Dispatch, ABurntSteakGoesToTheBinOnceAndFreesItsStove) {
  ASSERT_TRUE(openKitchen());
  // The steak's manager, counting; every copy of the steak carries the link.
  auto& manager = t.world().createObject("Counting Item Manager").addComponent<CountingItemManager>();
  manager.table = engine::Ref<Table>(table);
  auto* steak = at<Table1_Steak>(kSteak);
  ASSERT_NE(steak, nullptr);
  steak->itemManager = engine::Ref<Table1_ItemManager>(&manager);
  auto* grill = at<Stove>(stove("Steak", 1));
  ASSERT_NE(grill, nullptr);
  ASSERT_TRUE(t.tap(kSteak));
  ASSERT_TRUE(t.advanceUntil(
      [&] { return grill->itemOnStove && grill->itemOnStove->getComponent<CookingItem>()->isBurnt; }, 20.0));
  engine::Ref<engine::GameObject> burnt(grill->itemOnStove.get());
  ASSERT_TRUE(tapObject(burnt.get()));
  EXPECT_TRUE(grill->isFree);
  tapObject(burnt.get());  // the double tap's second half
  ASSERT_TRUE(t.advanceUntil([&] { return !burnt; }, 5.0)) << "the bin takes the burnt steak";
  EXPECT_EQ(manager.binEvents, 1);
  EXPECT_EQ(manager.trashed, 1);
  // The stove cooks the next steak.
  ASSERT_TRUE(t.tap(kSteak));
  t.advanceGame(0.5);
  EXPECT_TRUE(grill->itemOnStove);
}

}  // namespace
}  // namespace kitchen1
