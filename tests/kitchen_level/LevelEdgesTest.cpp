// Level-flow edges where a near miss looks right at a glance: patience that reaches half exactly on
// a tick, payments and dishes caught in flight by the side target, the bin or a plate reset, and a
// side target broken twice.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "KitchenFixture.h"
#include "kitchen/Dustbin.h"
#include "kitchen/Plate.h"

namespace kitchen_level {
namespace {

constexpr double kFrame = 1.0 / 60.0;

double now(Kitchen& k) { return k.t.world().time().time(); }

// Steps frames until `done` (at most `limit` seconds); the game time when it first held.
double until(Kitchen& k, const std::function<bool()>& done, double limit = 30.0) {
  const double end = now(k) + limit;
  while (!done() && now(k) < end) k.t.advanceFrames(1);
  EXPECT_TRUE(done()) << "never happened within " << limit << " s";
  return now(k);
}

Customer* firstCustomer(Kitchen& k) {
  until(k, [&] { return k.sent() >= 1; });
  for (int i = 0; i < 4; ++i) {
    Customer* c = k.customer(i);
    if (c && c->isSent && c->Customer_Number == 1) return c;
  }
  return nullptr;
}

// --- Patience ------------------------------------------------------------------------------------

// A one-dish customer has a third of the customer time. Patience drops once a second from the
// moment the orders show; he turns angry on the first tick that leaves half or less, so a half
// that falls exactly on a tick makes him angry on that tick, not the next.
TEST(AngerAtHalf, ComesOnTheFirstTickThatLeavesHalfOrLess) {
  struct Case {
    int customerTime;
    int angryTick;
  };
  for (const Case c : {Case{12, 2},     // 4 s: 4, 3, 2 = half
                       Case{18, 3},     // 6 s: 6, 5, 4, 3 = half
                       Case{10, 2},     // 3.33 s: 3.33, 2.33, 1.33 below 1.67
                       Case{15, 3}}) {  // 5 s: 5, 4, 3, 2 below 2.5
    SCOPED_TRACE(testing::Message() << "customer time " << c.customerTime);
    Job job;
    job.customerTime = c.customerTime;
    Kitchen k(job);
    Customer* customer = firstCustomer(k);
    ASSERT_NE(customer, nullptr);
    const double shown = until(k, [&] { return customer->isWaiting; });
    const double angry = until(k, [&] { return customer->isAngery; });
    // Each tick resumes on the first frame at or after its second.
    EXPECT_GE(angry - shown, c.angryTick - 1e-6);
    EXPECT_LT(angry - shown, c.angryTick + (c.angryTick + 0.5) * kFrame);
    EXPECT_EQ(customer->patienceBar->sprite(), "bar/angry");
  }
}

// --- The side target -------------------------------------------------------------------------------

TEST(SideTargetInFlight, APaymentInTheAirWhenTheSideTargetBreaksBooksNothing) {
  Job job;
  job.sideTarget = 2;
  Kitchen k(job);
  Customer* c = firstCustomer(k);
  ASSERT_NE(c, nullptr);
  until(k, [&] { return c->isWaiting; });
  k.tap("T1_A1", 7);
  until(k, [&] { return c->isPaying(); });  // his coins fly towards the task icon

  k.table->setSideTargetStatus(2);
  k.t.advanceGame(1.0);  // the flight has landed
  EXPECT_EQ(k.table->currentCoins, 0);
  k.t.advanceGame(3.5);
  EXPECT_TRUE(k.failedShown());
  EXPECT_EQ(k.table->currentCoins, 0);
  EXPECT_EQ(k.bankedCoins(), 0);
}

TEST(SideTargetBrokenTwice, TheFailureRunsOnceFromTheFirstBreak) {
  Job job;
  job.sideTarget = 2;
  job.coins = 0;
  Kitchen k(job);
  k.t.advanceGame(4.5);
  k.table->setSideTargetStatus(2);
  const double broken = now(k);
  k.t.advanceGame(1.0);

  // Broken again during the 4 s wait: nothing new is reset or scheduled.
  const std::size_t routines = k.t.world().scheduler().routineCount();
  k.table->setSideTargetStatus(2);
  EXPECT_EQ(k.t.world().scheduler().routineCount(), routines);

  k.t.advanceGame(broken + 3.9 - now(k));
  EXPECT_FALSE(k.failedShown());
  k.t.advanceGame(0.2);
  EXPECT_TRUE(k.failedShown());
  EXPECT_EQ(k.energy(), 4);
  k.t.advanceGame(2.0);  // past the moment a second failure would have come
  EXPECT_EQ(k.energy(), 4);
  EXPECT_FALSE(k.offerShown());
  EXPECT_FALSE(k.completedShown());
}

// --- Dishes in flight -----------------------------------------------------------------------------

TEST(DishInFlight, ADishOnItsWayToTheBinCannotBeServed) {
  Kitchen k(Job{});
  auto& bin = k.t.world().createObject("Bin", k.t.find("/Kitchen")).addComponent<Dustbin>();
  bin.gameObject().setPosition({400, -800});
  bin.table = k.table;
  Customer* c = firstCustomer(k);
  ASSERT_NE(c, nullptr);
  until(k, [&] { return c->isWaiting; });

  auto& dish = k.t.world().createObject("Dish", k.t.find("/Kitchen")).addComponent<TestDish>();
  dish.idOfProduct = "T1_A1";
  dish.priceOfServingItem = 5;
  engine::Ref<TestDish> thrown(&dish);
  bin.trashItem(&dish.gameObject());
  k.table->clickedOnItemForServing(&dish.gameObject());

  EXPECT_FALSE(dish.isSentToCustomer);
  EXPECT_EQ(dish.unmatchedTaps, 0);  // not a miss either: the tap is ignored
  EXPECT_EQ(c->orderID, (std::vector<std::string>{"T1_A1"}));
  k.t.advanceGame(0.5);
  EXPECT_FALSE(thrown);  // the bin took it
  EXPECT_EQ(c->rewardOfItems, 0);
  EXPECT_TRUE(c->isWaiting);

  // The order is still open for the next dish.
  k.tap("T1_A1", 5);
  EXPECT_EQ(c->orderID, (std::vector<std::string>{"Order Served"}));
}

TEST(DishInFlight, APlateFreedOnItsWayToTheCustomerStaysHomeAndBooksNothing) {
  Kitchen k(Job{});
  engine::GameObject& home = k.t.world().createObject("Home", k.t.find("/Kitchen"));
  home.setPosition({-200, -500});
  engine::GameObject& plateObject = k.t.world().createObject("Plate", k.t.find("/Kitchen"));
  plateObject.addComponent<engine::Image>();
  auto& plate = plateObject.addComponent<Plate>();
  plate.originalPosition = engine::Ref<engine::GameObject>(&home);
  plateObject.setPosition(home.position());
  Customer* c = firstCustomer(k);
  ASSERT_NE(c, nullptr);
  until(k, [&] { return c->isWaiting; });

  plate.isMainItemPlaced = true;
  plate.idOfProduct = "T1_A1";
  plate.priceOfServingItem = 9;
  k.table->clickedOnItemForServing(&plateObject);
  ASSERT_TRUE(plate.isSentToCustomer);
  k.t.advanceGame(0.2);  // half way
  plate.doFreePlates();

  k.t.advanceGame(1.5);
  EXPECT_FLOAT_EQ(plateObject.position().x, home.position().x);
  EXPECT_FLOAT_EQ(plateObject.position().y, home.position().y);
  EXPECT_TRUE(plateObject.activeSelf());
  EXPECT_EQ(c->rewardOfItems, 0);
  EXPECT_EQ(c->dishesServed, 0);
  EXPECT_EQ(k.combo->comboCounter, 0);
  EXPECT_EQ(k.table->currentCoins, 0);
}

}  // namespace
}  // namespace kitchen_level
