// The continue offer: its opening, the advert grant, the two boosters, the buy control through the
// in-level shop, and refusing.

#include <gtest/gtest.h>

#include "KitchenUiFixture.h"
#include "data/GameEconomy.h"
#include "engine/ui/Image.h"
#include "kitchen/Table.h"
#include "kitchen/TimerOrCustomer.h"
#include "kitchen/UiMAnager.h"

namespace kitchen_ui {
namespace {

// Drives a simulated kitchen level to its end and checks how the dialog that offers more time or
// more customers opens, grants, sells and refuses. Two helpers bring a timer level or a customer
// level to the point where the offer is up and the time scale is 0, and most tests start from one
// of them. The tests then tap controls by their canvas path and read the outcome from the table,
// the clock and the stored preferences. Double taps recur because a dialog takes a moment to close
// and must not grant or charge twice meanwhile.
const std::string kWarning = "/Canvas/WarningOverlay/Warning";
const std::string kFail = "/Canvas/LevelFailOverlay/LevelFail";

float timeScale(KitchenUi& k) { return k.world().timeScale(); }

// Plays a timer level of 30 s to the moment its offer is open and frozen.
void outOfTime(KitchenUi& k, Job job = {.time = 30, .coins = 100}) {
  k.play(job);
  // The wave starts the clock at 3 s, the clock runs 30 s, the end check follows 5 s later, and
  // 0.2 s is margin. The sum fits only the default 30 s job, so a job with another time would miss
  // the opening.
  k.advanceGame(3.0 + 30.0 + 5.0 + 0.2);
  ASSERT_TRUE(k.active(kWarning)) << "the clock's end check opens the offer";
  // The offer opens with a tween and freezes the game after it, so the time scale is read only
  // once that has passed. A failed ASSERT here leaves the helper, not the calling test.
  k.advance(0.7);
  ASSERT_FLOAT_EQ(timeScale(k), 0.0f);
}

// Plays a customer level of `customers` to its offer: the wave's four sends, then every customer
// leaves his seat at once (each departure is a send attempt), and the end check 2 s later.
void outOfCustomers(KitchenUi& k, int customers) {
  k.play({.coins = 100, .customers = customers});
  // The wave's sends fall at 3, 8, 15 and 24 s, so 24.5 s lands just after the fourth.
  k.advanceGame(24.5);
  // These calls come on top of the four sends, so the customer counter overshoots the job: with 10
  // customers it ends at 4 + 10 = 14, while customersInOut stops at 10.
  for (int i = 0; i < customers; ++i) k.table().sendNextCustomer();
  k.advanceGame(2.1);
  ASSERT_TRUE(k.active(kWarning));
  k.advance(0.7);
  ASSERT_FLOAT_EQ(timeScale(k), 0.0f);
}

TEST(ContinueOffer, OutOfTimeAsksForFortySecondsWithTheTimePicture) {
  KitchenUi k;
  outOfTime(k);
  EXPECT_EQ(k.text(kWarning + "/Body/Heading"), "Out of Time!");
  EXPECT_EQ(k.text(kWarning + "/Body/Question"), "Want 40 Seconds More?");
  EXPECT_EQ(k.t().component<engine::Image>(kWarning + "/Body/Picture")->sprite(), "alert/time");
  const int price = std::stoi(k.text(kWarning + "/Body/Price"));
  // The price is random, so the label is compared with the field that holds it and then only
  // checked to lie within 30 to 39.
  EXPECT_EQ(price, k.ui().randomGemNumber);
  EXPECT_GE(price, 30);
  EXPECT_LE(price, 39);
  EXPECT_TRUE(k.active(kWarning + "/Body/Offer"));
  EXPECT_FALSE(k.active(kWarning + "/Body/FreeOffer"));
  EXPECT_EQ(k.ui().shopStatus, 1);
}

TEST(ContinueOffer, TheAdvertRestartsTheClockWithItsSecondsAndTheJobsFirstCustomer) {
  KitchenUi k;
  outOfTime(k);
  k.ads().rewardReady = true;
  k.tap(kWarning + "/Body/Advert");
  ASSERT_EQ(k.ads().rewardShows, 1);
  EXPECT_TRUE(k.active(kWarning));  // nothing until the reward is earned
  // The reward callback, not the tap, makes the grant. The time scale is back at 1 in the same
  // step, before the dialog has closed.
  k.ads().earnReward();
  EXPECT_FLOAT_EQ(timeScale(k), 1.0f);
  k.ui().OnClickReward();  // a second grant while it closes changes nothing
  k.advanceGame(0.65);
  EXPECT_FALSE(k.active(kWarning));
  EXPECT_TRUE(k.active("/Canvas/HUD"));
  Table& table = k.table();
  EXPECT_FALSE(table.isGameCompleted);
  EXPECT_FALSE(table.isTimeOut);
  EXPECT_EQ(table.customerCounter, 0);
  EXPECT_EQ(table.customersInOut, 0);
  // The clock had run down to 0, so the 40 granted seconds are all it holds; a second grant would
  // have shown 80.
  EXPECT_EQ(k.clock().totalToDecrease, 40);
  EXPECT_TRUE(k.clock().isTimeRunning);
  k.advanceGame(3.0);
  EXPECT_EQ(table.customerCounter, 1);
  EXPECT_EQ(table.idsOfOrders, *KitchenUi::orderOf(1));
  // Two ticks, then the new wave's first send starts the clock's second afresh.
  EXPECT_EQ(k.clock().totalToDecrease, 38);
  // The level can run out again and is offered again.
  k.advanceGame(38.0 + 5.2);
  // About 3.65 s had passed since the grant when the clock read 38. It was restarted at 3 s, so it
  // reaches 0 at 41 s and the end check comes at 46 s; the last advance ends at 46.85 s.
  EXPECT_TRUE(k.active(kWarning));
}

TEST(ContinueOffer, FourMoreCustomersResendTheJobsLastFourOrders) {
  KitchenUi k;
  outOfCustomers(k, 10);
  EXPECT_EQ(k.text(kWarning + "/Body/Heading"), "Out of Customers!");
  EXPECT_EQ(k.text(kWarning + "/Body/Question"), "Want 4 Customers More?");
  EXPECT_EQ(k.t().component<engine::Image>(kWarning + "/Body/Picture")->sprite(), "alert/customers");
  Table& table = k.table();
  ASSERT_EQ(table.customerCounter, 14);
  ASSERT_EQ(table.customersInOut, 10);

  k.ads().rewardReady = true;
  k.tap(kWarning + "/Body/Advert");
  k.ads().earnReward();
  k.advanceGame(0.65);
  // The grant rewinds the counter to the job's size less four, 10 - 4 = 6, and not to 14 - 4.
  // Customers 7 to 10 are therefore the ones sent again.
  EXPECT_EQ(table.customerCounter, 6);
  EXPECT_EQ(table.customersInOut, 6);
  EXPECT_EQ(k.text("/Canvas/HUD/Clock/Count"), "4");
  for (int customer = 7; customer <= 10; ++customer) {
    // Waits before each send of the new wave, indexed from customer 7. With the 0.65 s already
    // spent, the checks fall at 3.65, 8.65, 15.65 and 24.65 s, each shortly after its send.
    const double next[] = {3.0, 5.0, 7.0, 9.0};
    k.advanceGame(next[customer - 7]);
    EXPECT_EQ(table.customerCounter, customer);
    EXPECT_EQ(table.idsOfOrders, *KitchenUi::orderOf(customer));
  }
  EXPECT_EQ(k.text("/Canvas/HUD/Clock/Count"), "0");
}

TEST(ContinueOffer, AJobOfFewerThanFourCustomersSendsThemAll) {
  KitchenUi k;
  outOfCustomers(k, 3);
  k.tap(kWarning + "/Body/Offer/CustomerBooster");
  // 3 - 4 would be negative, so the rewind stops at 0 and the whole job is played again, with 3
  // customers left on the display.
  EXPECT_EQ(k.table().customerCounter, 0);
  EXPECT_EQ(k.table().customersInOut, 0);
  EXPECT_EQ(k.text("/Canvas/HUD/Clock/Count"), "3");
  k.advanceGame(3.1);
  EXPECT_EQ(k.table().idsOfOrders, *KitchenUi::orderOf(1));
}

TEST(ContinueOffer, WithoutARewardedAdvertTheNoticeShowsAndTheOfferStays) {
  KitchenUi k;
  outOfTime(k);
  k.tap(kWarning + "/Body/Advert");
  EXPECT_EQ(k.ads().rewardShows, 0);
  // Counts active children by name, so a notice that was shown twice would give 2 and a hidden one
  // gives 0.
  auto notices = [&] {
    int n = 0;
    for (const auto& child : k.find("/Canvas")->children())
      n += child->name() == "NoReward" && child->activeSelf();
    return n;
  };
  EXPECT_EQ(notices(), 1);
  EXPECT_TRUE(k.active(kWarning));
  EXPECT_FLOAT_EQ(timeScale(k), 0.0f);
  // The game is still frozen here, so the notice has to time itself out without the help of game
  // time.
  k.advance(1.6);
  EXPECT_EQ(notices(), 0);
}

TEST(ContinueOffer, TheFirstUseOfEachBoosterIsFreeAndLaterUsesSpendTheStock) {
  KitchenUi k;
  k.setPref("TotalNumberOFExrtTimeBoosts", 2);
  outOfTime(k);
  k.tap(kWarning + "/Body/Offer/TimeBooster");
  k.tap(kWarning + "/Body/Offer/TimeBooster");  // the second tap while it closes does nothing
  EXPECT_FLOAT_EQ(timeScale(k), 1.0f);
  EXPECT_EQ(k.clock().totalToDecrease, 40);
  // The free use is recorded in its own preference and leaves the stock at 2. From then on a use
  // costs one, which the second offer below shows with 2 going to 1.
  EXPECT_EQ(k.pref("firstTryExtraTime"), 1);
  EXPECT_EQ(k.pref("TotalNumberOFExrtTimeBoosts"), 2);
  k.advanceGame(0.6);
  EXPECT_FALSE(k.active(kWarning));
  EXPECT_FALSE(k.find("/Canvas/WarningOverlay")->activeSelf());

  // A generous wait for the second offer: the delay before the new wave, the 40 granted seconds,
  // the 5 s to the end check and a margin.
  k.advanceGame(3.0 + 40.0 + 5.0 + 0.2);
  ASSERT_TRUE(k.active(kWarning));
  k.advance(0.7);
  k.tap(kWarning + "/Body/Offer/TimeBooster");
  EXPECT_EQ(k.pref("TotalNumberOFExrtTimeBoosts"), 1);
  EXPECT_EQ(k.clock().totalToDecrease, 40);
}

TEST(ContinueOffer, ABoosterWithNothingInStockGrantsNothing) {
  KitchenUi k;
  // Marks the free use as already taken, so that the empty stock alone decides the outcome.
  k.setPref("firstTryExtraCustomer", 1);
  k.setPref("TotalNumberOFExrtaCustomerBoosts", 0);
  outOfCustomers(k, 6);
  k.tap(kWarning + "/Body/Offer/CustomerBooster");
  EXPECT_EQ(k.pref("TotalNumberOFExrtaCustomerBoosts"), 0);
  // Still 4 sends + 6 departures = 10, so nothing was rewound. Once one booster is in stock, the
  // same tap takes it and rewinds to 6 - 4 = 2.
  EXPECT_EQ(k.table().customerCounter, 10);
  EXPECT_TRUE(k.active(kWarning));
  EXPECT_FLOAT_EQ(timeScale(k), 0.0f);

  k.setPref("TotalNumberOFExrtaCustomerBoosts", 1);
  k.tap(kWarning + "/Body/Offer/CustomerBooster");
  EXPECT_EQ(k.pref("TotalNumberOFExrtaCustomerBoosts"), 0);
  EXPECT_EQ(k.table().customerCounter, 2);
  EXPECT_FALSE(k.table().isGameCompleted);
}

TEST(ContinueOffer, ABoosterUsedDuringTheOpeningTweenLeavesTheGameRunning) {
  KitchenUi k;
  k.play({.time = 30, .coins = 100});
  // Stops 0.1 s after the end check, while the opening tween is still under way and its freeze is
  // still to come. The tap must cancel that freeze, or the granted clock would stand still.
  k.advanceGame(3.0 + 30.0 + 5.0 + 0.1);
  ASSERT_TRUE(k.active(kWarning));
  k.tap(kWarning + "/Body/Offer/TimeBooster");
  k.advance(1.0);
  EXPECT_FLOAT_EQ(timeScale(k), 1.0f);
  EXPECT_TRUE(k.clock().isTimeRunning);
}

TEST(ContinueOffer, BuyingOpensTheShopOnceAndItsCloseBringsTheOfferBackWithANewPrice) {
  KitchenUi k;
  outOfTime(k);
  k.tap(kWarning + "/Body/Offer/Buy");
  k.tap(kWarning + "/Body/Offer/Buy");
  EXPECT_FLOAT_EQ(timeScale(k), 1.0f);
  k.advanceGame(0.65);
  EXPECT_FALSE(k.active(kWarning));
  EXPECT_TRUE(k.active("/Canvas/ShopOverlay/Shop"));
  // The click flag has to be down again by now, since the same dialog returns after the shop and
  // its booster must answer a new tap.
  EXPECT_FALSE(k.ui().isWarningDialogueClicked);
  // Long enough for the curtains and then the panel, after which the shop freezes the game.
  k.advance(2.6);
  EXPECT_FLOAT_EQ(timeScale(k), 0.0f);
  k.tap("/Canvas/ShopOverlay/Shop/Close");
  k.advance(1.6);
  EXPECT_TRUE(k.active(kWarning));
  EXPECT_EQ(std::stoi(k.text(kWarning + "/Body/Price")), k.ui().randomGemNumber);
  EXPECT_GE(k.ui().randomGemNumber, 30);
  EXPECT_LE(k.ui().randomGemNumber, 39);
  // The gem price is only shown, never charged.
  EXPECT_EQ(k.pref("TotalGemsOfTheGame"), 0);
  // The offer works again after the shop.
  k.advance(0.7);
  k.tap(kWarning + "/Body/Offer/TimeBooster");
  EXPECT_EQ(k.clock().totalToDecrease, 40);
}

TEST(ContinueOffer, RefusingFailsTheLevelOnce) {
  KitchenUi k;
  k.setPref("TotalEnergyOfTheGame", 3);
  outOfTime(k);
  k.tap(kWarning + "/Body/No");
  k.tap(kWarning + "/Body/No");
  k.ads().rewardReady = true;
  k.tap(kWarning + "/Body/Offer/TimeBooster");  // too late: the offer is closing
  EXPECT_FLOAT_EQ(timeScale(k), 1.0f);
  k.advanceGame(0.65);
  EXPECT_FALSE(k.active(kWarning));
  EXPECT_TRUE(k.active(kFail));
  // One energy is spent for two taps, 3 to 2. The free booster use is also still unspent, so the
  // late tap on it had no effect.
  EXPECT_EQ(k.pref("TotalEnergyOfTheGame"), 2);
  EXPECT_EQ(k.pref("firstTryExtraTime"), 0);
  EXPECT_FALSE(k.clock().isTimeRunning);
}

TEST(ContinueOffer, ASceneCounterAboveZeroFailsWithoutTheOffer) {
  for (int counter : {1, 2}) {
    KitchenUi k;
    k.play({.time = 30, .coins = 100});
    k.ui().warningDialogueCounter = counter;
    // 3 + 30 + 5 + 0.2 s, just past the end check, which goes straight to the fail dialog for
    // either counter value.
    k.advanceGame(38.2);
    EXPECT_FALSE(k.active(kWarning)) << counter;
    EXPECT_TRUE(k.active(kFail)) << counter;
  }
  KitchenUi k;
  k.play({.time = 30, .coins = 100});
  k.ui().warningDialogueCounter = 2;
  // Called directly, without waiting for the end check, to test the dialog's own limit apart from
  // the table's.
  k.ui().showWarningDialogue();  // the offer's own rule: above 1 fails at once
  EXPECT_TRUE(k.active(kFail));
  EXPECT_FALSE(k.active(kWarning));
}

}  // namespace
}  // namespace kitchen_ui
