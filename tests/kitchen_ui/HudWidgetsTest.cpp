// The head-up display widgets: the level clock, the combo, the task bar with its half-target
// advert, and the coin pile.

#include <gtest/gtest.h>

#include <cmath>

#include "KitchenUiFixture.h"
#include "data/GameEconomy.h"
#include "engine/services/Random.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleEffect.h"
#include "kitchen/CoinsAnimation.h"
#include "kitchen/Combo.h"
#include "kitchen/Table.h"
#include "kitchen/TargetedScript.h"
#include "kitchen/TimerOrCustomer.h"
#include "kitchen/UiMAnager.h"
#include "services/ads/InterstitialAdLoading.h"

namespace kitchen_ui {
namespace {

// Checks the display widgets of a running level by advancing simulated time and comparing labels,
// fill amounts and counters with worked values. The clock tests sample between ticks, the combo
// tests follow a circle that grows with each step, and the task bar tests feed in progress until
// half the target calls for an advert. Small scene structs start a level and keep a pointer to the
// widget under test. The advert tests also depend on the shared countdown instance, which freezes
// the game while it runs.
const char* kCount = "/Canvas/HUD/Clock/Count";

// --- The clock -------------------------------------------------------------------------------

TEST(LevelClock, TicksOncePerSecondFromTheWaveAndTimesOutInTheStepThatShowsZero) {
  // Ticks fall on whole seconds after the start at 3 s, so the samples sit at half seconds, away
  // from any tick. At 62.5 s there have been 59 ticks and the label reads 1; at 63.5 s it reads 0
  // and the table is already timed out.
  KitchenUi k;
  k.play({.time = 60, .coins = 100});
  EXPECT_EQ(k.text(kCount), "60");
  k.advanceGame(3.5);  // the wave starts the clock at 3 s
  EXPECT_TRUE(k.clock().isTimeRunning);
  EXPECT_EQ(k.text(kCount), "60");
  k.advanceGame(1.0);
  EXPECT_EQ(k.text(kCount), "59");
  k.advanceGame(58.0);
  EXPECT_EQ(k.text(kCount), "1");
  EXPECT_FALSE(k.table().isTimeOut);
  k.advanceGame(1.0);
  EXPECT_EQ(k.text(kCount), "0");
  EXPECT_TRUE(k.table().isTimeOut);
  EXPECT_FALSE(k.clock().isTimeRunning);
}

TEST(LevelClock, StandsStillWhileTheGameIsFrozen) {
  KitchenUi k;
  k.play({.time = 60, .coins = 100});
  k.advanceGame(5.5);
  ASSERT_EQ(k.text(kCount), "58");
  k.world().setTimeScale(0.0f);
  // Ten frozen seconds must neither tick nor be made up later. The clock stood at 5.5 s of game
  // time, so the next second of play brings just one tick, from 58 to 57.
  k.advance(10.0);
  EXPECT_EQ(k.text(kCount), "58");
  k.world().setTimeScale(1.0f);
  k.advanceGame(1.0);
  EXPECT_EQ(k.text(kCount), "57");
}

TEST(LevelClock, ContinueSecondsAddToWhatIsLeftAndTickAfterAFullSecond) {
  KitchenUi k;
  k.play({.time = 5, .coins = 100});
  k.advanceGame(3.0 + 2.5);  // 2 ticks: 3 s left
  ASSERT_EQ(k.clock().totalToDecrease, 3);
  // Adds 40 to the 3 seconds left and starts a new second. Half of the old second had passed, so
  // without that restart the clock would already show 42 after 0.9 s.
  k.clock().addSecondsTime();
  EXPECT_EQ(k.clock().totalToDecrease, 43);
  EXPECT_TRUE(k.clock().isTimeRunning);
  k.advanceGame(0.9);
  EXPECT_EQ(k.clock().totalToDecrease, 43);
  k.advanceGame(0.2);
  EXPECT_EQ(k.text(kCount), "42");
}

TEST(LevelClock, ResumeRestartsTheSecondAndStopEndsTheClock) {
  KitchenUi k;
  k.play({.time = 60, .coins = 100});
  k.advanceGame(3.0 + 1.5);
  ASSERT_EQ(k.clock().totalToDecrease, 59);
  k.clock().resumeClockTime();  // half a second into a tick
  // The old tick was due 0.5 s from here. Staying at 59 after 0.9 s shows that the resume dropped
  // the half second, and the tick comes within the next 0.2 s.
  k.advanceGame(0.9);
  EXPECT_EQ(k.clock().totalToDecrease, 59);
  k.advanceGame(0.2);
  EXPECT_EQ(k.clock().totalToDecrease, 58);

  k.clock().subtractCustomer();  // ignored while the clock runs
  EXPECT_EQ(k.clock().totalToDecrease, 58);
  // A stop differs from a freeze: the resume that follows must leave the clock off, and no tick
  // comes in the next two seconds.
  k.clock().stopTime();
  k.clock().resumeClockTime();  // a stopped clock does not resume
  k.advanceGame(2.0);           // up to the wave's next send, which a stopped clock counts
  EXPECT_EQ(k.clock().totalToDecrease, 58);
  EXPECT_FALSE(k.clock().isTimeRunning);
}

// In a customer level the same label counts customers still to be sent. The sends at 3 s and 8 s
// take it from 6 to 5 to 4, and the timer stays off.
TEST(CustomerCounter, CountsDownEverySendOfACustomerLevel) {
  KitchenUi k;
  k.play({.coins = 100, .customers = 6});
  EXPECT_EQ(k.text(kCount), "6");
  k.advanceGame(3.5);
  EXPECT_EQ(k.text(kCount), "5");
  k.advanceGame(5.0);
  EXPECT_EQ(k.text(kCount), "4");
  EXPECT_FALSE(k.clock().isTimeRunning);
}

// --- The combo -------------------------------------------------------------------------------

struct ComboScene {
  KitchenUi k;
  Combo* combo = nullptr;
  ComboScene() {
    // A customer level keeps the level clock out of the way. The combo is looked up after play()
    // has run, and the pointer is borrowed from the scene that k holds.
    k.play({.coins = 100, .customers = 6});
    combo = k.t().component<Combo>("/Canvas/HUD/Combo");
  }
  bool stepShown(int i) {
    // Step images are numbered from 1 in the scene, so i starts at 1.
    return k.t().component<engine::Image>("/Canvas/HUD/Combo/Step" + std::to_string(i))->enabled();
  }
};

TEST(ComboTimeline, EachServeInTheCircleAddsAStepAndTwoSecondsSoTheComboOutlivesTheFirstCircle) {
  ComboScene s;
  // 5 s is the base to which every step adds 2 s. The return value is one less than the step
  // reached, so the first serve gives 0.
  ASSERT_FLOAT_EQ(s.combo->timeToIncrease, 5.0f);
  EXPECT_EQ(s.combo->doComboOn(10), 0);  // step 1 at 0 s: a 7 s circle
  EXPECT_FLOAT_EQ(s.combo->timeToIncrease, 7.0f);
  EXPECT_TRUE(s.stepShown(1));
  s.k.advanceGame(1.0);
  EXPECT_EQ(s.combo->doComboOn(10), 1);  // step 2 at 1 s: a 9 s circle
  EXPECT_FLOAT_EQ(s.combo->timeToIncrease, 9.0f);
  // 7.5 s after the first serve. The second serve started a 9 s circle at 1 s, so the combo lasts
  // until 10 s, and its end resets both the counter and the 5 s base.
  s.k.advanceGame(6.5);  // past 7 s, when the first circle would have ended
  EXPECT_EQ(s.combo->comboCounter, 2);
  EXPECT_TRUE(s.stepShown(2));
  s.k.advanceGame(2.6);  // past 10 s
  EXPECT_EQ(s.combo->comboCounter, 0);
  EXPECT_FLOAT_EQ(s.combo->timeToIncrease, 5.0f);
  EXPECT_FALSE(s.stepShown(1));
  EXPECT_FALSE(s.stepShown(2));
  EXPECT_EQ(s.combo->doComboOn(10), 0);  // a fresh combo
}

TEST(ComboTimeline, StopsGrowingAtTheLastStepImageButKeepsPaying) {
  ComboScene s;
  EXPECT_EQ(s.combo->doComboOn(5), 0);
  EXPECT_EQ(s.combo->doComboOn(5), 1);
  EXPECT_EQ(s.combo->doComboOn(5), 2);
  // Three steps give 5 + 3 * 2 = 11 s, and there are three step images.
  ASSERT_FLOAT_EQ(s.combo->timeToIncrease, 11.0f);
  // Serves beyond the last step still return 2, the factor limit of step three, but add neither a
  // step nor time.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(s.combo->doComboOn(5), 2);
  EXPECT_EQ(s.combo->comboCounter, 3);
  EXPECT_FLOAT_EQ(s.combo->timeToIncrease, 11.0f);
  s.k.advanceGame(10.8);
  EXPECT_EQ(s.combo->comboCounter, 3);
  s.k.advanceGame(0.4);
  EXPECT_EQ(s.combo->comboCounter, 0);
}

TEST(ComboBonus, PaysThePriceTimesASeededRandomIntegerBelowTheStep) {
  ComboScene s;
  auto& random = *s.k.world().service<engine::Random>();
  // The service generator and a local one get the same seed and must stay in lockstep, one draw
  // per serve. An extra draw on either side would shift every later bonus.
  random.seed(99);
  engine::Random expected(99);
  const int prices[] = {12, 7, 30, 30, 9, 21, 4};
  int bonus = 0;
  for (int i = 0; i < 7; ++i) {
    s.combo->doComboOn(prices[i]);
    const int step = std::min(i + 1, 3);
    const int before = bonus;
    // The upper bound of the range is exclusive. Serve one draws below 1 and so pays 0, serve two
    // pays 0 or 7, and serve three pays 0, 30 or 60 for a price of 30.
    bonus += prices[i] * expected.range(0, step);
    EXPECT_EQ(s.combo->comboCoins, bonus) << "serve " << i;
    EXPECT_LE(s.combo->comboCoins - before, prices[i] * (step - 1));
  }
  EXPECT_EQ(s.combo->doComboOn(0), 2);
  EXPECT_EQ(s.k.ui().getComboCoins(), bonus);
  EXPECT_EQ(s.k.ui().adComboCoins(0), 2);
  auto sounds = s.k.takeSounds();
  // Seven serves in the loop, one of price 0 and one through adComboCoins make nine sounds, so a
  // serve that pays nothing is still heard.
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "combo"), 9);
}

TEST(ComboBonus, TheFirstStepNeverPays) {
  ComboScene s;
  for (int i = 0; i < 20; ++i) {
    s.combo->doComboOn(50);
    // A first circle lasts 7 s, so 7.5 s ends it and the next serve is step one again, whose draw
    // can only be 0.
    s.k.advanceGame(7.5);  // each combo ends before the next serve
  }
  EXPECT_EQ(s.combo->comboCoins, 0);
}

TEST(ComboTimeline, AComboWithoutStepImagesOrCircleNeverAdvancesButStillEnds) {
  ComboScene s;
  // With no images the step limit is 0, so the counter, the time and the pay stay at their base.
  // The combo still opens and has to close by itself after 5 s, with no circle to animate.
  s.combo->comboCounterImages.clear();
  s.combo->animateCircle = nullptr;
  for (int i = 0; i < 3; ++i) EXPECT_EQ(s.combo->doComboOn(40), 0);
  EXPECT_EQ(s.combo->comboCoins, 0);
  EXPECT_FLOAT_EQ(s.combo->timeToIncrease, 5.0f);
  EXPECT_TRUE(s.combo->isOpened);
  s.k.advanceGame(5.1);
  EXPECT_FALSE(s.combo->isOpened);
}

// --- The task bar and its advert -------------------------------------------------------------

struct TargetScene {
  KitchenUi k;
  TargetedScript* bar = nullptr;
  explicit TargetScene(Job job) {
    k.play(job);
    bar = k.t().component<TargetedScript>("/Canvas/HUD/Target");
  }
  engine::Image& image(const std::string& name) {
    // Returns a reference into the scene, so the name must be that of an existing child with an
    // image.
    return *k.t().component<engine::Image>("/Canvas/HUD/Target/" + name);
  }
};

TEST(TargetBar, ShowsTheTaskTheTotalAndTheSideTargetAtLevelStart) {
  TargetScene s({.dishes = 12, .customers = 6, .sideTarget = 2});
  EXPECT_EQ(s.image("Icon").sprite(), "task/dishes");
  EXPECT_EQ(s.k.text("/Canvas/HUD/Target/Total"), "/12");
  EXPECT_EQ(s.k.text("/Canvas/HUD/Target/Current"), "0");
  EXPECT_FLOAT_EQ(s.image("Fill").fillAmount(), 0.0f);
  EXPECT_EQ(s.image("Side").sprite(), "side/burn");
  EXPECT_TRUE(s.image("Side").enabled());
  // The side target's hint goes to the tutorial once.
  EXPECT_EQ(s.k.pref("RunTutorialForSideTarget_2"), 1);

  TargetScene none({.coins = 50, .customers = 6});
  EXPECT_FALSE(none.image("Side").enabled());
  EXPECT_EQ(none.image("Icon").sprite(), "task/coins");
}

TEST(TargetBar, FillFollowsTheCountAndTheIconPulses) {
  TargetScene s({.dishes = 12, .customers = 6});
  s.bar->addToTarget(3);
  EXPECT_EQ(s.k.text("/Canvas/HUD/Target/Current"), "3");
  // Sampled in mid-pulse, when the icon is enlarged. After 0.3 s in all it is back at exactly 1,
  // and the fill has reached 3 / 12 = 0.25.
  s.k.advanceGame(0.1);
  EXPECT_GT(s.k.find("/Canvas/HUD/Target/Icon")->localScale().x, 1.05f);
  s.k.advanceGame(0.2);
  EXPECT_FLOAT_EQ(s.image("Fill").fillAmount(), 0.25f);
  EXPECT_FLOAT_EQ(s.k.find("/Canvas/HUD/Target/Icon")->localScale().x, 1.0f);
}

TEST(TargetBar, AJobWithoutATargetShowsAFullBarInsteadOfDividingByZero) {
  TargetScene s({.customers = 6});  // no positive target: nothing set the total
  // With a total of 0 the first call would compute 0 / 0, which is not a number, and the second 40
  // / 0. The bar must settle at full for both.
  s.bar->addToTarget(0);
  s.bar->addToTarget(40);
  s.k.advanceGame(0.3);
  EXPECT_FALSE(std::isnan(s.bar->difference));
  EXPECT_FLOAT_EQ(s.image("Fill").fillAmount(), 1.0f);
}

TEST(TargetBar, OutOfRangeSpritesAreSkippedNotRead) {
  TargetScene s({.coins = 50, .customers = 6});
  s.bar->setTargetIconAndText(7, 10, 9);  // neither list has these entries
  // The icon keeps the sprite from level start, while the valid total of 10 is still written.
  EXPECT_EQ(s.image("Icon").sprite(), "task/coins");
  EXPECT_EQ(s.k.text("/Canvas/HUD/Target/Total"), "/10");
  EXPECT_TRUE(s.image("Side").enabled());
}

TEST(HalfTargetAdvert, IsAskedOnceAtHalfTheTargetAndNotAgainAfterItsActionRan) {
  TargetScene s({.level = 20, .coins = 200, .customers = 6});
  s.k.ads().interstitialReady = true;
  auto& countdown = *InterstitialAdLoading::instance;
  // 99 of 200 is one short of half, so nothing is asked yet. One more makes exactly 100, which
  // already counts as half.
  s.k.table().getAndSetTargetesThing(99, 1, false);
  EXPECT_FALSE(countdown.countingDown());
  s.k.table().getAndSetTargetesThing(1, 1, false);  // 100 of 200
  EXPECT_TRUE(countdown.countingDown());
  EXPECT_FLOAT_EQ(s.k.world().timeScale(), 0.0f);
  // Still waiting for its advert: the bar does not ask again.
  s.bar->addToTarget(150);
  s.k.advance(3.2);
  EXPECT_EQ(s.k.ads().interstitialShows, 1);
  // The flag is set by the action that follows the advert, not by the request or the showing.
  // Until then the running countdown is what holds back a second request.
  EXPECT_FALSE(s.bar->_runOnce);
  s.k.ads().closeInterstitial();
  EXPECT_TRUE(s.bar->_runOnce);
  EXPECT_FLOAT_EQ(s.k.world().timeScale(), 1.0f);
  // Progress past half after the action ran must not start another countdown.
  s.k.table().getAndSetTargetesThing(60, 1, false);
  s.k.advance(4.0);
  EXPECT_FALSE(countdown.countingDown());
  EXPECT_EQ(s.k.ads().interstitialShows, 1);
}

TEST(HalfTargetAdvert, IsNeverAskedOnTheFirstThreeLevelsOfRestaurantsFourOneAndTwo) {
  // Mixes nine excluded levels with two that are asked. Level 51 also ends in 1, so the exclusion
  // covers the listed groups and not every number of that form.
  for (int level : {1, 2, 3, 11, 12, 13, 31, 32, 33, 20, 51}) {
    TargetScene s({.level = level, .coins = 10, .customers = 6});
    s.k.ads().interstitialReady = true;
    s.bar->addToTarget(10);
    const bool asked = InterstitialAdLoading::instance->countingDown();
    EXPECT_EQ(asked, level == 20 || level == 51) << "level " << level;
  }
}

TEST(HalfTargetAdvert, WithoutAnAdvertReadyTheActionRunsAtOnceAndPlayGoesOn) {
  TargetScene s({.level = 20, .coins = 10, .customers = 6});
  // 5 of 10 is exactly half. With no advert ready there is no countdown and no freeze, so the
  // action has already run when the call returns.
  s.bar->addToTarget(5);
  EXPECT_TRUE(s.bar->_runOnce);
  EXPECT_FLOAT_EQ(s.k.world().timeScale(), 1.0f);
}

// --- The coin pile ---------------------------------------------------------------------------

TEST(CoinPile, IsCollectedByTheFirstTapOnly) {
  KitchenUi k;
  engine::GameObject& pile = k.world().createObject("Pile");
  engine::GameObject& coins = k.world().createObject("Coins", &pile);
  engine::GameObject& burst = k.world().createObject("Burst", &pile);
  burst.addComponent<engine::ParticleEffect>();
  burst.setActive(false);
  auto& widget = pile.addComponent<CoinsAnimation>();
  // The widget is built by hand here, so its references to the coins and the burst have to be set
  // before it is used.
  widget.coins = &coins;
  widget.coinsParticles = burst.getComponent<engine::ParticleEffect>();
  widget.giveCoins();
  EXPECT_TRUE(coins.activeSelf());
  EXPECT_EQ(k.takeSounds(), std::vector<std::string>{"coinsThrough"});
  k.tap("/Pile");
  k.tap("/Pile");
  EXPECT_TRUE(widget.isClicked);
  EXPECT_FALSE(coins.activeSelf());
  EXPECT_TRUE(burst.activeSelf());
  // takeSounds() also empties the list, so this sees only what came after giveCoins(). One sound
  // for two taps shows that the second was ignored.
  EXPECT_EQ(k.takeSounds(), std::vector<std::string>{"coinsAdd"});

  // The sound routine runs over game time, and ten sounds have been played by the end of the two
  // seconds.
  widget.startRoutine(widget.runSoundOfCoins());
  k.advanceGame(2.0);
  EXPECT_EQ(k.takeSounds().size(), 10u);
}

}  // namespace
}  // namespace kitchen_ui
