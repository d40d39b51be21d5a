// The upgrades bought on the map, read when a level starts: stoves, plates and holders shown and
// in use by their counts, the items' pictures by their levels, prices and cooking times from the
// economy.
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "kitchen/CookingItem.h"
#include "kitchen/Plate.h"
#include "kitchen/ReadyToServeItemHolder.h"
#include "kitchen/Stove.h"
#include "tests/kitchen1_scene/Kitchen1Fixture.h"

namespace kitchen1 {
namespace {

// The parameter is the stored upgrade level. Level 0 should leave one station of three in use,
// level 1 two and level 2 all three, hence the level + 1 in the expectations.
class Upgrades : public Kitchen1, public ::testing::WithParamInterface<int> {
 protected:
  // The path builder comes in as a function pointer, so the same loop serves stoves, plates and
  // holders. A station that is missing, inactive through a parent or locked lowers the count
  // instead of failing here.
  template <class T>
  int inUse(const std::string& kind, std::string (*path)(const std::string&, int)) {
    int n = 0;
    for (int i = 1; i <= 3; ++i) {
      auto* c = at<T>(path(kind, i));
      if (c && c->gameObject().activeInHierarchy() && !c->isLocked) ++n;
    }
    return n;
  }
};

TEST_P(Upgrades, TheCountsOpenAsManyStationsOfEachKind) {
  const int level = GetParam();
  // Level 17 uses every machine of the restaurant.
  ASSERT_TRUE(openWith(17, 1, upgradesAt(level)));
  t.advanceFrames(2);
  for (const char* kind : {"Steak", "Tikka"}) {
    EXPECT_EQ(inUse<Stove>(kind, stove), level + 1) << kind << " stoves";
    EXPECT_EQ(inUse<Plate>(kind, plate), level + 1) << kind << " plates";
  }
  // Holders under an inactive corner would count as not in use, so the corner is switched on
  // before they are counted.
  t.find("/Kitchen/T1 Cake Corner")->setActive(true);
  t.advanceFrames(1);
  for (const char* kind : {"Juice", "Cake"}) {
    EXPECT_EQ(inUse<ReadyToServeItemHolder>(kind, holder), level + 1) << kind << " holders";
  }
}

TEST_P(Upgrades, AnItemsLevelChoosesItsPicturesOnTheShelfOnTheStoveAndOnThePlate) {
  const int level = GetParam();
  ASSERT_TRUE(openWith(20, 1, {{GameConstants::upgradeTable1Steak, level}}));
  t.advanceFrames(2);
  auto* steak = at<CookingItem>(kSteak);
  ASSERT_NE(steak, nullptr);
  // Level 1 gives "_lv1", so the shelf picture must be "table1/shelf_steak_bowl_lv1".
  const std::string lv = "_lv" + std::to_string(level);
  EXPECT_EQ(steak->getComponent<engine::Image>()->sprite(), "table1/shelf_steak_bowl" + lv);
  EXPECT_EQ(steak->itemInPlateImage, "table1/steak_in_plate" + lv);
  EXPECT_EQ(steak->imagesTransforamtion,
            (std::vector<std::string>{"table1/steak_raw" + lv, "table1/steak_cooked" + lv,
                                      "table1/steak_burnt" + lv}));
}

INSTANTIATE_TEST_SUITE_P(Kitchen1, Upgrades, ::testing::Values(0, 1, 2),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

// A plain TEST_F on a parameterised fixture has no parameter, so GetParam() must not be called
// here.
TEST_F(Upgrades, PricesAndCookingTimesComeFromTheEconomy) {
  ASSERT_TRUE(openWith(20, 1,
                       {{GameConstants::priceOfTable1Steak, 9},
                        {GameConstants::priceOfTable1_Salad_Lettuce, 4},
                        {GameConstants::timerOfTable1CookingPattyStove, 2}}));
  t.advanceFrames(2);
  auto* grill = at<Stove>(stove("Steak", 1));
  ASSERT_NE(grill, nullptr);
  ASSERT_TRUE(t.tap(kSteak));
  // This reads the time early in the two-second cooking, well before the steak is done.
  t.advanceGame(0.3);
  EXPECT_FLOAT_EQ(grill->timeOfStoveForCook, 2.0f);
  ASSERT_TRUE(t.advanceUntil([&] { return grill->itemOnStove && grill->hasDoneCook; }, 3.0))
      << "cooked in the stove's time";
  // The steak is plated before the lettuce is tapped. The stored prices then add up on the plate:
  // 9 for the steak and 4 for the lettuce make 13.
  ASSERT_TRUE(tapObject(grill->itemOnStove.get()));
  ASSERT_TRUE(t.tap(kLettuce));
  auto* dish = at<Plate>(plate("Steak", 1));
  ASSERT_NE(dish, nullptr);
  EXPECT_EQ(dish->idOfProduct, "T1_A2");
  EXPECT_EQ(dish->priceOfServingItem, 13);
}

}  // namespace
}  // namespace kitchen1
