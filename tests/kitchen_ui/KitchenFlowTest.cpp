// Fixture jobs played through the level controller to the level-end screens both ways and through
// the continue offer. Paying customers and departures are the controller's own entry points
// (getAndSetTargetesThing, sendNextCustomer); the rest runs by itself.

#include <gtest/gtest.h>

#include "KitchenUiFixture.h"
#include "data/GameEconomy.h"
#include "engine/ui/Image.h"
#include "kitchen/Table.h"
#include "kitchen/TimerOrCustomer.h"
#include "kitchen/UiMAnager.h"

namespace kitchen_ui {
namespace {

// Each path names the dialog inside its overlay. The scene starts with both objects inactive, so
// active() turns true only when the overlay and the dialog are both on.
const std::string kDone = "/Canvas/LevelCompleteOverlay/LevelComplete";
const std::string kFail = "/Canvas/LevelFailOverlay/LevelFail";
const std::string kWarning = "/Canvas/WarningOverlay/Warning";

// The payments 12 + 18 + 30 make 60, over the target of 50. The saved total must be the opening
// 10, those 60 and the combo coins on top, while the target counter shows the 60 alone.
TEST(KitchenFlow, ATimedJobMetBeforeTheClockEndsIsCompletedPaidAndRecorded) {
  KitchenUi k;
  k.setPref("TotalCoins", 10);
  k.play({.level = 21, .job = 0, .time = 20, .coins = 50, .keys = 1});
  k.advanceGame(6.0);
  for (int price : {12, 18}) {
    k.ui().adComboCoins(price);
    k.table().getAndSetTargetesThing(price, 1, false);
  }
  k.table().getAndSetTargetesThing(30, 1, false);
  EXPECT_EQ(k.text("/Canvas/HUD/Target/Current"), "60");
  // The combo sum is read from the controller before the end, so the checks hold whatever rate
  // turns prices into combo coins.
  const int combo = k.ui().getComboCoins();

  k.advanceGame(17.0 + 5.2);  // the clock ends at 23 s, the end check 5 s later
  ASSERT_TRUE(k.active(kDone));
  EXPECT_FALSE(k.active(kWarning));
  EXPECT_FALSE(k.active("/Canvas/HUD"));
  EXPECT_EQ(k.pref("TotalCoins"), 10 + 60 + combo);
  EXPECT_EQ(k.pref("TotalGemsOfTheGame"), 2);
  EXPECT_EQ(k.pref("LevelNumber"), 21);
  EXPECT_EQ(k.pref("LevelNumberSubLevelsOfResturent21"), 1);
  EXPECT_EQ(k.pref("GotKeyOfLevel21"), 1);
  EXPECT_EQ(k.pref("DialogueCounter"), 1);
  // Next starts inactive in the scene, so the tap below depends on this wait.
  k.advanceGame(3.3);
  EXPECT_EQ(k.text(kDone + "/CoinsRow/Value"), "60");
  EXPECT_EQ(k.text(kDone + "/ComboRow/Value"), "+" + std::to_string(combo));
  k.tap(kDone + "/Next");
  ASSERT_TRUE(k.finishLoad());
  EXPECT_EQ(k.activeScene(), KitchenUi::kMapScene);
  EXPECT_EQ(k.pref("Show_Target_Screen"), 1);
}

// Energy is followed through both steps: 5 at the start, 4 after the failure, 3 after the replay.
// The job index counts from 0, so job 1 reads as "Level 22 - 2".
TEST(KitchenFlow, ATimedJobMissedIsOfferedAContinueAndFailsWhenRefused) {
  KitchenUi k;
  k.setPref("TotalEnergyOfTheGame", 5);
  k.play({.level = 22, .job = 1, .time = 20, .coins = 50});
  k.advanceGame(6.0);
  k.table().getAndSetTargetesThing(20, 1, false);
  k.advanceGame(17.0 + 5.2);
  ASSERT_TRUE(k.active(kWarning));
  // The pause runs in real time because the open warning brings the time scale to 0. Game time
  // then stands still, and advanceGame() would have nothing to count.
  k.advance(0.7);
  EXPECT_FLOAT_EQ(k.world().timeScale(), 0.0f);
  k.tap(kWarning + "/Body/No");
  k.advanceGame(0.65);
  ASSERT_TRUE(k.active(kFail));
  EXPECT_EQ(k.text(kFail + "/Reached"), "20");
  EXPECT_EQ(k.text(kFail + "/Target"), "/50");
  EXPECT_EQ(k.text(kFail + "/Level"), "Level 22 - 2");
  EXPECT_EQ(k.pref("TotalEnergyOfTheGame"), 4);
  EXPECT_EQ(k.pref("TotalCoins"), 0);
  EXPECT_EQ(k.pref("LevelNumber"), 0);
  k.advance(0.7);
  k.tap(kFail + "/Replay");
  ASSERT_TRUE(k.finishLoad());
  EXPECT_EQ(k.activeScene(), KitchenUi::kKitchenScene);
  EXPECT_EQ(k.pref("TotalEnergyOfTheGame"), 3);
}

// Nothing is earned before the first end check, so the 55 coins paid after the continue must meet
// the target of 50 alone.
TEST(KitchenFlow, AContinuedJobCanStillBeCompleted) {
  KitchenUi k;
  k.play({.level = 23, .job = 2, .time = 20, .coins = 50});
  k.advanceGame(23.0 + 5.2);
  ASSERT_TRUE(k.active(kWarning));
  k.advance(0.7);
  k.tap(kWarning + "/Body/Offer/TimeBooster");
  EXPECT_FALSE(k.table().isGameCompleted);
  k.advanceGame(10.0);
  k.table().getAndSetTargetesThing(55, 1, false);
  // The 10 s before the payment and these 33 s make 43 s after the tap, and 5.2 s more cover the
  // end check.
  k.advanceGame(33.0 + 5.2);
  ASSERT_TRUE(k.active(kDone));
  EXPECT_EQ(k.pref("TotalCoins"), 55);
  EXPECT_EQ(k.pref("TotalGemsOfTheGame"), 5);
  EXPECT_EQ(k.pref("LevelNumberSubLevelsOfResturent23"), 3);
}

// With time left at 0 the job is bound by customers. The number of sendNextCustomer() calls must
// match the 5 customers given to the job.
TEST(KitchenFlow, ACustomerJobEndsWhenItsCustomersHaveLeftAndTheRatePromptComesFirst) {
  KitchenUi k;
  k.setPref("DialogueCounter", 5);
  k.play({.level = 40, .coins = 20, .customers = 5});
  k.advanceGame(24.5);
  k.table().getAndSetTargetesThing(25, 1, false);
  for (int i = 0; i < 5; ++i) k.table().sendNextCustomer();
  k.advanceGame(2.1);
  ASSERT_TRUE(k.active("/Canvas/RateOverlay/Rate"));
  EXPECT_FALSE(k.active(kDone));
  EXPECT_EQ(k.pref("DialogueCounter"), 1);
  k.advance(0.7);
  k.tap("/Canvas/RateOverlay/Rate/DontLike");
  k.advanceGame(0.35);
  EXPECT_TRUE(k.active(kDone));
  EXPECT_EQ(k.pref("callRateDialogue"), 1);
  EXPECT_EQ(k.pref("TotalCoins"), 25);
}

TEST(KitchenFlow, ABrokenSideTargetFailsWithItsPictureAndNoOffer) {
  KitchenUi k;
  k.setPref("TotalEnergyOfTheGame", 5);
  k.play({.level = 24, .time = 60, .coins = 50, .sideTarget = 1});
  k.advanceGame(6.0);
  k.table().setSideTargetStatus(1);
  k.advanceGame(4.1);
  EXPECT_FALSE(k.active(kWarning));
  ASSERT_TRUE(k.active(kFail));
  auto* side = k.t().component<engine::Image>(kFail + "/SidePicture");
  EXPECT_TRUE(side->enabled());
  // The picture follows the side target number: entry 1 of the fixture's sprite list is
  // "side/angry".
  EXPECT_EQ(side->sprite(), "side/angry");
  // The clock ends later during the failed dialog; nothing is decided or spent again.
  EXPECT_EQ(k.pref("TotalEnergyOfTheGame"), 4);
  // Game time must run for the clock to end. About 10 s have passed, so 60 more reach 70 s, beyond
  // the end check at roughly 68 s (3 + 60 + 5).
  k.world().setTimeScale(1.0f);
  k.advanceGame(60.0);
  EXPECT_EQ(k.pref("TotalEnergyOfTheGame"), 4);
  EXPECT_FALSE(k.active(kWarning));
}

}  // namespace
}  // namespace kitchen_ui
