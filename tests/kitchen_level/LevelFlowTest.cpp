#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KitchenFixture.h"

namespace kitchen_level {
namespace {

// Game time of each send, sampled every frame for `seconds`, while `serve` says whether orders
// are served as soon as they show.
std::vector<double> sendTimes(Kitchen& k, double seconds, bool serve) {
  std::vector<double> times;
  int seen = k.sent();
  const double end = k.t.world().time().time() + seconds;
  while (k.t.world().time().time() < end && k.t.world().timeScale() > 0.0f) {
    if (serve) k.serveAll();
    k.t.advanceFrames(1);
    while (seen < k.sent()) {
      times.push_back(k.t.world().time().time());
      ++seen;
    }
  }
  return times;
}

void expectTimes(const std::vector<double>& actual, const std::vector<double>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_NEAR(actual[i], expected[i], 0.05) << "send " << i + 1;
  }
}

// --- Opening and sends -------------------------------------------------------------------------

TEST(LevelOpening, CopiesTheJobAndPicksTaskAndMode) {
  struct Case {
    Job job;
    int task;
    int warningNumber;
  };
  const std::vector<Case> cases = {
      {targets(50, 4, 0, 90), 0, 0},
      {targets(0, 4, 2), 1, 1},
      {targets(0, 0, 2), 2, 1},
  };
  for (const auto& c : cases) {
    Kitchen k(c.job);
    k.t.advanceFrames(1);
    EXPECT_EQ(k.table->currentTask, c.task);
    EXPECT_EQ(k.table->warningNumber, c.warningNumber);
    EXPECT_EQ(k.table->totalCustomersOfLevel, 3);
    EXPECT_EQ(k.table->targetLCustomerTime, 300);
    EXPECT_EQ(k.customer(0)->totalTime, 300);
    // The head-up display was told: the clock shows seconds, the counter customers.
    EXPECT_EQ(k.clock->totalToDecrease, c.job.time > 0 ? c.job.time : 3);
    EXPECT_EQ(k.clock->iconNumberActive, c.job.time > 0 ? 0 : 1);
  }
}

TEST(LevelOpening, UnlockMarksShowTheStationsAndSkipNumbersOutsideTheList) {
  Job job;
  job.unlockItems = {2, 7, -1, 0};
  Kitchen k(job);
  k.t.advanceFrames(1);
  EXPECT_EQ(k.prefs().getInt("Unlock_Item_Status" + std::string("Station2"), 0), 1);
  EXPECT_EQ(k.prefs().getInt("Unlock_Item_Status" + std::string("Station0"), 0), 1);
  EXPECT_FALSE(k.prefs().hasKey("Unlock_Item_Status" + std::string("Station1")));
  EXPECT_TRUE(k.shown("/Kitchen/Stations/Station2"));
  EXPECT_TRUE(k.shown("/Kitchen/Stations/Station0"));
  EXPECT_FALSE(k.shown("/Kitchen/Stations/Station1"));
  // The stations read their counts after the boosters, once, in this order.
  EXPECT_EQ(k.stations.calls,
            (Calls{"upgradeStoves", "upgradeItems", "upgradePlates", "upgradeHolders", "upgradeMakers"}));
}

TEST(CustomerSending, TheWaveSendsAt3_8_15And24ThenOnePerDeparture) {
  Job job;
  job.orders = {{"T1_A1"}, {"T1_A1"}, {"T1_A1"}, {"T1_A1"}, {"T1_A1"}, {"T1_A1"}};
  Kitchen k(job);
  expectTimes(sendTimes(k, 25.0, false), {3, 8, 15, 24});
  EXPECT_EQ(k.table->customerCounter, 4);

  // Serving lets them leave; each departure sends the next until the six are out.
  k.playServing(30.0);
  EXPECT_EQ(k.sent(), 6);
  EXPECT_EQ(k.table->customersInOut, 6);
  EXPECT_EQ(k.table->customerCounter, 10);  // the counters relation the continue relies on
  EXPECT_TRUE(k.table->isGameCompleted);
}

TEST(CustomerSending, TheFirstLevelTutorialSendsEachCustomerWhenThePreviousLeaves) {
  Job job;
  job.level = 11;
  job.time = 60;
  job.orders = {{"T1_A1"}, {"T1_A1"}};
  Kitchen k(job);
  // Nobody serves: the tutorial customer waits, calm, and nobody else comes.
  expectTimes(sendTimes(k, 20.0, false), {3});
  EXPECT_TRUE(k.table->isFirstLevelTutorial);
  EXPECT_TRUE(k.customer(0)->noAngryMode || k.customer(1)->noAngryMode || k.customer(2)->noAngryMode ||
              k.customer(3)->noAngryMode);
  EXPECT_EQ(k.tutorial->ids, (Calls{"T1_A1"}));
  EXPECT_FALSE(k.clock->isTimeRunning);

  const auto times = sendTimes(k, 10.0, true);
  ASSERT_EQ(times.size(), 1u);
  EXPECT_GT(times[0], 21.0);  // only after the first one left his seat
  EXPECT_FALSE(k.clock->isTimeRunning);
  // The tutorial send took one second off the clock's count while it was not running.
  EXPECT_EQ(k.clock->totalToDecrease, 58);
}

TEST(CustomerSending, TheTutorialTargetsTakeNoTapsUntilTheFirstOrderShowsOnAnUnservedTutorialLevel) {
  Job job;
  job.level = 11;
  for (bool servedBefore : {false, true}) {
    SCOPED_TRACE(servedBefore);
    Kitchen k(job);
    if (servedBefore) k.prefs().setInt("First_Level_Status11", 1);
    auto* steak = k.t.find("/Kitchen/TutorialTargets/Steak")->getComponent<engine::Image>();
    k.t.advanceFrames(1);
    // Once a dish was served on the level, later plays do not block.
    EXPECT_EQ(steak->raycastTarget(), servedBefore);
    k.t.advanceGame(4.5);
    EXPECT_TRUE(steak->raycastTarget());
  }
}

TEST(CustomerSending, TheUnlockItemTutorialSendsItsCustomersOneByOneThenStartsTheWave) {
  Job job;
  job.level = 14;
  job.unlockItems = {0, 1};
  job.orders = {{"T1_A1"}, {"T1_A1"}, {"T1_A1"}, {"T1_A1"}};
  KitchenOptions options;
  options.unlockTutorialLevels = {14};
  Kitchen k(job, options);
  // Two unlocked items, but the first order has one dish: one tutorial customer.
  expectTimes(sendTimes(k, 10.0, false), {3});
  EXPECT_TRUE(k.table->isUnlockItemTutorial);

  k.serveAll();
  double left = -1;
  while (left < 0 && k.t.world().time().time() < 20.0) {
    k.t.advanceFrames(1);
    if (k.table->customersInOut == 1) left = k.t.world().time().time();
  }
  ASSERT_GT(left, 0);
  EXPECT_FALSE(k.table->isUnlockItemTutorial);
  const auto times = sendTimes(k, 6.0, false);
  ASSERT_FALSE(times.empty());
  EXPECT_NEAR(times[0], left + 3.0, 0.05);
}

TEST(CustomerSending, AnUnlockTutorialLevelWithNothingUnlockedStartsTheWaveAt3s) {
  Job job;
  job.level = 14;
  KitchenOptions options;
  options.unlockTutorialLevels = {14};
  Kitchen k(job, options);
  expectTimes(sendTimes(k, 12.0, false), {6, 11});
}

TEST(CustomerSending, LaterJobsOfTheTutorialLevelOpenNormallyWithCalmCustomers) {
  Job job;
  job.level = 11;
  job.job = 1;
  job.customerTime = 9;
  Kitchen k(job);
  expectTimes(sendTimes(k, 9.5, false), {3, 8});
  // One-dish customers with 3 s of patience, yet nobody leaves: the tutorial keeps them calm.
  EXPECT_EQ(k.table->customersInOut, 0);
  EXPECT_EQ(k.tutorial->ids, (Calls{"T1_A1", "T1_A1"}));
}

// --- Deciding the level --------------------------------------------------------------------------

struct Decision {
  const char* name;
  Job job;
  int coins, dishes, thumbs;  // what the level reached
  int warningDialogueCounter;
  enum { Completed, Offer, Failed } outcome;
};

TEST(LevelEnd, TheTaskDecidesBetweenSuccessTheContinueOfferAndFailure) {
  const std::vector<Decision> cases = {
      {"coins met", targets(30), 30, 0, 0, 0, Decision::Completed},
      {"coins missed", targets(30), 29, 9, 9, 0, Decision::Offer},
      {"coins missed, no offer", targets(30), 29, 0, 0, 1, Decision::Failed},
      {"dishes met", targets(0, 4), 0, 4, 0, 0, Decision::Completed},
      {"dishes missed", targets(0, 4), 99, 3, 0, 0, Decision::Offer},
      {"thumbs met", targets(0, 0, 2), 0, 0, 2, 0, Decision::Completed},
      {"thumbs missed, no offer", targets(0, 0, 2), 0, 0, 1, 2, Decision::Failed},
      {"no positive target", targets(0), 0, 0, 0, 0, Decision::Completed},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    KitchenOptions options;
    options.warningDialogueCounter = c.warningDialogueCounter;
    Kitchen k(c.job, options);
    k.t.advanceFrames(1);
    k.table->currentCoins = c.coins;
    k.table->serveDishes = c.dishes;
    k.table->thumbsUp = c.thumbs;
    k.table->customersInOut = 3;
    k.t.advanceGame(5.5);  // the end check of the first send finds the count reached

    EXPECT_TRUE(k.table->isGameCompleted);
    EXPECT_EQ(k.completedShown(), c.outcome == Decision::Completed);
    EXPECT_EQ(k.offerShown(), c.outcome == Decision::Offer);
    EXPECT_EQ(k.failedShown(), c.outcome == Decision::Failed);
    EXPECT_EQ(k.energy(), c.outcome == Decision::Failed ? 4 : 5);
    // Only success banks, and only the level's own coins plus the combo's.
    EXPECT_EQ(k.bankedCoins(), c.outcome == Decision::Completed ? c.coins + k.combo->comboCoins : 0);
    EXPECT_FALSE(k.shown("/Canvas/HUD"));
  }
}

TEST(LevelEnd, TheRatePromptComesOnTheSixthCompletedJobUntilAnswered) {
  struct Case {
    int counter;
    int answered;
    bool rate;
    int counterAfter;
  };
  for (const Case& c :
       {Case{5, 0, true, 1}, Case{5, 1, false, 6}, Case{4, 0, false, 5}, Case{0, 0, false, 1}}) {
    Kitchen k(targets(0));
    k.prefs().setInt("DialogueCounter", c.counter);
    k.prefs().setInt("callRateDialogue", c.answered);
    k.t.advanceFrames(1);
    k.table->customersInOut = 3;
    k.t.advanceGame(5.2);
    EXPECT_EQ(k.rateShown(), c.rate) << c.counter << "/" << c.answered;
    EXPECT_EQ(k.completedShown(), !c.rate);
    EXPECT_EQ(k.prefs().getInt("DialogueCounter", -1), c.counterAfter);
  }
}

TEST(LevelEnd, ATimerLevelEndsFiveSecondsAfterTheClockWithEveryoneLeavingUnpaid) {
  Kitchen k(targets(5, 0, 0, 12));
  k.t.advanceGame(3.2);
  EXPECT_TRUE(k.clock->isTimeRunning);
  k.t.advanceGame(6.0);
  EXPECT_EQ(k.queue->customerOnTableList.size(), 2u);
  // The clock runs out at about 15 s; the frame it does, everyone leaves.
  const double end = k.t.world().time().time() + 10.0;
  while (!k.table->isTimeOut && k.t.world().time().time() < end) k.t.advanceFrames(1);
  ASSERT_TRUE(k.table->isTimeOut);
  EXPECT_TRUE(k.queue->customerOnTableList.empty());
  k.t.advanceGame(4.9);
  EXPECT_FALSE(k.table->isGameCompleted);
  EXPECT_FALSE(k.offerShown());
  k.t.advanceGame(0.2);
  EXPECT_TRUE(k.table->isGameCompleted);
  EXPECT_TRUE(k.offerShown());
  EXPECT_EQ(k.table->currentCoins, 0);
}

// --- Side target ----------------------------------------------------------------------------------

TEST(SideTarget, BreakingItFailsTheLevelFourSecondsLaterWithoutAnOfferAndItStaysBroken) {
  Job job;
  job.sideTarget = 2;
  job.coins = 0;  // the task is met all along
  Kitchen k(job);
  k.t.advanceGame(4.5);
  k.table->setSideTargetStatus(3);  // another side target: nothing happens
  EXPECT_FALSE(k.table->sideTargetStatus);
  k.table->setSideTargetStatus(2);
  EXPECT_TRUE(k.table->sideTargetStatus);
  EXPECT_TRUE(k.queue->customerOnTableList.empty());
  k.table->setSideTargetStatus(1);  // a broken side target stays broken
  EXPECT_TRUE(k.table->sideTargetStatus);

  // Departures of the reset customers neither count nor send.
  const int sent = k.sent();
  k.t.advanceGame(3.0);
  EXPECT_EQ(k.table->customersInOut, 0);
  EXPECT_EQ(k.sent(), sent);
  k.t.advanceGame(0.9);
  EXPECT_FALSE(k.failedShown());
  k.t.advanceGame(0.2);
  EXPECT_TRUE(k.failedShown());
  EXPECT_FALSE(k.offerShown());
  EXPECT_FALSE(k.completedShown());
  EXPECT_EQ(k.energy(), 4);
  EXPECT_EQ(k.prefs().getInt(GameConstants::doubleCoins, -1), 0);
}

TEST(SideTarget, NoEndCheckOrClockDecidesALevelWhoseSideTargetBroke) {
  // A timer level whose count and clock both run out during the 4 s wait, with its task met: it
  // still only fails, once, and banks nothing.
  Job job;
  job.time = 20;
  job.coins = 0;
  job.sideTarget = 3;
  job.orders = {{"T1_A1"}};
  Kitchen k(job);
  k.t.advanceGame(2.0);
  k.table->customersInOut = 1;  // the count is reached: the end check at 5 s would decide
  k.t.advanceGame(2.5);
  k.table->setSideTargetStatus(3);
  k.clock->totalToDecrease = 1;  // and the clock runs out a second later
  k.t.advanceGame(12.0);
  EXPECT_TRUE(k.failedShown());
  EXPECT_FALSE(k.completedShown());
  EXPECT_FALSE(k.offerShown());
  EXPECT_FALSE(k.table->isSucceeded);
  EXPECT_EQ(k.energy(), 4);
  EXPECT_EQ(k.bankedCoins(), 0);
}

TEST(SideTarget, AnAngryCustomerBreaksTheNoAngryCustomerTarget) {
  Job job;
  job.sideTarget = 1;
  job.customerTime = 6;  // 2 s for one dish
  job.coins = 0;
  Kitchen k(job);
  k.t.advanceGame(6.5);  // the first customer ran out of patience at about 5.9 s
  EXPECT_TRUE(k.table->sideTargetStatus);
  k.t.advanceGame(4.0);
  EXPECT_TRUE(k.failedShown());
}

// --- Continue ---------------------------------------------------------------------------------------

TEST(Continue, ExtraCustomersResendTheLastFourOrdersWhateverTheOpening) {
  struct Case {
    const char* name;
    int customers;
    int level;
    std::vector<std::string> resent;
  };
  const std::vector<Case> cases = {
      {"six customers", 6, 20, {"T1_C1", "T1_D1", "T1_A2", "T1_A3"}},
      {"two customers", 2, 20, {"T1_A1", "T1_B1"}},
      {"first-level tutorial", 5, 11, {"T1_B1", "T1_C1", "T1_D1", "T1_A2"}},
  };
  const std::vector<std::string> ids = {"T1_A1", "T1_B1", "T1_C1", "T1_D1", "T1_A2", "T1_A3"};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Job job;
    job.level = c.level;
    job.coins = 1000;  // never met
    job.orders.clear();
    for (int i = 0; i < c.customers; ++i) job.orders.push_back({ids[static_cast<std::size_t>(i)]});
    Kitchen k(job);
    k.playServing(120.0);
    ASSERT_TRUE(k.offerShown());
    ASSERT_TRUE(k.table->isGameCompleted);

    EXPECT_EQ(k.table->prepareExtraCustomers(), static_cast<int>(c.resent.size()));
    k.table->isTimeOut = false;
    k.table->startSendCustomers();
    k.table->isGameCompleted = false;
    k.t.world().setTimeScale(1.0f);

    std::vector<std::string> resent;
    int seen = k.sent();
    const double end = k.t.world().time().time() + 60.0;
    while (k.t.world().time().time() < end && !k.table->isGameCompleted && k.t.world().timeScale() > 0.0f) {
      k.t.advanceFrames(1);
      for (; seen < k.sent(); ++seen) {
        for (int i = 0; i < 4; ++i) {
          Customer* cu = k.customer(i);
          if (cu->Customer_Number == seen + 1) resent.push_back(cu->orderID.front());
        }
      }
      k.serveAll();
    }
    EXPECT_EQ(resent, c.resent);
    // The level ends again once they have left, and fails on to the offer again.
    EXPECT_TRUE(k.table->isGameCompleted);
    EXPECT_EQ(k.table->customersInOut, c.customers);
  }
}

TEST(Continue, AContinueThroughTheOfferPlaysOnAndTheLevelCanStillBeWon) {
  Job job;
  job.coins = 28;  // three customers at 5 coins miss it; seven reach it
  job.orders = {{"T1_A1"}, {"T1_A1"}, {"T1_A1"}, {"T1_A1"}, {"T1_A1"}};
  Kitchen k(job);
  k.playServing(60.0);
  ASSERT_TRUE(k.offerShown());
  EXPECT_EQ(k.table->currentCoins, 25);
  k.ui->UseExtraCustomerBooster();
  k.playServing(60.0);
  EXPECT_TRUE(k.table->isSucceeded);
  EXPECT_TRUE(k.completedShown());
  EXPECT_EQ(k.table->currentCoins, 45);
  EXPECT_EQ(k.bankedCoins(), 45 + k.combo->comboCoins);
}

// --- A whole job -------------------------------------------------------------------------------------

TEST(WholeJob, AServedJobPlaysFromTheFirstSendToTheLevelCompleteScreen) {
  Job job;
  job.level = 23;
  job.job = 1;
  job.coins = 20;
  job.orders = {{"T1_A1"}, {"T1_A1", "T1_B1"}, {"T1_C1"}, {"T1_A1", "T1_A1", "T1_D1"}};
  Kitchen k(job);
  k.playServing(60.0);
  EXPECT_TRUE(k.table->isSucceeded);
  EXPECT_TRUE(k.completedShown());
  EXPECT_EQ(k.table->serveDishes, 0);
  EXPECT_EQ(k.table->currentCoins, 7 * 5);
  EXPECT_EQ(k.bankedCoins(), 35 + k.combo->comboCoins);
  EXPECT_EQ(k.prefs().getInt(GameConstants::levelNumber, 0), 23);
  EXPECT_EQ(k.prefs().getInt(GameConstants::levelJobKey(23), 0), 2);
  // Every customer was numbered in send order and reported when he walked out.
  const auto& events = k.events();
  for (int n = 1; n <= 4; ++n) {
    const std::string out = "cust_no" + std::to_string(n) + "_out_of_4_At_K0_L23is_served";
    EXPECT_NE(std::find(events.begin(), events.end(), out), events.end()) << out;
  }
  EXPECT_NE(std::find(events.begin(), events.end(), "Order_ServeT1_D1_of_K0_L23"), events.end());
}

TEST(WholeJob, AnUnservedJobFailsThroughTheOfferOrAtOnce) {
  for (int counter : {0, 1}) {
    KitchenOptions options;
    options.warningDialogueCounter = counter;
    Job job;
    job.customerTime = 6;
    Kitchen k(job, options);
    k.t.advanceGame(40.0);
    EXPECT_EQ(k.table->customersInOut, 3);
    EXPECT_EQ(k.offerShown(), counter == 0);
    EXPECT_EQ(k.failedShown(), counter == 1);
    EXPECT_EQ(k.bankedCoins(), 0);
    if (counter == 0) {
      k.ui->clickOnNoButtonOdWarningDialogue();
      k.t.advance(1.0);
      EXPECT_TRUE(k.failedShown());
    }
    EXPECT_EQ(k.energy(), 4);
  }
}

TEST(WholeJob, ATimerJobRunsOutOfTime) {
  Job job;
  job.time = 20;
  job.coins = 1000;
  job.orders = std::vector<std::vector<std::string>>(40, {"T1_A1", "T1_B1"});
  KitchenOptions options;
  options.warningDialogueCounter = 1;
  Kitchen k(job, options);
  k.playServing(30.0);
  EXPECT_TRUE(k.table->isTimeOut);
  EXPECT_TRUE(k.failedShown());
  EXPECT_GT(k.table->currentCoins, 0);
  EXPECT_EQ(k.bankedCoins(), 0);
  EXPECT_EQ(k.energy(), 4);
}

}  // namespace
}  // namespace kitchen_level
