// The level-end screens: the completed dialog's records and count-up, the failed dialog, replay,
// home and next, and double coins.

#include <gtest/gtest.h>

#include <optional>

#include "KitchenUiFixture.h"
#include "data/GameEconomy.h"
#include "engine/ui/Image.h"
#include "kitchen/Combo.h"
#include "kitchen/GameComplete.h"
#include "kitchen/Table.h"
#include "kitchen/UiMAnager.h"

namespace kitchen_ui {
namespace {

// Opens the level-end dialogs through the fixture's interface object and checks stored
// preferences, on-screen texts, analytics events and adverts. Each case builds a new LevelEnd,
// which plays one job. The test then sets the table counters and preferences it needs, opens the
// completed or failed dialog itself, and moves the fixture's clock to the moments it wants to
// read. Counters must be in place before the dialog opens, because payments and texts are checked
// against them.
const std::string kDone = "/Canvas/LevelCompleteOverlay/LevelComplete";
const std::string kFail = "/Canvas/LevelFailOverlay/LevelFail";

float timeScale(KitchenUi& k) { return k.world().timeScale(); }

// A played job whose level end the test opens itself.
struct LevelEnd {
  KitchenUi k;
  // The job is already running when the constructor returns, so preferences a test sets through k
  // come after play and before the level end.
  explicit LevelEnd(Job job) { k.play(job); }
  Table& table() { return k.table(); }
  // Goes straight to the interface and skips the controller's success work, so TotalCoins stays at
  // 0 here unless the test sets it.
  void complete() { k.ui().completeLevel(); }
  void fail() { k.ui().failLevel(); }
};

TEST(LevelCompleted, RecordsTheJobPaysItsGemsAndNamesTheLevel) {
  // Jobs count from 0: job 1 is stored as 2 finished jobs and shown as "Level 12 - 2". It pays 3
  // gems, which takes the 10 set below to 13.
  LevelEnd e({.level = 12, .job = 1, .time = 60, .coins = 100, .keys = 1});
  // A stored 15 is already past level 12 and must survive the completion.
  e.k.setPref("LevelNumber", 15);
  e.k.setPref("Restraunt", 3);
  e.k.setPref("TotalGemsOfTheGame", 10);
  e.complete();
  EXPECT_EQ(e.k.pref("LevelNumber"), 15);
  EXPECT_EQ(e.k.pref("LevelNumberSubLevelsOfResturent12"), 2);
  EXPECT_EQ(e.k.pref("GotKeyOfLevel12"), 1);
  EXPECT_EQ(e.k.pref("TotalGemsOfTheGame"), 13);
  EXPECT_EQ(e.k.text(kDone + "/Level"), "Level 12 - 2");
  EXPECT_EQ(e.k.text("/Canvas/HUD/TopBar/Gems"), "13");
  EXPECT_TRUE(e.k.analytics().sent("Lvl_Completed_K3_L12"));
  EXPECT_TRUE(e.k.analytics().sent("key_Collect_K3_L12"));
  EXPECT_TRUE(e.k.active(kDone));
  EXPECT_TRUE(e.k.active(kDone + "/Stars"));
  e.k.advanceGame(0.65);
  EXPECT_FLOAT_EQ(e.k.find(kDone)->localScale().x, 1.3f);
  EXPECT_FLOAT_EQ(timeScale(e.k), 1.0f);  // the completed dialog never freezes the game

  e.complete();  // shown once: nothing is paid twice
  EXPECT_EQ(e.k.pref("TotalGemsOfTheGame"), 13);
}

TEST(LevelCompleted, LevelNumberOnlyRisesAndTheJobKeysAreAlwaysWritten) {
  struct Case {
    // No value means the preference is never written, as in a new store.
    std::optional<int> stored;
    int job;
    int keys;
    int levelNumberAfter;
    int gems;
  };
  // LevelNumber ends as the larger of the stored value and 12: a missing value, 5 and 11 all
  // become 12, while 30 stays. Gems depend on the job alone: jobs 0, 1 and 2 pay 2, 3 and 5.
  const Case cases[] = {
      {std::nullopt, 0, 1, 12, 2}, {5, 1, 0, 12, 3}, {12, 2, 1, 12, 5}, {30, 0, 0, 30, 2}, {11, 2, 0, 12, 5},
  };
  for (const auto& c : cases) {
    // Packs both inputs into one number for the failure message: stored 30 with job 0 traces as
    // 300, and a missing value with job 0 as -10.
    SCOPED_TRACE(c.stored.value_or(-1) * 10 + c.job);
    LevelEnd e({.level = 12, .job = c.job, .time = 60, .coins = 100, .keys = c.keys});
    if (c.stored) e.k.setPref("LevelNumber", *c.stored);
    e.k.setPref("GotKeyOfLevel12", 1);  // an earlier job of the level won the key
    e.k.setPref("GotKeyOfLevel11", 1);
    e.complete();
    EXPECT_EQ(e.k.pref("LevelNumber"), c.levelNumberAfter);
    EXPECT_EQ(e.k.pref("LevelNumberSubLevelsOfResturent12"), c.job + 1);
    // The job's own key count replaces the 1 stored above, so a job without a key writes 0. Level
    // 11's key is not touched.
    EXPECT_EQ(e.k.pref("GotKeyOfLevel12"), c.keys);
    EXPECT_EQ(e.k.pref("GotKeyOfLevel11"), 1);
    EXPECT_EQ(e.k.pref("TotalGemsOfTheGame"), c.gems);
  }
}

TEST(LevelCompleted, CountsUpCoinsGemsKeyAndComboOnItsTimeline) {
  LevelEnd e({.level = 20, .job = 0, .time = 60, .coins = 100, .keys = 1});
  e.table().currentCoins = 150;
  e.k.t().component<Combo>("/Canvas/HUD/Combo")->comboCoins = 24;
  // Empties the sound record, so the counts below cover the dialog alone.
  e.k.takeSounds();
  e.complete();
  const std::string coins = kDone + "/CoinsRow";
  EXPECT_TRUE(e.k.active(coins));
  EXPECT_FALSE(e.k.active(kDone + "/GemsRow"));
  // Advances add up, and the trailing notes give the running total since the dialog opened. At
  // 2.05 s the coins are still counting; by 2.15 s they have reached 150 and the gems row is up.
  e.k.advanceGame(2.05);
  EXPECT_LT(std::stoi(e.k.text(coins + "/Value")), 150);
  EXPECT_FALSE(e.k.active(kDone + "/GemsRow"));
  e.k.advanceGame(0.1);  // 2.15 s
  EXPECT_EQ(e.k.text(coins + "/Value"), "150");
  EXPECT_TRUE(e.k.active(kDone + "/GemsRow"));
  EXPECT_FALSE(e.k.active(kDone + "/Next"));
  const auto sounds = e.k.takeSounds();
  // The count takes twenty ticks whatever the sum, and the closing sound comes after the last of
  // them.
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "coinsCount"), 20);
  EXPECT_EQ(sounds.back(), "coinsAdd");
  e.k.advanceGame(0.2);  // 2.35 s
  EXPECT_TRUE(e.k.active(kDone + "/Next"));
  EXPECT_TRUE(e.k.active(kDone + "/DoubleCoins"));
  EXPECT_EQ(e.k.text(kDone + "/GemsRow/Value"), "2");
  EXPECT_FALSE(e.k.active(kDone + "/KeyRow"));
  e.k.advanceGame(0.2);  // 2.55 s
  // The key and combo rows appear with an empty value first and get their number one 0.2 s check
  // later, so each row needs two looks.
  EXPECT_TRUE(e.k.active(kDone + "/KeyRow"));
  EXPECT_EQ(e.k.text(kDone + "/KeyRow/Value"), "");
  e.k.advanceGame(0.2);  // 2.75 s
  EXPECT_EQ(e.k.text(kDone + "/KeyRow/Value"), "1");
  EXPECT_FALSE(e.k.active(kDone + "/ComboRow"));
  e.k.advanceGame(0.2);  // 2.95 s
  EXPECT_TRUE(e.k.active(kDone + "/ComboRow"));
  EXPECT_EQ(e.k.text(kDone + "/ComboRow/Value"), "");
  e.k.advanceGame(0.2);  // 3.15 s
  EXPECT_EQ(e.k.text(kDone + "/ComboRow/Value"), "+24");
}

TEST(LevelCompleted, ALevelWithoutCoinsCountsZeroesForTwentyTicks) {
  // The table's currentCoins is left alone, so there is nothing to count up.
  LevelEnd e({.time = 60, .coins = 100});
  e.k.takeSounds();
  e.complete();
  e.k.advanceGame(0.21);  // the first tick
  int ticks = 0;
  // Steps single frames to catch a wrong value at any point of the count, not just at its end. The
  // first tick's sound is still in the record, so it belongs to the twenty.
  for (int frame = 0; frame < 200; ++frame) {
    e.k.advanceFrames(1);
    EXPECT_EQ(e.k.text(kDone + "/CoinsRow/Value"), "0");
  }
  for (const auto& s : e.k.takeSounds()) ticks += s == "coinsCount";
  EXPECT_EQ(ticks, 20);
}

TEST(LevelCompleted, ShowsAnInterstitialWhenOneIsReady) {
  LevelEnd e({.time = 60, .coins = 100});
  e.k.ads().interstitialReady = true;
  e.complete();
  EXPECT_EQ(e.k.ads().interstitialShows, 1);
}

TEST(LevelFailed, ShowsTheTasksProgressSpendsEnergyAndFreezes) {
  // The dishes target makes this a dishes job, so the dialog shows 7 of 12 served. Side target 2
  // selects the burn picture.
  LevelEnd e({.level = 33, .job = 2, .time = 60, .dishes = 12, .sideTarget = 2});
  e.k.setPref("TotalEnergyOfTheGame", 4);
  e.k.setPref("Restraunt", 2);
  e.table().serveDishes = 7;
  e.table().currentCoins = 41;
  e.k.ads().interstitialReady = true;
  e.fail();
  EXPECT_EQ(e.k.text(kFail + "/Reached"), "7");
  EXPECT_EQ(e.k.text(kFail + "/Target"), "/12");
  EXPECT_EQ(e.k.text(kFail + "/Coins"), "41");
  EXPECT_EQ(e.k.text(kFail + "/Level"), "Level 33 - 3");
  EXPECT_EQ(e.k.t().component<engine::Image>(kFail + "/TaskPicture")->sprite(), "task/dishes");
  auto* side = e.k.t().component<engine::Image>(kFail + "/SidePicture");
  EXPECT_EQ(side->sprite(), "side/burn");
  EXPECT_TRUE(side->enabled());
  EXPECT_EQ(e.k.pref("TotalEnergyOfTheGame"), 3);
  EXPECT_EQ(e.k.pref("TotalCoins"), 0);  // failure banks nothing
  EXPECT_TRUE(e.k.analytics().sent("Lvl_Failed_K2_L33"));
  EXPECT_EQ(e.k.ads().interstitialShows, 1);
  e.k.advanceGame(0.5);
  EXPECT_FLOAT_EQ(timeScale(e.k), 1.0f);
  // The freeze falls between 0.5 and 0.7 s. This step is in real time, because game time stands
  // still once the scale is 0.
  e.k.advance(0.2);
  EXPECT_FLOAT_EQ(timeScale(e.k), 0.0f);
  // A second call must not spend energy again: 4 went to 3 and stays there.
  e.fail();
  EXPECT_EQ(e.k.pref("TotalEnergyOfTheGame"), 3);
}

TEST(LevelFailed, EachTaskShowsItsOwnCountsAndPicturesOutsideTheListsAreSkipped) {
  struct Case {
    int task;
    std::string reached;
    std::string target;
    std::string picture;
  };
  // Task 0 reads the coins, 41 of 100, and task 2 the thumbs, 3 of 8. Task 7 matches neither, so
  // both texts stay empty and the picture keeps what it had.
  const Case cases[] = {
      {0, "41", "/100", "task/coins"}, {2, "3", "/8", "task/thumbs"}, {7, "", "", "task/coins"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.task);
    LevelEnd e({.time = 60, .coins = 100, .sideTarget = 9});
    e.table().targetLThumbsUp = 8;
    e.table().thumbsUp = 3;
    e.table().currentCoins = 41;
    // Switches the task after play, since the job itself was started with a coin target.
    e.table().currentTask = c.task;
    e.k.t().component<engine::Image>(kFail + "/TaskPicture")->setSprite("task/coins");
    e.fail();
    EXPECT_EQ(e.k.text(kFail + "/Reached"), c.reached);
    EXPECT_EQ(e.k.text(kFail + "/Target"), c.target);
    EXPECT_EQ(e.k.t().component<engine::Image>(kFail + "/TaskPicture")->sprite(), c.picture);
  }
}

TEST(LevelEndControls, ReplayCostsAnEnergyAndGoesToTheMapWhenNoneIsLeft) {
  struct Case {
    int energy;
    int after;
    const char* scene;
  };
  // Failing costs one energy and replay another: 2 goes to 1 and then 0, which leads to the map,
  // while 3 ends at 1 and reloads the kitchen.
  for (const Case& c : {Case{2, 0, KitchenUi::kMapScene}, Case{3, 1, KitchenUi::kKitchenScene}}) {
    SCOPED_TRACE(c.energy);
    LevelEnd e({.level = 17, .job = 1, .time = 60, .coins = 100});
    e.k.setPref("TotalEnergyOfTheGame", c.energy);
    e.fail();
    // Waits in real time until the dialog has frozen the game, so the scale of 1 checked below
    // must come from replay.
    e.k.advance(0.7);
    e.k.tap(kFail + "/Replay");
    // A repeated tap while the load is under way must neither charge energy nor raise AdsCounter a
    // second time.
    e.k.tap(kFail + "/Replay");
    EXPECT_FLOAT_EQ(timeScale(e.k), 1.0f);
    EXPECT_EQ(e.k.pref("TotalEnergyOfTheGame"), c.after);
    EXPECT_EQ(e.k.pref("shouldTargetScreenOn"), 1);
    EXPECT_EQ(e.k.pref("selectedLevelNumber"), 17);
    // The job goes back into the preferences counted from 0, unlike in the dialog's title.
    EXPECT_EQ(e.k.pref("selectedSubLevelNumber"), 1);
    EXPECT_TRUE(e.k.analytics().sent("Lvl_Replay_K0_L17"));
    ASSERT_TRUE(e.k.finishLoad());
    EXPECT_EQ(e.k.activeScene(), c.scene);
    EXPECT_EQ(e.k.pref("AdsCounter"), 1);
  }
}

TEST(LevelEndControls, HomeAndNextGoToTheMapOnceAndAskForItsTargetScreen) {
  for (const char* control : {"/Home", "/Next"}) {
    SCOPED_TRACE(control);
    LevelEnd e({.level = 9, .time = 60, .coins = 100});
    e.complete();
    // Next appears by 2.35 s, so both controls can be tapped at 2.5 s.
    e.k.advanceGame(2.5);
    e.k.tap(kDone + control);
    // Only the first tap may act. The later ones run into the load already started, and AdsCounter
    // stays at 1.
    e.k.tap(kDone + "/Home");
    e.k.tap(kDone + "/Next");
    EXPECT_EQ(e.k.pref("Show_Target_Screen"), 1);
    EXPECT_TRUE(
        e.k.analytics().sent(std::string(control) == "/Home" ? "Click_on_Map_K0_L9" : "Next_Btn_at_K0_L9"));
    ASSERT_TRUE(e.k.finishLoad());
    EXPECT_EQ(e.k.activeScene(), KitchenUi::kMapScene);
    EXPECT_EQ(e.k.pref("AdsCounter"), 1);
  }
}

TEST(DoubleCoins, TheAdvertPaysTheLevelsCoinsOnceMoreAndCountsUpToTheDouble) {
  LevelEnd e({.level = 20, .time = 60, .coins = 100});
  e.table().currentCoins = 150;
  e.k.setPref("TotalCoins", 150);  // banked by the controller at success
  e.k.ads().rewardReady = true;
  e.complete();
  e.k.advanceGame(2.5);
  e.k.tap(kDone + "/DoubleCoins");
  EXPECT_TRUE(e.k.analytics().sent("2X_Coin_Clicked_At_Level_of_K_0_L20"));
  ASSERT_TRUE(e.k.ads().rewardPending());
  e.k.ads().earnReward();
  e.k.end().rewardOnRewardedVideo();  // a second reward pays nothing
  // The level's 150 coins are paid once more on top of the 150 already banked. A second payment
  // would give 450.
  EXPECT_EQ(e.k.pref("TotalCoins"), 300);
  EXPECT_EQ(e.k.text("/Canvas/HUD/Coins"), "300");
  EXPECT_FALSE(e.k.active(kDone + "/DoubleCoins"));
  // With the double-coins button gone, Next moves to the place marked by NextPos.
  EXPECT_EQ(e.k.find(kDone + "/Next")->position(), e.k.find(kDone + "/NextPos")->position());
  EXPECT_TRUE(e.k.analytics().sent("Double_coins_Earned_300"));
  // The count runs again with the same timing as the first: still below 300 after 2.05 s and done
  // by 2.15 s.
  e.k.advanceGame(2.05);
  EXPECT_LT(std::stoi(e.k.text(kDone + "/CoinsRow/Value")), 300);
  e.k.advanceGame(0.1);
  EXPECT_EQ(e.k.text(kDone + "/CoinsRow/Value"), "300");
  EXPECT_FLOAT_EQ(e.k.find(kDone + "/CoinsRow")->localScale().x, 1.2f);

  e.k.tap(kDone + "/DoubleCoins");
  EXPECT_EQ(e.k.ads().rewardShows, 1);
}

TEST(DoubleCoins, WithoutAnAdvertTheNoticeShowsAndNothingIsPaid) {
  LevelEnd e({.level = 20, .time = 60, .coins = 100});
  e.table().currentCoins = 150;
  e.complete();
  e.k.advanceGame(2.5);
  e.k.tap(kDone + "/DoubleCoins");
  EXPECT_EQ(e.k.ads().rewardShows, 0);
  EXPECT_EQ(e.k.pref("TotalCoins"), 0);
  EXPECT_TRUE(e.k.analytics().sent("2X_Coin_Clicked_At_Level_of_K_0_L20"));
  int notices = 0;
  // Looks only at the canvas's direct children and counts the active ones, so a hidden notice or a
  // second copy would fail the check.
  for (const auto& child : e.k.find("/Canvas")->children())
    notices += child->name() == "NoReward" && child->activeSelf();
  EXPECT_EQ(notices, 1);
}

}  // namespace
}  // namespace kitchen_ui
