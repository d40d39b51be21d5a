// The in-level interface: pause and resume, the quit and restart confirmation, the back key, the
// scene loader, the rate dialog, the in-level shop's curtains, the level-6 hint and the closers.

#include <gtest/gtest.h>

#include "KitchenUiFixture.h"
#include "data/GameEconomy.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/LinkOpener.h"
#include "engine/ui/Image.h"
#include "kitchen/Table.h"
#include "kitchen/TimerOrCustomer.h"
#include "kitchen/UiMAnager.h"
#include "services/ads/InterstitialAdLoading.h"

namespace kitchen_ui {
namespace {

// Walks the dialogs that interrupt a level and checks what each does to the time scale, the
// display and the stored preferences. A dialog typically lets its opening tween run at scale 1 and
// then freezes the game, and leaving it sets the scale back to 1 at once while the closing tween
// plays. Many tests tap twice or close a dialog in mid-opening, since a late freeze or a repeated
// charge would be the likely damage. Leaving the level goes through one loader, which accepts a
// single load at a time and counts loads in a preference.
const std::string kPause = "/Canvas/PauseOverlay/Pause";
const std::string kEnergy = "/Canvas/EnergyOverlay/Energy";
const std::string kRate = "/Canvas/RateOverlay/Rate";
const std::string kShop = "/Canvas/ShopOverlay/Shop";
const std::string kWarning = "/Canvas/WarningOverlay/Warning";

float timeScale(KitchenUi& k) { return k.world().timeScale(); }

// --- Pause and resume ------------------------------------------------------------------------

TEST(Pause, OpensAtOnceWithoutAnAdvertAndFreezesOnlyAfterItsTween) {
  KitchenUi k;
  // The job number is stored from 0 and shown from 1, so job 1 of level 12 appears as 12-2 in the
  // dialog.
  k.play({.level = 12, .job = 1, .time = 60, .coins = 100});
  k.advanceGame(4.5);
  const int count = k.clock().totalToDecrease;
  k.tap("/Canvas/HUD/PauseButton");
  EXPECT_TRUE(k.active(kPause));
  EXPECT_FALSE(k.active("/Canvas/HUD"));
  EXPECT_TRUE(k.ui().isEscapedPressed);
  EXPECT_EQ(k.text(kPause + "/Level"), "LEVEL 12-2");
  EXPECT_TRUE(k.analytics().sent("Pause_Btn_Clicked_in_level"));
  // The freeze waits for the tween: at 0.3 s the game still runs, and at 0.5 s it stands.
  k.advanceGame(0.3);
  EXPECT_FLOAT_EQ(timeScale(k), 1.0f);
  k.advance(0.2);
  EXPECT_FLOAT_EQ(timeScale(k), 0.0f);
  k.advance(5.0);
  EXPECT_EQ(k.clock().totalToDecrease, count);

  k.tap(kPause + "/Resume");
  // The scale returns to 1 in the same step as the tap, and the display is back as well, while the
  // dialog needs another 0.45 s to disappear with its overlay.
  EXPECT_FLOAT_EQ(timeScale(k), 1.0f);
  EXPECT_TRUE(k.active("/Canvas/HUD"));
  EXPECT_FALSE(k.ui().isEscapedPressed);
  k.advanceGame(0.45);
  EXPECT_FALSE(k.active(kPause));
  EXPECT_FALSE(k.find("/Canvas/PauseOverlay")->activeSelf());
  // The clock goes on from where it stood, a full second after the resume.
  EXPECT_EQ(k.clock().totalToDecrease, count);
  // 1.45 s after the resume, so one full second has passed and one tick is due.
  k.advanceGame(1.0);
  EXPECT_EQ(k.clock().totalToDecrease, count - 1);
}

TEST(Pause, WaitsForTheInterstitialAndOpensOnceItCloses) {
  KitchenUi k;
  k.play({.time = 60, .coins = 100});
  k.ads().interstitialReady = true;
  k.tap("/Canvas/HUD/PauseButton");
  // The advert countdown freezes the game before any pause dialog exists, so the 3.2 s that follow
  // must pass independently of the time scale.
  EXPECT_FLOAT_EQ(timeScale(k), 0.0f);
  EXPECT_FALSE(k.active(kPause));
  k.tap("/Canvas/HUD/PauseButton");  // a second tap during the countdown adds nothing
  k.advance(3.2);
  ASSERT_EQ(k.ads().interstitialShows, 1);
  EXPECT_FALSE(k.active(kPause));
  // Closing the advert, not showing it, opens the pause dialog.
  k.ads().closeInterstitial();
  EXPECT_TRUE(k.active(kPause));
  EXPECT_FLOAT_EQ(timeScale(k), 1.0f);  // the pause dialog's tween runs, then it freezes
  k.advance(0.5);
  EXPECT_FLOAT_EQ(timeScale(k), 0.0f);
  EXPECT_EQ(
      std::count(k.analytics().events.begin(), k.analytics().events.end(), "Pause_Btn_Clicked_in_level"), 1);
}

TEST(Pause, OpensEvenWhenTheAdvertIsGoneByTheEndOfTheCountdown) {
  KitchenUi k;
  k.play({.time = 60, .coins = 100});
  k.ads().interstitialReady = true;
  k.tap("/Canvas/HUD/PauseButton");
  // Readiness is withdrawn after the countdown has begun. At its end nothing can be shown, and the
  // waiting action must run all the same, or the player would stay frozen without a dialog.
  k.ads().interstitialReady = false;
  k.advance(3.2);
  EXPECT_EQ(k.ads().interstitialShows, 0);
  EXPECT_TRUE(k.active(kPause));
  k.advance(0.5);
  EXPECT_FLOAT_EQ(timeScale(k), 0.0f);
}

TEST(Pause, ADoubleTapOpensOneDialog) {
  KitchenUi k;
  k.play({.time = 60, .coins = 100});
  k.tap("/Canvas/HUD/PauseButton");
  // Calls the handler directly, because the display with its button is hidden after the first tap.
  // The single analytics event shows that the handler itself ignores the repeat.
  k.ui().clickOnPauseButton();
  k.advance(1.0);
  EXPECT_EQ(
      std::count(k.analytics().events.begin(), k.analytics().events.end(), "Pause_Btn_Clicked_in_level"), 1);
}

TEST(Pause, AResumeTappedDuringTheOpeningTweenLeavesTheGameRunning) {
  KitchenUi k;
  k.play({.time = 60, .coins = 100});
  k.tap("/Canvas/HUD/PauseButton");
  k.advanceGame(0.1);
  k.tap(kPause + "/Resume");
  k.tap(kPause + "/Resume");  // the second tap changes nothing
  // Well past the 0.5 s at which the opening would have frozen the game. A freeze left pending by
  // the resume would show here as a scale of 0 with no dialog to lift it.
  k.advance(1.0);
  EXPECT_FLOAT_EQ(timeScale(k), 1.0f);
  EXPECT_FALSE(k.active(kPause));
  EXPECT_FALSE(k.ui().isEscapedPressed);
}

// --- Quit and restart ------------------------------------------------------------------------

enum class Ask { Quit, Restart, Back, RestartCancelledThenBack, RestartCancelledThenQuit };

// One way of leaving the level: the route to the confirmation, the energy before and after it, and
// whether the kitchen is loaded again instead of the map.
struct ConfirmCase {
  Ask ask;
  int energy;
  int energyAfter;
  bool kitchenAgain;
};

// Opens the confirmation as the case says and leaves it open and frozen.
void askToLeave(KitchenUi& k, Ask ask) {
  // The first wait lets the pause dialog open and freeze, the second lets it give way to the
  // confirmation, which freezes the game again.
  auto viaPause = [&](const std::string& control) {
    k.tap("/Canvas/HUD/PauseButton");
    k.advance(0.5);
    k.tap(kPause + "/" + control);
    k.advance(1.0);
  };
  switch (ask) {
    case Ask::Quit:
      viaPause("Exit");
      break;
    case Ask::Restart:
      viaPause("Restart");
      break;
    // The back key leads to the confirmation directly, without the pause dialog.
    case Ask::Back:
      k.t().back();
      k.advance(0.5);
      break;
    // Cancelling must forget the earlier choice of a restart. If it were kept, the back key would
    // reload the kitchen, whereas the case expects the map.
    case Ask::RestartCancelledThenBack:
      viaPause("Restart");
      k.tap(kEnergy + "/Cancel");
      k.advance(0.5);
      k.t().back();
      k.advance(0.5);
      break;
    // The same check by way of the pause dialog's exit control, with 3 energy so that a stale
    // restart could still be afforded.
    case Ask::RestartCancelledThenQuit:
      viaPause("Restart");
      k.tap(kEnergy + "/Cancel");
      k.advance(0.5);
      viaPause("Exit");
      break;
  }
}

TEST(ConfirmLeaving, SpendsOneEnergyAndGoesWhereTheChoiceSaid) {
  // Energy falls by one but not below 0. A restart reaches the kitchen only if some is left
  // afterwards: from 2 it leaves 1 and replays, from 1 it leaves 0 and goes to the map.
  const ConfirmCase cases[] = {
      {Ask::Quit, 2, 1, false},
      {Ask::Restart, 2, 1, true},
      {Ask::Restart, 1, 0, false},  // no energy left to play: the map instead
      {Ask::Back, 2, 1, false},
      {Ask::RestartCancelledThenBack, 2, 1, false},
      {Ask::RestartCancelledThenQuit, 3, 2, false},
      {Ask::Quit, 0, 0, false},
  };
  for (const auto& c : cases) {
    // Labels a failure with its case: a restart with 1 energy gives 1 * 100 + 1 = 101.
    SCOPED_TRACE(static_cast<int>(c.ask) * 100 + c.energy);
    KitchenUi k;
    k.setPref("TotalEnergyOfTheGame", c.energy);
    k.setPref("Restraunt", 2);
    k.play({.level = 14, .time = 60, .coins = 100});
    askToLeave(k, c.ask);
    ASSERT_TRUE(k.active(kEnergy));
    EXPECT_FLOAT_EQ(timeScale(k), 0.0f);
    k.tap(kEnergy + "/Yes");
    k.tap(kEnergy + "/Yes");  // energy is spent once
    EXPECT_FLOAT_EQ(timeScale(k), 1.0f);
    EXPECT_EQ(k.pref("TotalEnergyOfTheGame"), c.energyAfter);
    // The event name is put together from the restaurant preference and the level, and it is the
    // same for quit, restart and back.
    EXPECT_TRUE(k.analytics().sent("Quit_from_Pause_K2_L14"));
    EXPECT_TRUE(k.active("/Canvas/Loading"));
    ASSERT_TRUE(k.finishLoad());
    EXPECT_EQ(k.activeScene(), c.kitchenAgain ? KitchenUi::kKitchenScene : KitchenUi::kMapScene);
    EXPECT_EQ(k.pref("AdsCounter"), 1);
  }
}

TEST(BackKey, OpensTheConfirmationOnceAndNotOverTheLevelEnd) {
  KitchenUi k;
  k.play({.time = 60, .coins = 100});
  k.t().back();
  EXPECT_TRUE(k.active(kEnergy));
  EXPECT_FALSE(k.active("/Canvas/HUD"));
  // Throws away the sounds of the opening, so that the empty list below speaks for the second
  // press alone.
  k.takeSounds();
  k.advance(0.5);
  k.t().back();  // a second press does nothing until a resume
  EXPECT_TRUE(k.takeSounds().empty());
  // Cancelling counts as a resume: it hides the confirmation and starts the game again.
  k.tap(kEnergy + "/Cancel");
  k.advance(0.5);
  EXPECT_FALSE(k.active(kEnergy));
  EXPECT_FLOAT_EQ(timeScale(k), 1.0f);

  // With the level marked as completed the back key must do nothing at all, not even set the
  // escape flag.
  k.table().isGameCompleted = true;  // the continue offer or a level-end dialog is up
  k.t().back();
  EXPECT_FALSE(k.active(kEnergy));
  EXPECT_FALSE(k.ui().isEscapedPressed);
}

// --- The scene loader ------------------------------------------------------------------------

TEST(SceneLoader, CyclesAdsCounterThroughOneToSixOverSevenLoads) {
  KitchenUi k;
  k.play({.time = 60, .coins = 100});
  // Checked first because a missing value has to count as the start of the cycle, which makes the
  // first load write 1.
  ASSERT_FALSE(k.t().prefs().hasKey("AdsCounter"));
  std::vector<int> seen;
  for (int load = 0; load < 7; ++load) {
    k.ui().loadScene(KitchenUi::kKitchenScene);
    ASSERT_TRUE(k.finishLoad());
    k.advanceFrames(1);
    seen.push_back(k.pref("AdsCounter"));
  }
  // The value after 6 is 1 again, so 0 does not occur among the written values.
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4, 5, 6, 1}));
  k.setPref("AdsCounter", -40);  // a damaged value starts the cycle again
  k.ui().loadScene(KitchenUi::kMapScene);
  // Read without finishing the load, which shows that the counter is written as soon as the load
  // starts.
  EXPECT_EQ(k.pref("AdsCounter"), 1);
}

TEST(SceneLoader, IgnoresASecondLoadAndFinishesWhileTheGameIsFrozen) {
  KitchenUi k;
  k.play({.time = 60, .coins = 100});
  k.world().setTimeScale(0.0f);
  k.ui().loadScene(KitchenUi::kMapScene);
  // The first request wins. The map is what loads in the end, and the counter stands at 1 because
  // the ignored call did not count.
  k.ui().loadScene(KitchenUi::kKitchenScene);
  EXPECT_TRUE(k.active("/Canvas/Loading"));
  // The tip is picked from the scene's two, so either is accepted.
  const std::string tip = k.text("/Canvas/Loading/Tip");
  EXPECT_TRUE(tip == "Serve fast." || tip == "Combos pay.") << tip;
  // At 3.0 s the bar stands at 0.9 and the old scene is still active; the switch comes within the
  // next 0.6 s. All of this happens at a time scale of 0.
  k.advance(3.0);
  EXPECT_EQ(k.activeScene(), KitchenUi::kKitchenScene);  // activation is held for the animation
  EXPECT_FLOAT_EQ(k.t().component<engine::Image>("/Canvas/Loading/Fill")->fillAmount(), 0.9f);
  k.advance(0.6);
  EXPECT_EQ(k.activeScene(), KitchenUi::kMapScene);
  EXPECT_EQ(k.pref("AdsCounter"), 1);
}

TEST(SceneLoader, ASceneWithoutTipsLoadsWithoutOne) {
  KitchenUi k;
  k.play({.time = 60, .coins = 100});
  // An empty list leaves nothing to pick from, so the label must stay blank and the load must go
  // on.
  k.ui().tips.clear();
  k.ui().loadScene(KitchenUi::kMapScene);
  k.advance(2.5);
  EXPECT_EQ(k.text("/Canvas/Loading/Tip"), "");
  ASSERT_TRUE(k.finishLoad());
  EXPECT_EQ(k.activeScene(), KitchenUi::kMapScene);
}

TEST(SceneLoader, AFailedLoadLeavesTheKitchenRunningAndTheLoaderFree) {
  KitchenUi k;
  k.play({.time = 60, .coins = 100});
  k.ui().loadScene("No Such Scene");
  // A failed load has to take down its loading screen and release the guard against second loads.
  // Otherwise the load of the map that follows would be ignored.
  k.advance(0.2);
  EXPECT_FALSE(k.active("/Canvas/Loading"));
  EXPECT_EQ(k.activeScene(), KitchenUi::kKitchenScene);
  k.ui().loadScene(KitchenUi::kMapScene);
  ASSERT_TRUE(k.finishLoad());
  EXPECT_EQ(k.activeScene(), KitchenUi::kMapScene);
}

// --- The rate dialog -------------------------------------------------------------------------

TEST(RateDialog, NotNowLeavesTheAnswerOpenAndShowsTheCompletedDialog) {
  KitchenUi k;
  k.play({.time = 60, .coins = 100});
  k.ui().callRateDialogue();
  EXPECT_TRUE(k.active(kRate));
  k.advanceGame(0.7);
  EXPECT_FLOAT_EQ(timeScale(k), 0.0f);
  k.tap(kRate + "/NotNow");
  // The first answer closes the dialog for good. Had this tap counted, the preference would be 1
  // and a link would have been opened.
  k.tap(kRate + "/Like");  // the dialog answers once
  EXPECT_FLOAT_EQ(timeScale(k), 1.0f);
  k.advanceGame(0.35);
  EXPECT_FALSE(k.active(kRate));
  EXPECT_TRUE(k.active("/Canvas/LevelCompleteOverlay/LevelComplete"));
  EXPECT_EQ(k.pref("callRateDialogue"), 0);
  EXPECT_EQ(k.pref("TotalGemsOfTheGame"), 2);
  EXPECT_TRUE(k.t().links().opened().empty());
}

TEST(RateDialog, LikeRemembersTheAnswerAndOpensTheStorePage) {
  KitchenUi k;
  k.play({.time = 60, .coins = 100});
  k.ui().callRateDialogue();
  // Tapped straight after the opening, before the dialog has frozen the game, so the answer does
  // not depend on the tween being finished.
  k.tap(kRate + "/Like");
  EXPECT_EQ(k.pref("callRateDialogue"), 1);
  ASSERT_EQ(k.t().links().opened().size(), 1u);
  EXPECT_EQ(k.t().links().opened()[0], k.ui().storePageLink);
  k.advanceGame(0.35);
  EXPECT_TRUE(k.active("/Canvas/LevelCompleteOverlay/LevelComplete"));
}

// --- The in-level shop -----------------------------------------------------------------------

TEST(InLevelShop, CurtainsOpenInRealTimeThenThePanelSlidesInAndTheGameFreezes) {
  KitchenUi k;
  k.play({.time = 60, .coins = 100});
  // Starts from a frozen game, as when the shop is reached from a dialog. Opening sets the scale
  // to 1, and the second call must not start another set of curtains.
  k.world().setTimeScale(0.0f);
  k.ui().openShopDialogue();
  k.ui().openShopDialogue();  // already opening
  EXPECT_FLOAT_EQ(timeScale(k), 1.0f);
  EXPECT_TRUE(k.active(kShop));
  // Just past the curtains' movement. Their end positions are not symmetric: -2000 on the left and
  // 1500 on the right.
  k.advance(1.55);
  EXPECT_EQ(k.find(kShop + "/Curtain_Left")->localPosition(), (engine::Vec2{-2000, 0}));
  EXPECT_EQ(k.find(kShop + "/Curtain_Right")->localPosition(), (engine::Vec2{1500, 0}));
  EXPECT_FLOAT_EQ(timeScale(k), 1.0f);
  // The panel follows the curtains, and the freeze comes only when it is in place, about 2.6 s
  // after the opening.
  k.advance(1.05);
  EXPECT_EQ(k.find(kShop + "/Frame/Pages/Panel")->localPosition(), (engine::Vec2{-10, 0}));
  EXPECT_FLOAT_EQ(timeScale(k), 0.0f);

  k.tap(kShop + "/Close");
  k.tap(kShop + "/Close");
  EXPECT_FLOAT_EQ(timeScale(k), 1.0f);
  // Closing runs the curtains back to -400 and 400, then hides the shop together with its overlay.
  k.advance(1.55);
  EXPECT_EQ(k.find(kShop + "/Curtain_Left")->localPosition(), (engine::Vec2{-400, 0}));
  EXPECT_EQ(k.find(kShop + "/Curtain_Right")->localPosition(), (engine::Vec2{400, 0}));
  EXPECT_FALSE(k.active(kShop));
  EXPECT_FALSE(k.find("/Canvas/ShopOverlay")->activeSelf());
  // The continue offer comes back once, with a new price.
  EXPECT_TRUE(k.active(kWarning));
  const int price = std::stoi(k.text(kWarning + "/Body/Price"));
  EXPECT_GE(price, 30);
  EXPECT_LE(price, 39);
}

TEST(InLevelShop, ClosedDuringItsOpeningItDoesNotFreezeTheGameAfterwards) {
  KitchenUi k;
  k.play({.time = 60, .coins = 100});
  k.ui().openShopDialogue();
  k.advance(0.5);
  k.ui().clickOnCrossButtonOfShop();
  // 1.7 s after the opening began, but only 1.2 s into the closing, so the shop is not hidden yet.
  k.advance(1.2);  // past the moment the opening would have slid its panel in and frozen
  EXPECT_FLOAT_EQ(timeScale(k), 1.0f);
  k.advance(0.4);
  EXPECT_FALSE(k.active(kShop));
  EXPECT_TRUE(k.active(kWarning));
  EXPECT_FLOAT_EQ(timeScale(k), 1.0f);  // the offer's own opening runs
}

// --- The level-6 hint ------------------------------------------------------------------------

TEST(TrashHint, ShowsOnTheFirstPlayOfLevelSixOnly) {
  KitchenUi k;
  k.play({.level = 6, .time = 60, .coins = 100});
  EXPECT_TRUE(k.active("/Canvas/TrashOverlay/TrashHint"));
  // By now the hint has been recorded as seen and is still at a small scale of 0.3.
  k.advanceGame(0.5 + 0.35);
  EXPECT_EQ(k.pref("DonotTrahItem_tutorial"), 3);
  EXPECT_FLOAT_EQ(k.find("/Canvas/TrashOverlay/TrashHint")->localScale().x, 0.3f);
  k.advanceGame(3.0 + 0.8);
  EXPECT_FALSE(k.find("/Canvas/TrashOverlay")->activeSelf());
  // Loads the kitchen again with the same preferences. The value stored on the first play is what
  // keeps the hint away.
  ASSERT_TRUE(k.loadKitchen());
  EXPECT_FALSE(k.find("/Canvas/TrashOverlay")->activeSelf());

  KitchenUi other;
  other.play({.level = 7, .time = 60, .coins = 100});
  EXPECT_FALSE(other.find("/Canvas/TrashOverlay")->activeSelf());
}

// --- Closers ---------------------------------------------------------------------------------

TEST(DialogClosers, TheExitCloserResumesAndShowsTheDisplayOnce) {
  KitchenUi k;
  k.play({.time = 60, .coins = 100});
  // Hides the display first, so that finding it active at the end is the closer's doing.
  k.ui().disableTopUI();
  engine::GameObject* energy = k.find(kEnergy);
  k.find("/Canvas/EnergyOverlay")->setActive(true);
  energy->setActive(true);
  k.world().setTimeScale(0.0f);
  k.ui().clickOnCrossBtnOfExitDialogue(energy);
  EXPECT_FLOAT_EQ(timeScale(k), 1.0f);
  // 0.5 is a marker that the closer would not set itself. A second call that took effect would put
  // the scale back to 1.
  k.world().setTimeScale(0.5f);
  k.ui().clickOnCrossBtnOfExitDialogue(energy);  // closing already: ignored
  EXPECT_FLOAT_EQ(timeScale(k), 0.5f);
  k.world().setTimeScale(1.0f);
  k.advanceGame(0.55);
  EXPECT_TRUE(k.active("/Canvas/HUD"));
  EXPECT_FALSE(energy->activeSelf());
  EXPECT_FALSE(k.find("/Canvas/EnergyOverlay")->activeSelf());

  engine::GameObject* rate = k.find(kRate);
  k.find("/Canvas/RateOverlay")->setActive(true);
  rate->setActive(true);
  k.ui().clickOnCrossBtnOfDialogue(rate);
  k.advanceGame(0.55);
  EXPECT_FALSE(rate->activeSelf());
  // The plain closer hides the dialog but leaves its overlay active, unlike the exit closer above,
  // which hides both.
  EXPECT_TRUE(k.find("/Canvas/RateOverlay")->activeSelf());
}

}  // namespace
}  // namespace kitchen_ui
