// The holder's two-leg move of a finished dish.

#include <gtest/gtest.h>

#include "engine/testing/TestWorld.h"
#include "kitchen/ReadyToServeItemHolder.h"
#include "stations/table1/Tabl1_JuiceHolder.h"
#include "stations/table1/Table1_Juice.h"
#include "tests/kitchen_stations/StationDoubles.h"

namespace kitchen_test {
namespace {

// Follows a finished dish as a holder moves it in two timed legs, first to an approach point and
// then to a resting point. The dish rides under the counter during the move and becomes a child of
// the holder at the end. The tests advance the clock to points within each leg, and also break
// into the move by claiming the dish for a customer or by destroying the counter with the holder
// on it.
struct HolderRig {
  engine::testing::TestWorld t;
  engine::GameObject& counter = t.world().createObject("Counter");
  engine::GameObject& approach = t.world().createObject("Approach");
  engine::GameObject& rest = t.world().createObject("Rest");
  Tabl1_JuiceHolder& holder = make<Tabl1_JuiceHolder>(t.world(), "Holder", &counter);
  Table1_Juice& juice = make<Table1_Juice>(t.world(), "Juice");

  HolderRig() {
    approach.setPosition({0, 300});
    rest.setPosition({200, 300});
    // Set 20 below the resting point, so a dish that ends at y 300 has gone to the rest object and
    // not to the holder's own position.
    holder.gameObject().setPosition({200, 280});
    holder.positionOfItem = {engine::Ref<engine::GameObject>(&approach),
                             engine::Ref<engine::GameObject>(&rest)};
    // Time for one leg: the approach is reached at 0.25 s and the rest at 0.5 s.
    holder.reachingTime = 0.25f;
    holder.isFree = true;
    // Starts at half size so that the return to full scale can be seen.
    juice.gameObject().setLocalScale({0.5f, 0.5f});
  }
  engine::Vec2 dishAt() const { return juice.gameObject().position(); }
};

TEST(HolderMove, ADishReachesTheApproachPointThenRestsOnTheHolderAfterTwiceTheReachingTime) {
  HolderRig r;
  engine::GameObject& dish = r.juice.gameObject();

  r.holder.placeItemOnPosition(&dish);

  EXPECT_FALSE(r.holder.isFree);  // taken from the start of the move
  EXPECT_EQ(dish.parent(), &r.counter);
  EXPECT_FLOAT_EQ(dish.localScale().x, 1.0f);
  r.t.advanceGame(0.24);  // the first leg all but done
  EXPECT_NEAR(r.dishAt().x, 0.0f, 2.0f);
  EXPECT_NEAR(r.dishAt().y, 300.0f, 2.0f);
  EXPECT_EQ(dish.parent(), &r.counter);
  r.t.advanceGame(0.2);
  EXPECT_EQ(dish.parent(), &r.counter);
  // 0.24 + 0.2 + 0.08 = 0.52 s, just past the end of the second leg; at 0.44 s the dish still
  // belonged to the counter.
  r.t.advanceGame(0.08);
  EXPECT_NEAR(r.dishAt().x, 200.0f, 0.01f);
  EXPECT_NEAR(r.dishAt().y, 300.0f, 0.01f);
  EXPECT_EQ(dish.parent(), &r.holder.gameObject());
  EXPECT_FLOAT_EQ(dish.localScale().x, 1.0f);
}

TEST(HolderMove, ADishServedWhileMovingInIsLeftToItsCustomer) {
  HolderRig r;
  engine::GameObject& dish = r.juice.gameObject();
  r.holder.placeItemOnPosition(&dish);
  r.t.advanceGame(0.3);

  r.juice.isSentToCustomer = true;  // the serve match claimed it on its way in
  // Gives the running move a frame to see the claim before the dish is put elsewhere.
  r.t.advanceFrames(1);
  dish.setPosition({-400, 900});  // where its serve flight takes it
  r.t.advanceGame(0.5);

  EXPECT_EQ(dish.parent(), &r.counter);
  EXPECT_FLOAT_EQ(r.dishAt().x, -400.0f);
  EXPECT_FLOAT_EQ(r.dishAt().y, 900.0f);
}

TEST(HolderMove, AHolderGoneMidMoveLeavesTheDishAlone) {
  HolderRig r;
  engine::GameObject& dish = r.juice.gameObject();
  r.holder.placeItemOnPosition(&dish);
  // Destroying a parent takes its children along. The holder must go with the counter, but the
  // dish has to survive to show that the unfinished move leaves it alone.
  dish.setParent(nullptr);  // out of the counter that is about to go
  r.t.advanceGame(0.1);

  r.counter.destroy();
  r.t.advanceGame(0.6);

  EXPECT_FALSE(dish.destroying());
  EXPECT_EQ(dish.parent(), &r.t.world().sceneRoot());
}

}  // namespace
}  // namespace kitchen_test
