/*
 * Checks the behaviour that the map's dialogs share: opening, closing, the back key, rewards for
 * videos and links. SetUp settles the scene, so each test starts after the first frame with the
 * dialogs closed. Calls made in a row without advancing the clock stand for double taps.
 */
#include <gtest/gtest.h>

#include "engine/ui/InputSystem.h"
#include "tests/meta_screens/MapScreensFixture.h"

namespace {

using mapscreens::MapScreens;

class MenuDialogBaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A static value outlives the single test, so it is set again before each one.
    GameConstants::checkForWatchVideo = "CheckForRewardedVideo";
    m.settle();
  }
  void pressBack() {
    m.t.back();
    m.t.advance(0.5);
  }
  MapScreens m;
};

TEST_F(MenuDialogBaseTest, BackKeyOpensTheExitDialogOnceUntilPlayOn) {
  pressBack();
  // The second press finds the latch set and adds neither an opening nor a sound.
  pressBack();
  EXPECT_TRUE(MapScreens::shown(m.ui->exitDialogue));
  EXPECT_EQ(m.sounds("pop_down"), 1);

  m.ui->clickOnPlayOn();
  m.t.advance(0.5);
  EXPECT_FALSE(MapScreens::shown(m.ui->exitDialogue));
  EXPECT_FALSE(m.ui->exitDialogue->parent()->activeSelf());

  pressBack();
  EXPECT_TRUE(MapScreens::shown(m.ui->exitDialogue));
}

TEST_F(MenuDialogBaseTest, ClosingTheExitDialogAnotherWayKeepsTheLatch) {
  pressBack();
  // The cross hides the dialog but doesn't release the latch; only Play On does, so the next back
  // press opens nothing.
  m.ui->clickOnCrossOfDialogues(m.ui->exitDialogue.get());
  m.t.advance(0.5);
  pressBack();
  EXPECT_FALSE(MapScreens::shown(m.ui->exitDialogue));
}

TEST_F(MenuDialogBaseTest, AReopenedDialogSettlesAtFullSizeAndADoubleTapOpensItOnce) {
  engine::GameObject* dialog = m.ui->infoDialogue.get();
  m.ui->showDialogue(dialog);
  // Closing follows at once, while the opening is still at its start. The dialog must end at the
  // closed scale 0.6, and the second cross must add no sound.
  m.ui->clickOnCrossOfDialogues(dialog);
  m.ui->clickOnCrossOfDialogues(dialog);
  m.t.advance(0.5);
  EXPECT_FLOAT_EQ(dialog->localScale().x, 0.6f);
  EXPECT_EQ(m.sounds("pop_up"), 1);

  m.ui->showDialogue(dialog);
  m.ui->showDialogue(dialog);
  m.t.advance(0.5);
  EXPECT_TRUE(MapScreens::shown(m.ui->infoDialogue));
  EXPECT_FLOAT_EQ(dialog->localScale().x, 1.0f);
  EXPECT_EQ(m.sounds("pop_down"), 2);  // the two openings; the double tap adds none
}

TEST_F(MenuDialogBaseTest, FreeCoinsPayOnlyAfterTheFreeCoinsButtonAndThenEveryTime) {
  // A reward before the button pays nothing. After one press both rewards pay 10 each, giving 20,
  // so a payout doesn't use up the request.
  m.ui->rewardOnRewardedVideo();
  EXPECT_EQ(m.coins(), 0);
  m.ui->clickOnGetFreeCoins();
  m.ui->rewardOnRewardedVideo();
  m.ui->rewardOnRewardedVideo();
  EXPECT_EQ(m.coins(), 20);
}

TEST_F(MenuDialogBaseTest, LinksGoThroughTheCheckedOpener) {
  m.ui->clickOnLinkButtons("https://example.org/privacy");
  // Comparing the whole list proves that this call opened nothing.
  m.ui->clickOnLinkButtons("javascript:alert(1)");
  EXPECT_EQ(m.t.links().opened(), std::vector<std::string>{"https://example.org/privacy"});
}

}  // namespace
