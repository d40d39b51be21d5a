/*
 * Checks how lives refill on the map: time stamps, the countdown kept between visits, buying lives
 * with gems, the advert grant and the notice for restored energy. The first tests call the plain
 * functions of energy_timer; the rest run the timer component inside MapScreens. A saved state is
 * written to the preferences before the first frame, because the component picks it up when it
 * starts. The countdown covers the missing lives together, one refill period each, while a base
 * stamp and the count of lives already restored decide how many lives an absence has earned.
 */
#include <gtest/gtest.h>

#include <memory>

#include "meta/EnergyTimer.h"
#include "platform/RecordingNotificationScheduler.h"
#include "tests/meta_screens/MapScreensFixture.h"

namespace {

using mapscreens::MapScreens;
namespace C = energy_timer;

TEST(EnergyTimerTest, StampsParseOnlyAsWholeDecimalNumbers) {
  // The value lies far beyond the 32-bit range, so a stamp has to be kept in 64 bits.
  EXPECT_EQ(C::parseStamp("63900000000000"), 63900000000000);
  EXPECT_EQ(C::parseStamp(C::formatStamp(-5)), -5);
  // A blank in front, a letter behind, a fraction and the empty text are refused, and so is the
  // last entry, whose twenty digits exceed a 64-bit integer.
  for (const char* bad : {"", " 12", "12a", "1.5", "99999999999999999999"})
    EXPECT_FALSE(C::parseStamp(bad)) << bad;
}

TEST(EnergyTimerTest, ElapsedTimeIsNeverNegative) {
  EXPECT_EQ(C::elapsedMilliseconds(1000, 61000), 60000);
  // A clock set back counts as no time passed.
  EXPECT_EQ(C::elapsedMilliseconds(61000, 1000), 0);
  // The true difference does not fit in 64 bits, so the result stops at the largest value instead
  // of overflowing.
  EXPECT_EQ(C::elapsedMilliseconds(INT64_MIN, INT64_MAX), INT64_MAX);
}

TEST(EnergyTimerTest, LivesDueAreWholePeriodsBeyondThoseRestoredAndAtMostTheMissing) {
  struct Case {
    std::int64_t minutes;
    int restored, refill, missing, due;
  };
  // The result is whole periods less those restored, kept between 0 and the missing lives. 95
  // minutes at 30 hold 3 periods, less 1 restored is 2. 600 minutes hold 20, but 3 lives are
  // missing, so 3. 60 minutes with 5 restored would be -3 and gives 0. A refill time of 0 also
  // gives 0 rather than a division by zero.
  const Case cases[] = {
      {29, 0, 30, 4, 0},  {30, 0, 30, 4, 1}, {95, 1, 30, 4, 2}, {35, 0, 5, 9, 7},
      {600, 0, 30, 3, 3}, {60, 5, 30, 4, 0}, {60, 0, 0, 4, 0},  {-40, 0, 30, 4, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(C::livesDue(c.minutes, c.restored, c.refill, c.missing), c.due)
        << c.minutes << " min, " << c.restored << " restored";
}

class EnergyTest : public ::testing::Test {
 protected:
  EnergyTest() : m(0.25f) {}
  // The world's own clock, which tests can move by hand; the saved stamps are compared with this
  // value.
  std::int64_t now() { return m.t.clock().localMilliseconds(); }
  // A refill period saved in an earlier visit: base `baseMinutesAgo` ago, `secondsLeft` on the
  // countdown when saved `savedSecondsAgo` ago (negative: a clock set back since).
  void savedPeriod(int energy, int baseMinutesAgo, int secondsLeft, std::int64_t savedSecondsAgo,
                   int restored = 0) {
    auto& p = m.t.prefs();
    // Marks the first grant as done; otherwise the start would hand out the full supply over the
    // saved energy.
    p.setInt(GameConstants::firstTimeGiveAssets, 1);
    p.setInt(GameConstants::totalEnergy, energy);
    p.setInt(GameConstants::energyDownStatus, energy);
    p.setInt(GameConstants::isTimerRunningForEnergy, 1);
    p.setInt(GameConstants::isEnergyTimeInMiliSecondsStoreForDifference, 1);
    // Minutes become milliseconds, and the LL factor keeps the product in 64 bits.
    p.setString(GameConstants::energyTimeInMiliSecondsForDifference,
                C::formatStamp(now() - baseMinutesAgo * 60000LL));
    p.setString(GameConstants::energyTimeInMiliSecondsToStore,
                C::formatStamp(now() - savedSecondsAgo * 1000));
    p.setInt(GameConstants::energyTimeToStore, secondsLeft);
    p.setInt(GameConstants::lifeRestoreStatus, restored);
  }
  std::string refillText() const { return m.energy->textForEnergyRefillTimer->text(); }
  MapScreens m;
};

TEST_F(EnergyTest, FirstRunGrantsTheFullSupplyOnce) {
  m.t.advanceFrames(1);
  EXPECT_EQ(m.energyTotal(), 5);
  EXPECT_EQ(m.energy->textForEnergy->text(), "5");
  EXPECT_FALSE(m.energy->countdownRunning());
  EXPECT_EQ(m.sounds("item_unlock"), 1);
  EXPECT_EQ(refillText(), "Time to Refill: ---");
}

// Each case needs a world of its own: the singletons belong to one world at a time.
TEST(EnergyReturnTest, ReturningToTheMapContinuesTheSavedCountdown) {
  struct Case {
    const char* what;
    int energy, baseMinutesAgo, secondsLeft;
    std::int64_t savedSecondsAgo;
    int restored;
    int minutes, seconds, energyAfter;
  };
  // A refill period is 30 minutes here. Row 1: 1200 - 600 s leaves 10:0, and the one period in 40
  // minutes is already restored. Row 2: negative times count as 0, so 20:0 stays. Row 3: 3600 -
  // 600 s is 50:0, and both periods in 70 minutes are restored. Row 4: 6600 - 3600 s is 50:0
  // again, and two periods not yet restored raise the energy from 1 to 3.
  const Case cases[] = {
      {"back 10 minutes later", 3, 40, 1200, 600, 1, 10, 0, 3},
      {"clock set back an hour", 3, -60, 1200, -3600, 0, 20, 0, 3},
      {"lives already granted are not granted again", 1, 70, 7200 - 3600, 600, 2, 50, 0, 1},
      {"two refill times away", 1, 70, 7200 - 600, 3600, 0, 50, 0, 3},
  };
  for (const Case& c : cases) {
    MapScreens fresh(0.25f);
    auto& p = fresh.t.prefs();
    const std::int64_t at = fresh.t.clock().localMilliseconds();
    p.setInt(GameConstants::firstTimeGiveAssets, 1);
    p.setInt(GameConstants::totalEnergy, c.energy);
    p.setInt(GameConstants::energyDownStatus, c.energy);
    p.setInt(GameConstants::isTimerRunningForEnergy, 1);
    p.setInt(GameConstants::isEnergyTimeInMiliSecondsStoreForDifference, 1);
    p.setString(GameConstants::energyTimeInMiliSecondsForDifference,
                C::formatStamp(at - c.baseMinutesAgo * 60000LL));
    p.setString(GameConstants::energyTimeInMiliSecondsToStore, C::formatStamp(at - c.savedSecondsAgo * 1000));
    p.setInt(GameConstants::energyTimeToStore, c.secondsLeft);
    p.setInt(GameConstants::lifeRestoreStatus, c.restored);
    fresh.t.advanceFrames(1);
    EXPECT_EQ(fresh.energy->textForEnergyRefillTimer->text(),
              "Time to Refill: " + std::to_string(c.minutes) + ":" + std::to_string(c.seconds))
        << c.what;
    EXPECT_EQ(fresh.energyTotal(), c.energyAfter) << c.what;
  }
}

TEST_F(EnergyTest, AResumeGrantsEveryEarnedLifeUpToTheMissingOnes) {
  m.energy->energyBuyAndAdd = 10;
  m.energy->energyRefillTimer = 5;
  // 9 missing lives at 5 minutes each make 2700 s. 35 minutes bring 7 lives, so 1 becomes 8, and
  // 2700 - 2100 s leaves 600 s, the 10 minutes for the last two.
  savedPeriod(1, 35, 2700, 2100);
  m.t.advanceFrames(1);
  EXPECT_EQ(m.energyTotal(), 8);
  EXPECT_EQ(m.prefInt(GameConstants::lifeRestoreStatus), 7);
  EXPECT_EQ(refillText(), "Time to Refill: 10:0");
}

TEST_F(EnergyTest, AnAbsenceLongerThanTheCountdownFillsAtTheFirstTick) {
  savedPeriod(2, 90, 1200, 3 * 3600);
  m.t.advanceFrames(1);
  // Three hours exceed the 1200 s left, yet the start alone leaves the energy at 2. The tick about
  // a second later fills it to 5 and ends the countdown.
  EXPECT_EQ(m.energyTotal(), 2);
  m.t.advance(1.25);
  EXPECT_EQ(m.energyTotal(), 5);
  EXPECT_EQ(m.prefInt(GameConstants::isTimerRunningForEnergy), 0);
  EXPECT_FALSE(m.energy->countdownRunning());
}

TEST_F(EnergyTest, AnUnreadableStampRestartsTheRefillPeriod) {
  savedPeriod(3, 40, 1200, 600);
  // Replaces a stamp that would have left 10 minutes. With the elapsed time unknown the period
  // begins anew: 2 missing lives at 30 minutes make 60:0, the base stamp becomes the present time,
  // and the 40 minutes before earn nothing.
  m.t.prefs().setString(GameConstants::energyTimeInMiliSecondsToStore, "not a time");
  m.t.advanceFrames(1);
  EXPECT_EQ(refillText(), "Time to Refill: 60:0");
  EXPECT_EQ(m.t.prefs().getString(GameConstants::energyTimeInMiliSecondsForDifference),
            C::formatStamp(now()));
  EXPECT_EQ(m.energyTotal(), 3);
}

TEST_F(EnergyTest, CountdownShowsItsMinutesAndSecondsAndGrantsAtEachRefillTime) {
  m.energy->energyRefillTimer = 1;
  m.setPref(GameConstants::firstTimeGiveAssets, 1);
  m.setPref(GameConstants::energyDownStatus, 5);
  m.setPref(GameConstants::totalEnergy, 3);  // the kitchen took two
  m.t.advanceFrames(1);
  // Two missing lives at one minute each.
  EXPECT_EQ(refillText(), "Time to Refill: 2:0");
  m.t.advance(1.1);
  EXPECT_EQ(m.energyTotal(), 4);
  // The first tick turns 2:0 into 1:60. With a period of one minute, this change of the minute
  // already grants a life.
  EXPECT_EQ(refillText(), "Time to Refill: 1:60");
  EXPECT_EQ(m.prefInt(GameConstants::lifeRestoreStatus), 1);
  m.t.advance(60.0);
  EXPECT_EQ(m.energyTotal(), 5);
  EXPECT_EQ(m.prefInt(GameConstants::lifeRestoreStatus), 2);
  EXPECT_EQ(refillText(), "Time to Refill: 0:60");
  m.t.advance(61.0);
  EXPECT_EQ(refillText(), "Time to Refill: ---");
  EXPECT_EQ(m.prefInt(GameConstants::isTimerRunningForEnergy), 0);
}

TEST_F(EnergyTest, LeavingTheMapSavesTheCountdownAndPausingToo) {
  m.setPref(GameConstants::firstTimeGiveAssets, 1);
  m.setPref(GameConstants::energyDownStatus, 5);
  m.setPref(GameConstants::totalEnergy, 4);
  m.t.advanceFrames(1);
  m.t.advance(10.1);
  m.t.app().emit(engine::AppEvent::Pause);
  // One missing life makes 30 minutes, and ten ticks have passed after 10.1 s, which leaves 1790
  // s.
  EXPECT_EQ(m.prefInt(GameConstants::energyTimeToStore), 30 * 60 - 10);
  EXPECT_EQ(m.t.prefs().getString(GameConstants::energyTimeInMiliSecondsToStore), C::formatStamp(now()));

  // The clock moves while no frames run, as during a pause: 1790 - 300 s is 1490 s, shown as
  // 24:50.
  m.t.clock().advanceSeconds(5 * 60);
  m.t.app().emit(engine::AppEvent::Resume);
  m.t.advanceFrames(1);
  EXPECT_EQ(refillText(), "Time to Refill: 24:50");

  // Moves the clock on, so that the stamp saved on destruction can be told from an earlier one.
  m.t.clock().advanceSeconds(60);
  m.energy->gameObject().destroy();
  m.t.advanceFrames(1);
  EXPECT_EQ(m.t.prefs().getString(GameConstants::energyTimeInMiliSecondsToStore), C::formatStamp(now()));
}

TEST_F(EnergyTest, AnAdvertGrantKeepsTheRunningCountdown) {
  m.setPref(GameConstants::firstTimeGiveAssets, 1);
  m.setPref(GameConstants::energyDownStatus, 5);
  m.setPref(GameConstants::totalEnergy, 3);
  m.t.advanceFrames(1);
  m.t.advance(5.0);
  const std::string base = m.t.prefs().getString(GameConstants::energyTimeInMiliSecondsForDifference);
  const int minutes = m.energy->minForCountDown;
  // Moves the present time, so a base stamp written again by the grant would differ from the one
  // kept above.
  m.t.clock().advanceSeconds(5);
  m.energy->giveEnergy();
  m.t.advanceFrames(1);
  EXPECT_EQ(m.energyTotal(), 4);
  EXPECT_EQ(m.energy->minForCountDown, minutes);
  EXPECT_EQ(m.t.prefs().getString(GameConstants::energyTimeInMiliSecondsForDifference), base);
  EXPECT_TRUE(m.energy->countdownRunning());
}

TEST(EnergyBuyTest, MissingEnergyIsBoughtOnceForItsGemPrice) {
  struct Case {
    int energy, gems;
    const char* offer;
    const char* label;
    int energyAfter, gemsAfter;
    bool shop;
  };
  // Each missing life costs 10 gems, and 5 lives are full. With 3 lives the price is 20: 45 gems
  // leave 25, while 19 are one short, so nothing is bought and the shop opens.
  const Case cases[] = {
      {4, 10, "Get 1 Energy By 10 Gems", "10", 5, 0, false},
      {3, 45, "Get 2 Energies By 20 Gems", "20", 5, 25, false},
      {3, 19, "Get 2 Energies By 20 Gems", "Buy", 3, 19, true},
  };
  for (const Case& c : cases) {
    MapScreens fresh(0.25f);
    fresh.setPref(GameConstants::firstTimeGiveAssets, 1);
    fresh.setPref(GameConstants::energyDownStatus, 5);
    fresh.setPref(GameConstants::totalEnergy, c.energy);
    fresh.setPref(GameConstants::totalGems, c.gems);
    fresh.t.advanceFrames(1);
    fresh.energy->clickOnBuyEnergyDialogue();
    fresh.t.advance(1.0);
    EXPECT_EQ(fresh.energy->fullEnergyText->text(), c.offer);
    EXPECT_EQ(fresh.energy->energyBuyInfo->text(), c.label);
    fresh.energy->clickOnBuyEnergyButton();
    // A second press before any time has passed must not charge again.
    fresh.energy->clickOnBuyEnergyButton();
    fresh.t.advance(1.0);
    EXPECT_EQ(fresh.energyTotal(), c.energyAfter) << c.offer;
    EXPECT_EQ(fresh.gems(), c.gemsAfter) << c.offer;
    EXPECT_EQ(MapScreens::shown(fresh.ui->shopDialogue), c.shop) << c.offer;
    EXPECT_FALSE(MapScreens::shown(fresh.energy->energyBuyDialogue));
    // The dialog closes in each case, but its holder stays active when the shop opens.
    EXPECT_EQ(fresh.energy->energyBuyDialogue->parent()->activeSelf(), c.shop);
  }
}

TEST_F(EnergyTest, WatchAdvertIsOfferedOnlyWithoutEnergy) {
  m.setPref(GameConstants::firstTimeGiveAssets, 1);
  m.setPref(GameConstants::totalEnergy, 0);
  m.t.advanceFrames(1);
  m.energy->clickOnBuyEnergyDialogue();
  EXPECT_TRUE(m.energy->watchVideoButton->activeSelf());
}

TEST(EnergyNoticeTest, EnergyRestoredIsAskedForAfterExactlyFourGrants) {
  for (int grants : {4, 5}) {
    MapScreens fresh(0.25f);
    // Registered before the first frame; it keeps the requests in a list that the test can read
    // back.
    auto& scheduler =
        fresh.t.world().setService<NotificationScheduler>(std::make_unique<RecordingNotificationScheduler>());
    // A maximum of 6 leaves room for five single grants starting from 0.
    fresh.energy->energyBuyAndAdd = 6;
    fresh.setPref(GameConstants::firstTimeGiveAssets, 1);
    fresh.setPref(GameConstants::totalEnergy, 0);
    fresh.t.advanceFrames(1);
    for (int i = 0; i < grants; ++i) fresh.energy->addLives(1);
    // Here the request is made or left out, depending on the count of grants before it: 4 leads to
    // one notice, 5 to none.
    fresh.energy->setFullEnergy();
    const auto& pending = static_cast<RecordingNotificationScheduler&>(scheduler).pending();
    // ASSERT rather than EXPECT, since the checks below read the first entry.
    ASSERT_EQ(pending.size(), grants == 4 ? 1u : 0u) << grants;
    if (grants == 4) {
      EXPECT_EQ(pending[0].title, "Energy Restored");
      EXPECT_EQ(pending[0].message, "Serve variety of dishes!");
      EXPECT_EQ(pending[0].delaySeconds, 600);
      EXPECT_GE(pending[0].id, 0);
    }
  }
}

}  // namespace
