/*
 * Plays small kitchen levels in simulated time and checks how customers are sent, served, lose
 * patience and pay, and how cupcakes and boosters are spent. Apart from one test of a bare bubble,
 * the tests build a Kitchen from a Job or a set of targets, advance the clock, tap dishes or the
 * tray, and then read the customers, the table totals and the stored preferences. Time carries the
 * meaning: a tap counts only for a customer who is already waiting, so the advances are chosen
 * around walking in, patience ticks and flights. Preferences that switch on boosters are set
 * before the first frame runs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "KitchenFixture.h"
#include "engine/testing/LogCapture.h"
#include "engine/ui/Text.h"
#include "kitchen/AutoServeCustomerBoost.h"
#include "kitchen/IngridientName.h"
#include "kitchen/OrderBubble.h"

namespace kitchen_level {
namespace {

// Runs until `n` customers have been sent (or `limit` seconds pass); the newest one.
Customer* untilSent(Kitchen& k, int n, double limit = 60.0) {
  // The limit counts from the current world time, so later calls in the same test get their full
  // wait again. Stepping single frames lets the caller see the customer on the frame he was sent.
  const double end = k.t.world().time().time() + limit;
  while (k.sent() < n && k.t.world().time().time() < end) k.t.advanceFrames(1);
  for (int i = 0; i < 8; ++i) {
    Customer* c = k.customer(i);
    // Pool objects are looked up by the number they carry, not by their position in the pool.
    // Positions without a customer give null and are skipped.
    if (c && c->Customer_Number == n) return c;
  }
  // Reached when the limit passed first or no customer carries number n, so a caller that
  // dereferences the result directly relies on the send having happened.
  return nullptr;
}

// Finds a customer by his number without advancing time. Unlike untilSent it also requires isSent,
// so someone who has left gives null even if his number is still set.
Customer* byNumber(Kitchen& k, int n) {
  for (int i = 0; i < 8; ++i) {
    Customer* c = k.customer(i);
    if (c && c->isSent && c->Customer_Number == n) return c;
  }
  return nullptr;
}

// Matches the whole event name, so the kitchen, level and customer numbers inside it must agree as
// well.
bool hasEvent(const Kitchen& k, const std::string& name) {
  return std::find(k.events().begin(), k.events().end(), name) != k.events().end();
}

// --- Orders and the serve match --------------------------------------------------------------------

TEST(Orders, ASeatedCustomerShowsTheIngredientsOfEachDish) {
  Job job;
  job.orders = {{"T1_A1", "T1_B1"}};
  Kitchen k(job);
  // With the default walk the first order opens about 3.9 s into the level, so 4 s is just enough
  // to find him seated with nearly all his patience left.
  k.t.advanceGame(4.0);
  Customer* c = byNumber(k, 1);
  ASSERT_NE(c, nullptr);
  EXPECT_TRUE(c->isWaiting);
  EXPECT_TRUE(c->orderBox->activeSelf());
  engine::GameObject* slot = c->orders[0].get();
  EXPECT_TRUE(slot->activeSelf());
  // T1_A1 is drawn as two icons, plate first and then steak, and the third icon of the slot stays
  // off. The order has two dishes, so slots 0 and 1 are on and slot 2 is off.
  EXPECT_EQ(slot->child(0)->getComponent<IngridientName>()->ingridientName, GameConstants::table1SteakPlate);
  EXPECT_EQ(slot->child(1)->getComponent<IngridientName>()->ingridientName, GameConstants::table1Steak);
  EXPECT_TRUE(slot->child(1)->activeSelf());
  EXPECT_FALSE(slot->child(2)->activeSelf());
  EXPECT_TRUE(c->orders[1]->activeSelf());
  EXPECT_FALSE(c->orders[2]->activeSelf());
  EXPECT_TRUE(c->patienceBar->gameObject().parent()->activeSelf());
}

TEST(Orders, TheCoffeeOfRestaurantFourShowsOneTiltedIcon) {
  Job job;
  job.gp = 3;
  job.orders = {{"T4_B1"}};
  Kitchen k(job);
  k.t.advanceGame(4.0);
  engine::GameObject* slot = byNumber(k, 1)->orders[0].get();
  EXPECT_EQ(slot->child(0)->getComponent<IngridientName>()->ingridientName, GameConstants::table4Coffee);
  // The rotation belongs to the icon, not the slot, and the second icon is off, where T1_A1 would
  // use two.
  EXPECT_FLOAT_EQ(slot->child(0)->localRotation(), 18.0f);
  EXPECT_FALSE(slot->child(1)->activeSelf());
}

// Gives every pool customer's box a bubble picture of 50 + 100 per row.
void addBubbles(Kitchen& k) {
  for (int i = 0; i < 4; ++i) {
    engine::GameObject& box = *k.customer(i)->orderBox;
    engine::GameObject& picture = k.t.world().createObject("Picture", &box);
    // The starting height of 10 matches none of the expected heights, so the test passes only if
    // the bubble really resizes the picture. The width of 190 must survive.
    picture.setSize({190, 10});
    auto& bubble = box.addComponent<OrderBubble>();
    bubble.picture = &picture.addComponent<engine::Image>();
    bubble.sprites = {"bubble/1", "bubble/2", "bubble/3"};
    bubble.baseHeight = 50;
    bubble.rowHeight = 100;
  }
}

TEST(Orders, TheBubbleGrowsUpFromItsTailWithOneRowPerDish) {
  for (int dishes = 1; dishes <= 3; ++dishes) {
    SCOPED_TRACE(dishes);
    Job job;
    // Builds one customer whose order repeats the same dish, so for 2 the orders are {{"T1_A1",
    // "T1_A1"}}.
    job.orders = {std::vector<std::string>(static_cast<std::size_t>(dishes), "T1_A1")};
    Kitchen k(job);
    // The bubbles must be in place before time advances, because they are fitted when the customer
    // opens his order.
    addBubbles(k);
    k.t.advanceGame(4.0);
    Customer* c = byNumber(k, 1);
    ASSERT_NE(c, nullptr);
    ASSERT_TRUE(c->isWaiting);
    auto* bubble = c->orderBox->getComponent<OrderBubble>();
    engine::GameObject& picture = bubble->picture->gameObject();
    // One, two and three dishes give 150, 250 and 350.
    const float height = 50.0f + 100.0f * static_cast<float>(dishes);
    EXPECT_EQ(bubble->picture->sprite(), "bubble/" + std::to_string(dishes));
    EXPECT_FLOAT_EQ(picture.size().y, height);
    EXPECT_FLOAT_EQ(picture.size().x, 190.0f);
    // The picture is placed by its centre, so half the height above the box origin keeps the
    // bottom edge at 0. With two dishes that is 250 / 2 = 125.
    EXPECT_FLOAT_EQ(picture.localPosition().y, height / 2) << "the bottom edge stays on the tail's tip";
  }
}

TEST(Orders, ABubbleFitsOnlyTheRowsItHasPicturesFor) {
  engine::testing::TestWorld t;
  engine::GameObject& box = t.world().createObject("Box");
  auto& bubble = box.addComponent<OrderBubble>();
  {
    // The inner block ends the capture before the picture is set, so only the call without a
    // picture is examined.
    engine::test::LogCapture log;
    bubble.fitTo(2);  // no picture yet: logged, nothing breaks
    EXPECT_TRUE(log.mentions("no picture"));
  }
  bubble.picture = &t.world().createObject("Picture", &box).addComponent<engine::Image>();
  bubble.sprites = {"one", "two"};
  bubble.rowHeight = 100;
  // The row count is held between 1 and the number of sprites: 0 dishes still draws one row, and 5
  // dishes draw two, 200 high. The base height is left unset here and adds nothing.
  const struct {
    int dishes;
    const char* sprite;
    float height;
  } cases[] = {{0, "one", 100}, {1, "one", 100}, {2, "two", 200}, {5, "two", 200}};
  for (const auto& c : cases) {
    bubble.fitTo(c.dishes);
    EXPECT_EQ(bubble.picture->sprite(), c.sprite) << c.dishes;
    EXPECT_FLOAT_EQ(bubble.picture->gameObject().size().y, c.height) << c.dishes;
  }
}

TEST(ServeMatch, TheEarliestSentWaitingCustomerGetsTheDishAndHisFirstOpenSlot) {
  Job job;
  job.orders = {{"T1_B1", "T1_A1", "T1_B1"}, {"T1_B1"}};
  Kitchen k(job);
  k.t.advanceGame(3.2);
  // Still walking in: passed over, and the dish goes to its double-tap rule instead.
  TestDish& early = k.tap("T1_B1");
  // A tap that finds no waiting customer is counted on the dish itself and leaves the dish unsent,
  // so it can be tapped again.
  EXPECT_EQ(early.unmatchedTaps, 1);
  EXPECT_FALSE(early.isSentToCustomer);

  k.t.advanceGame(6.0);
  Customer* first = byNumber(k, 1);
  Customer* second = byNumber(k, 2);
  ASSERT_TRUE(first && second && first->isWaiting && second->isWaiting);
  TestDish& a = k.tap("T1_B1");
  EXPECT_TRUE(a.isSentToCustomer);
  // The id is emptied at the moment of the match, not on arrival, so a dish in flight no longer
  // names a product.
  EXPECT_TRUE(a.idOfProduct.empty());
  // A served slot is overwritten in place and not removed, so the other dishes keep their indices.
  // The first T1_B1 takes slot 0, the next takes slot 2, and only the third goes on to the second
  // customer.
  EXPECT_EQ(first->orderID, (std::vector<std::string>{"Order Served", "T1_A1", "T1_B1"}));
  k.tap("T1_B1");
  EXPECT_EQ(first->orderID, (std::vector<std::string>{"Order Served", "T1_A1", "Order Served"}));
  EXPECT_EQ(second->orderID, (std::vector<std::string>{"T1_B1"}));
  k.tap("T1_B1");
  EXPECT_EQ(second->orderID, (std::vector<std::string>{"Order Served"}));
  TestDish& none = k.tap("T1_C1");
  EXPECT_EQ(none.unmatchedTaps, 1);

  // The first serve of the level ends the tutorial's blocking on later plays.
  EXPECT_EQ(k.prefs().getInt("First_Level_Status20", 0), 1);
  EXPECT_TRUE(hasEvent(k, "Order_ServeT1_B1_of_K0_L20"));
}

TEST(ServeMatch, ADishAlreadyOnItsWayIsNotMatchedAgain) {
  Job job;
  job.orders = {{"T1_A1", "T1_A1"}};
  Kitchen k(job);
  k.t.advanceGame(4.0);
  TestDish& dish = k.tap("T1_A1");
  // Restoring the id leaves isSentToCustomer as the only thing that can stop a second match. The
  // customer still wants another T1_A1, so without that check his second slot would be filled too.
  dish.idOfProduct = "T1_A1";  // even if its id were still readable
  k.table->clickedOnItemForServing(&dish.gameObject());
  EXPECT_EQ(byNumber(k, 1)->orderID, (std::vector<std::string>{"Order Served", "T1_A1"}));
  // Zero shows that the repeated tap did not fall through to the double-tap rule either.
  EXPECT_EQ(dish.unmatchedTaps, 0);
}

TEST(ServeMatch, ArrivingDishesPayTheirPriceAdvanceTheComboAndFreeTheirPlate) {
  Job job;
  job.orders = {{"T1_A1", "T1_B1", "T1_C1"}};
  Kitchen k(job);
  k.t.advanceGame(4.0);
  Customer* c = byNumber(k, 1);
  // The dish is destroyed once it has been served, so it is held through a Ref, which then tests
  // false. A plain pointer would dangle. The 9 is the price the customer will owe.
  engine::Ref<TestDish> a(&k.tap("T1_A1", 9));
  k.t.advanceGame(0.5);
  EXPECT_EQ(c->rewardOfItems, 9);
  EXPECT_EQ(c->dishesServed, 1);
  EXPECT_FALSE(a);  // its serving action ran (and our stand-in plate went away)
  // The first dish of a combo shows no combo text; the second shows "+1".
  EXPECT_FALSE(c->coinsText->gameObject().activeSelf());
  k.tap("T1_B1", 4);
  k.t.advanceGame(0.5);
  // Prices add up on the customer until he pays: 9 + 4 = 13. The third dish, T1_C1, stays open so
  // that he does not pay yet.
  EXPECT_EQ(c->rewardOfItems, 13);
  EXPECT_TRUE(c->coinsText->gameObject().activeSelf());
  EXPECT_EQ(c->coinsText->text(), "+1DISH \n COMBO");
  // The counter stands one below the number of dishes in the combo, which is why two dishes read
  // "+1".
  EXPECT_EQ(k.queue->comboCounter, 1);
}

TEST(ServeMatch, TheRemainingSlotSlidesIntoTheMiddleUnlessTheLastSlotWasServed) {
  for (bool secondFirst : {true, false}) {
    Job job;
    job.orders = {{"T1_A1", "T1_B1"}};
    Kitchen k(job);
    k.t.advanceGame(4.0);
    Customer* c = byNumber(k, 1);
    // Serving slot 1 leaves slot 0 open and the other way round. In both cases the open dish must
    // rest at (0, 0) once 1.2 s have passed.
    k.tap(secondFirst ? "T1_B1" : "T1_A1");
    k.t.advanceGame(1.2);
    engine::GameObject* remaining = c->orders[secondFirst ? 0 : 1].get();
    EXPECT_TRUE(remaining->activeSelf());
    EXPECT_EQ(remaining->localPosition(), (engine::Vec2{0, 0})) << secondFirst;
  }
}

// --- Patience ---------------------------------------------------------------------------------------

TEST(Patience, DependsOnTheNumberOfDishesAndACupcakeGivesTheFullCustomerTime) {
  Job job;
  job.customerTime = 30;
  job.orders = {{"T1_A1"}, {"T1_A1", "T1_B1"}, {"T1_A1", "T1_B1", "T1_C1"}};
  Kitchen k(job);
  // Patience is customerTime divided by 3 for one dish, by 2 for two, and undivided for three: 10,
  // 15 and 30 s. It is read on the sending frame, before any tick has reduced it.
  EXPECT_NEAR(untilSent(k, 1)->timeOfCustomer, 10.0f, 1e-4);
  EXPECT_NEAR(untilSent(k, 2)->timeOfCustomer, 15.0f, 1e-4);
  EXPECT_NEAR(untilSent(k, 3)->timeOfCustomer, 30.0f, 1e-4);
}

TEST(Patience, AOneDishCustomerTurnsAngryAtHalfAndLeavesAtTheFourthTick) {
  Job job;
  job.customerTime = 10;
  job.coins = 0;
  job.thumbs = 1;  // a thumbs-up task shows the task icon while the customer is calm
  Kitchen k(job);
  Customer* c = untilSent(k, 1);
  ASSERT_NE(c, nullptr);
  // Sampled every frame: each event on the frame its tick resumes (at or just after its second).
  const auto when = [&k](const auto& happened) {
    // The limit keeps a condition that never comes true from hanging the test; the expectation
    // after the loop then reports it.
    const double limit = k.t.world().time().time() + 10.0;
    while (!happened() && k.t.world().time().time() < limit) k.t.advanceFrames(1);
    EXPECT_TRUE(happened());
    return k.t.world().time().time();
  };
  const double shown = when([c] { return c->isWaiting; });  // with 3.33 s of patience
  EXPECT_TRUE(c->targetedImage->gameObject().activeSelf());
  // Half is 1.67 s: the first tick leaves 2.33 s, the second 1.33 s.
  const double angry = when([c] { return c->isAngery; });
  EXPECT_GE(angry - shown, 2.0 - 1e-6);
  // Two ticks have to resume, and each can do so up to a frame late, so the allowance is 2.5
  // frames at 60 per second. The check for the fourth tick below allows 4.5 frames for the same
  // reason.
  EXPECT_LT(angry - shown, 2.0 + 2.5 / 60.0);
  EXPECT_EQ(c->patienceBar->sprite(), "bar/angry");
  // After two ticks 1.33 s of the 3.33 s are left, and 1.33 / 3.33 = 0.4.
  EXPECT_NEAR(c->patienceBar->fillAmount(), 0.4f, 1e-3);
  EXPECT_FALSE(c->targetedImage->gameObject().activeSelf());
  EXPECT_EQ(k.queue->customerOnTableList.size(), 1u);
  // The fourth tick: patience out, he pays what he got (nothing).
  const double out = when([c] { return c->isTimeOut; });
  EXPECT_GE(out - shown, 4.0 - 1e-6);
  EXPECT_LT(out - shown, 4.0 + 4.5 / 60.0);
  // He leaves the table list on the frame his patience runs out, before he has paid, so nothing
  // that picks from that list can still choose him.
  EXPECT_TRUE(k.queue->customerOnTableList.empty());
  k.t.advanceGame(1.1);  // the icon flight and the closing box
  EXPECT_EQ(k.table->customersInOut, 1);
  EXPECT_EQ(k.table->thumbsUp, 0);
  EXPECT_EQ(k.table->currentCoins, 0);
  k.t.advanceGame(0.6);
  // Only after the walk out is the customer inactive and unsent, which makes him free for a later
  // send.
  EXPECT_FALSE(c->isSent);
  EXPECT_FALSE(c->gameObject().activeSelf());
  EXPECT_TRUE(hasEvent(k, "cust_no1_out_of_3_At_K0_L20get_Angry"));
}

TEST(Patience, ACalmCustomerKeepsAFullBarAndNeverLeavesEvenAfterACupcake) {
  Job job;
  job.customerTime = 6;
  Kitchen k(job);
  // The switch needs a boost in stock as well, and both must be stored before the first frame,
  // when boosters are applied.
  k.prefs().setInt(GameConstants::noAngryCustomer, 1);
  k.prefs().setInt(GameConstants::numberOfCustomerBoosts, 1);
  k.prefs().setInt(GameConstants::totalCupCakes, 1);
  k.t.advanceGame(4.0);
  Customer* c = byNumber(k, 1);
  ASSERT_TRUE(c->noAngryMode);
  k.t.tap("/Kitchen/Tray");
  // One dish at customerTime 6 gives 2 s of patience, so 20 s would be far more than enough for
  // him to leave.
  k.t.advanceGame(20.0);
  EXPECT_TRUE(c->isWaiting);
  EXPECT_FLOAT_EQ(c->patienceBar->fillAmount(), 1.0f);
  EXPECT_EQ(k.table->customersInOut, 0);
  // The default of -1 tells a stored 0 from a key that was never written. The cupcake is spent
  // although his bar was already full.
  EXPECT_EQ(k.prefs().getInt(GameConstants::totalCupCakes, -1), 0);
}

// --- Paying ---------------------------------------------------------------------------------------------

TEST(Booking, DoubleCoinsDoubleTheRewardButNotTheComboCoins) {
  Job job;
  job.coins = 1;
  job.orders = {{"T1_A1"}};
  Kitchen k(job);
  k.prefs().setInt(GameConstants::doubleCoins, 1);
  k.prefs().setInt(GameConstants::numberOfDoubleCoinsBoosts, 2);
  k.t.advanceGame(4.0);
  EXPECT_TRUE(k.table->doubleCoinsOn);
  k.tap("T1_A1", 7);
  k.t.advanceGame(5.0);
  EXPECT_EQ(k.table->currentCoins, 14);
  EXPECT_TRUE(k.completedShown());
  // The table books 7 x 2 = 14. The combo coins are added to the bank at their plain value.
  EXPECT_EQ(k.bankedCoins(), 14 + k.combo->comboCoins);
}

TEST(Booking, AnAngryCustomerPaysHisCoinsButWinsNoThumb) {
  Job job;
  job.coins = 0;
  job.thumbs = 2;
  job.customerTime = 10;
  job.orders = {{"T1_A1"}, {"T1_A1"}};
  Kitchen k(job);
  k.t.advanceGame(6.1);  // the first customer turned angry at 5.9 s
  Customer* angry = byNumber(k, 1);
  ASSERT_TRUE(angry->isAngery);
  k.tap("T1_A1", 6);
  k.t.advanceGame(0.8);
  // The task icon goes out when he turns angry and serving him does not bring it back, so no thumb
  // is won when he pays.
  EXPECT_FALSE(angry->targetedImage->gameObject().activeSelf());
  k.t.advanceGame(0.6);
  EXPECT_EQ(k.table->currentCoins, 6);
  EXPECT_EQ(k.table->thumbsUp, 0);

  k.t.advanceGame(2.0);  // the second customer, calm, served at once
  k.serveAll(6);
  k.t.advanceGame(2.0);
  EXPECT_EQ(k.table->currentCoins, 12);
  EXPECT_EQ(k.table->thumbsUp, 1);
  k.t.advanceGame(3.0);
  EXPECT_TRUE(hasEvent(k, "cust_no1_out_of_2_At_K0_L20get_Angry"));
  EXPECT_TRUE(hasEvent(k, "cust_no2_out_of_2_At_K0_L20is_served"));
  // Two thumbs are asked of two customers, so losing the first makes the target unreachable and
  // the level ends with the offer instead of the completed screen.
  EXPECT_TRUE(k.offerShown());  // one thumb of two
}

TEST(Booking, ADishesTaskCountsEveryDishACustomerGot) {
  Job job;
  job.coins = 0;
  job.dishes = 3;
  job.orders = {{"T1_A1", "T1_B1", "T1_C1"}};
  Kitchen k(job);
  k.playServing(10.0);
  // One customer with three dishes adds 3, so this total counts dishes and not customers.
  EXPECT_EQ(k.table->serveDishes, 3);
  EXPECT_TRUE(k.completedShown());
}

// --- Faults that must stay mended ----------------------------------------------------------------------

TEST(SendsThatFindNobody, WaitForACustomerOrSeatToComeFreeSoTheLevelEnds) {
  struct Case {
    const char* name;
    int pool;
    int seats;
    double idle;  // seconds before anyone is served
  };
  for (const Case& c : {Case{"one customer in the pool", 1, 4, 0.0}, Case{"one seat", 3, 1, 9.0}}) {
    SCOPED_TRACE(c.name);
    Job job;
    // Six orders are more than the pool or the seats can take at once, so some sends must find
    // nobody free. Such a send has to be repeated later: if it were dropped, customersInOut would
    // stay below 6 and the level would not end.
    job.orders = std::vector<std::vector<std::string>>(6, {"T1_A1"});
    KitchenOptions options;
    options.customers = c.pool;
    options.seats = c.seats;
    Kitchen k(job, options);
    k.t.advanceGame(c.idle);
    // Nobody is marked sent without a seat.
    int sent = 0;
    for (int i = 0; i < c.pool; ++i) sent += k.customer(i)->isSent ? 1 : 0;
    // Both cases allow one customer at a time: min(1, 4) and min(3, 1) are 1.
    EXPECT_LE(sent, std::min(c.pool, c.seats));
    k.playServing(90.0);
    EXPECT_EQ(k.sent(), 6);
    EXPECT_EQ(k.table->customersInOut, 6);
    EXPECT_TRUE(k.table->isGameCompleted);
    EXPECT_TRUE(k.completedShown());
  }
}

TEST(LevelEndReset, ACustomerResetWhileWalkingInNeverOpensHisOrders) {
  KitchenOptions options;
  options.walkIn = 2.0f;
  Kitchen k(targets(5, 0, 0, 6), options);  // the clock runs out at 9 s
  k.t.advanceGame(8.5);
  Customer* walking = byNumber(k, 2);
  ASSERT_NE(walking, nullptr);
  ASSERT_FALSE(walking->isWaiting);
  // The clock runs out at 9 s and his 2 s walk would be over by 10.5 s. Checking at 12.5 s catches
  // an arrival step that survived the reset and would open the order box.
  k.t.advanceGame(4.0);
  EXPECT_TRUE(k.table->isTimeOut);
  EXPECT_FALSE(walking->isWaiting);
  EXPECT_FALSE(walking->orderBox->activeSelf());
  EXPECT_TRUE(k.queue->customerOnTableList.empty());
  k.t.advanceGame(1.0);
  EXPECT_FALSE(walking->isSent);
}

TEST(LateDish, ADishReachingACustomerWhoAlreadyPaidBooksNothing) {
  Job job;
  job.customerTime = 10;
  job.coins = 0;
  job.dishes = 5;
  Kitchen k(job);
  k.t.advanceGame(7.75);  // his patience runs out at 7.9 s
  Customer* c = byNumber(k, 1);
  ASSERT_TRUE(c->isWaiting);
  // Tapped 0.15 s before his patience ends, while he still waits, so the dish is matched to him
  // but lands after he has begun to pay.
  engine::Ref<TestDish> dish(&k.tap("T1_A1", 8));
  k.t.advanceGame(0.2);
  ASSERT_TRUE(c->isPaying());
  k.t.advanceGame(1.5);
  EXPECT_FALSE(dish);  // its plate was freed all the same
  EXPECT_EQ(c->rewardOfItems, 0);
  EXPECT_EQ(k.combo->comboCounter, 0);  // nor does a dish nobody ate advance the combo
  EXPECT_EQ(k.table->currentCoins, 0);
  EXPECT_EQ(k.table->serveDishes, 0);
  EXPECT_EQ(k.table->customersInOut, 1);
}

TEST(LateDish, APaymentUnderWayBooksWhatItStartedWithEvenIfTheLevelResetsTheCustomer) {
  Kitchen k(targets(5, 0, 0, 60));
  k.t.advanceGame(5.5);  // served after the first end check, so the next comes at 10 s
  Customer* c = byNumber(k, 1);
  k.tap("T1_A1", 5);
  while (!c->isPaying()) k.t.advanceFrames(1);
  k.table->timeEndOfLevel();  // the clock runs out during the icon flight
  // The reset clears the reward on the customer at once, yet 5 coins are booked below. The payment
  // therefore works from the amount it took when it started, not from this field when the icons
  // land.
  EXPECT_EQ(c->rewardOfItems, 0);
  k.t.advanceGame(1.0);
  EXPECT_EQ(k.table->currentCoins, 5);
  k.t.advanceGame(5.0);
  EXPECT_TRUE(k.completedShown());
}

TEST(Cupcake, GoesToTheLeastPatientWaitingCustomerAndIsSpentOnce) {
  Job job;
  job.customerTime = 30;
  // Three dishes give the full 30 s, so a refill by the cupcake is easy to tell from the 4 s set
  // by hand below.
  job.orders = {{"T1_A1", "T1_A1", "T1_A1"}, {"T1_A1", "T1_A1", "T1_A1"}, {"T1_A1", "T1_A1", "T1_A1"}};
  Kitchen k(job);
  k.prefs().setInt(GameConstants::totalCupCakes, 1);
  // Nobody shows an order yet: the tray does nothing.
  k.t.advanceGame(3.5);
  k.t.tap("/Kitchen/Tray");
  EXPECT_EQ(k.prefs().getInt(GameConstants::totalCupCakes, -1), 1);

  k.t.advanceGame(12.0);  // the first two wait
  Customer* a = byNumber(k, 1);
  Customer* b = byNumber(k, 2);
  a->timeOfCustomer = 9.0f;
  b->timeOfCustomer = 4.0f;
  a->isAngery = b->isAngery = true;
  // The result is a position counted from zero and not a yes or no: 1 is the second customer,
  // whose 4 s are less than the 9 s of the first.
  EXPECT_EQ(k.table->isAnyCustomerWaiting(), 1);
  k.t.tap("/Kitchen/Tray");
  // The cupcake is taken from the stock on the tap, while its effect on the customer comes when it
  // lands.
  EXPECT_EQ(k.prefs().getInt(GameConstants::totalCupCakes, -1), 0);
  EXPECT_EQ(k.t.component<engine::Text>("/Kitchen/Tray/Count")->text(), "0");
  k.t.advanceGame(0.6);
  // He is back at 30 s, less whatever has ticked away since it landed.
  EXPECT_GT(b->timeOfCustomer, 28.0f);
  EXPECT_FALSE(b->isAngery);
  EXPECT_TRUE(a->isAngery);
  // With nothing in stock the tap must leave the count at 0 and not take it to -1, although
  // customers are waiting.
  k.t.tap("/Kitchen/Tray");
  EXPECT_EQ(k.prefs().getInt(GameConstants::totalCupCakes, -1), 0);
}

TEST(Cupcake, TiesGoToTheLaterCustomer) {
  Job job;
  job.orders = {{"T1_A1", "T1_A1", "T1_A1"}, {"T1_A1", "T1_A1", "T1_A1"}, {"T1_A1", "T1_A1", "T1_A1"}};
  Kitchen k(job);
  k.t.advanceGame(16.0);
  byNumber(k, 1)->timeOfCustomer = 5.0f;
  byNumber(k, 2)->timeOfCustomer = 2.0f;
  byNumber(k, 3)->timeOfCustomer = 2.0f;
  // Customers two and three tie at 2 s and position 2 is the third, so an equal value found later
  // replaces the earlier choice.
  EXPECT_EQ(k.table->isAnyCustomerWaiting(), 2);
}

TEST(Cupcake, ACupcakeWhoseCustomerLeftDuringItsFlightIsNotSpent) {
  Kitchen k(targets(5, 0, 0, 60));
  k.prefs().setInt(GameConstants::totalCupCakes, 2);
  k.t.advanceGame(4.0);
  k.t.tap("/Kitchen/Tray");
  EXPECT_EQ(k.prefs().getInt(GameConstants::totalCupCakes, -1), 1);
  k.table->timeEndOfLevel();  // everyone leaves while it flies
  k.t.advanceGame(0.6);
  // The stock goes 2, 1, 2: the tap takes the cupcake, and landing without a customer to feed
  // gives it back. The count on the tray must follow.
  EXPECT_EQ(k.prefs().getInt(GameConstants::totalCupCakes, -1), 2);
  EXPECT_EQ(k.t.component<engine::Text>("/Kitchen/Tray/Count")->text(), "2");
}

// --- Boosters --------------------------------------------------------------------------------------------

TEST(Boosters, EachSwitchedOnBoosterIsSpentAppliedAndFliesToTheNextSlot) {
  Kitchen k(Job{});
  k.prefs().setInt(GameConstants::instantCooking, 1);
  k.prefs().setInt(GameConstants::doubleCoins, 1);
  k.prefs().setInt(GameConstants::noBurnStove, 2);  // only 1 counts as on
  k.prefs().setInt(GameConstants::numberOfInstantCookBoosts, 3);
  k.prefs().setInt(GameConstants::numberOfDoubleCoinsBoosts, 1);
  k.prefs().setInt(GameConstants::numberOfNoBurnBoosts, 1);
  k.t.advanceGame(1.1);
  EXPECT_EQ(k.prefs().getInt(GameConstants::numberOfInstantCookBoosts, -1), 2);
  EXPECT_EQ(k.prefs().getInt(GameConstants::numberOfDoubleCoinsBoosts, -1), 0);
  EXPECT_EQ(k.prefs().getInt(GameConstants::numberOfNoBurnBoosts, -1), 1);
  // The switches are used up at once, so a level that is never finished cannot spend them again.
  EXPECT_EQ(k.prefs().getInt(GameConstants::instantCooking, -1), 0);
  EXPECT_EQ(k.prefs().getInt(GameConstants::doubleCoins, -1), 0);
  EXPECT_TRUE(k.boosters->isInstantCooking && k.boosters->isDoubleCoins);
  EXPECT_FALSE(k.boosters->isBurntSave);
  EXPECT_TRUE(k.table->doubleCoinsOn);
  // The comparison includes the order: booster effects reach the stations before the upgrades. No
  // entry for burning appears, because that switch holds 2.
  EXPECT_EQ(k.stations.calls,
            (Calls{"stoves: instant cooking", "items: instant cook", "items: instant cooking",
                   "upgradeStoves", "upgradeItems", "upgradePlates", "upgradeHolders", "upgradeMakers"}));
  // Slots are handed out in the order boosters are applied, so the unused first booster leaves no
  // gap and the second one takes the slot at -400.
  EXPECT_EQ(k.t.find("/Canvas/HUD/Boosters/Booster2")->position(), (engine::Vec2{-400, 800}));
  EXPECT_EQ(k.t.find("/Canvas/HUD/Boosters/Booster3")->position(), (engine::Vec2{-300, 800}));
}

TEST(Boosters, ABoosterSwitchedOnWithNoneInStockIsNotApplied) {
  Kitchen k(Job{});
  k.prefs().setInt(GameConstants::doubleCoins, 1);
  k.prefs().setInt(GameConstants::numberOfDoubleCoinsBoosts, 0);
  k.prefs().setInt(GameConstants::noAngryCustomer, 1);
  k.prefs().setInt(GameConstants::numberOfCustomerBoosts, 1);
  k.t.advanceFrames(1);
  EXPECT_FALSE(k.table->doubleCoinsOn);
  EXPECT_EQ(k.prefs().getInt(GameConstants::numberOfDoubleCoinsBoosts, -1), 0);
  // The switch is cleared even though nothing was applied, so it does not stay on for a later
  // level.
  EXPECT_EQ(k.prefs().getInt(GameConstants::doubleCoins, -1), 0);
  // The calm mode is given to the whole pool on the first frame, before anyone is sent, so later
  // customers have it too.
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(k.customer(i)->noAngryMode);
}

TEST(Boosters, MoreBoostersThanSlotsShareTheFirstAndTheLevelEndClearsEverySwitch) {
  Kitchen k(Job{});
  for (const auto* key :
       {&GameConstants::noBurnStove, &GameConstants::instantCooking, &GameConstants::doubleCoins}) {
    k.prefs().setInt(*key, 1);
  }
  k.prefs().setInt(GameConstants::numberOfNoBurnBoosts, 1);
  k.prefs().setInt(GameConstants::numberOfInstantCookBoosts, 1);
  k.prefs().setInt(GameConstants::numberOfDoubleCoinsBoosts, 1);
  k.t.advanceGame(1.1);
  EXPECT_EQ(k.t.find("/Canvas/HUD/Boosters/Booster1")->position(), (engine::Vec2{-400, 800}));
  EXPECT_EQ(k.t.find("/Canvas/HUD/Boosters/Booster2")->position(), (engine::Vec2{-300, 800}));
  // There are two slots, at -400 and -300. The third booster finds none left and falls back to the
  // first, on top of Booster1.
  EXPECT_EQ(k.t.find("/Canvas/HUD/Boosters/Booster3")->position(), (engine::Vec2{-400, 800}));
  EXPECT_EQ(k.stations.calls.front(), "stoves: no burning");

  k.prefs().setInt(GameConstants::noAngryCustomer, 1);  // switched on again meanwhile
  // Only the first switch is on at this point, since the other three were used up at the start.
  // The reset must leave all four at 0.
  k.table->resetBoosts();
  for (const auto* key : {&GameConstants::noAngryCustomer, &GameConstants::noBurnStove,
                          &GameConstants::instantCooking, &GameConstants::doubleCoins}) {
    EXPECT_EQ(k.prefs().getInt(*key, -1), 0) << *key;
  }
}

TEST(Boosters, TheAutoServeButtonStaysLockedAndTakesNoTaps) {
  Kitchen k(Job{});
  auto& button = k.t.world().createObject("AutoServe", k.t.find("/Canvas/HUD"));
  auto& image = button.addComponent<engine::Image>();
  auto& boost = button.addComponent<AutoServeCustomerBoost>();
  // The link to the boosters is set before the first frame, so it is there when the button first
  // runs.
  boost.powerUp = k.boosters;
  k.t.advanceFrames(1);
  EXPECT_FALSE(boost.isUnlocked);
  // Being locked does not deactivate the object. It is drawn in a clear colour and is no raycast
  // target, so it can neither be seen nor catch a tap.
  EXPECT_FALSE(image.raycastTarget());
  EXPECT_EQ(image.color(), engine::Color::clear());
  EXPECT_EQ(k.prefs().getInt(GameConstants::isautoServeCustomersUnlocked, 0), 0);
}

}  // namespace
}  // namespace kitchen_level
