/*
 * Checks what the target screen shows for a job and what its buttons and first start do. A test
 * describes a job, open() copies it into the economy and shows the screen, and the assertions read
 * the texts, icons, bar and saved hint keys. The fixture is settled before each test, so the tests
 * of the start itself build their own MapScreens. Where several jobs share one screen, close()
 * comes between them.
 */
#include <gtest/gtest.h>

#include "tests/meta_screens/MapScreensFixture.h"

namespace {

using mapscreens::MapScreens;

struct Job {
  // The defaults describe a job without time limit, goal or side target. Designated initializers
  // have to name the fields in this order, so moving a field breaks the cases below.
  int level = 5, job = 0, time = 0, dishes = 0, thumbs = 0, coins = 0, side = 0, gp = 3, key = -1;
};

class TargetScreenTest : public ::testing::Test {
 protected:
  void SetUp() override { m.settle(); }
  // Writes every field, so nothing of the previous job remains in the economy. What does carry
  // over is what the screen itself still shows.
  void select(const Job& j) {
    GameEconomy& e = *m.economy;
    e.levelNumber = j.level;
    e.subLevelNumber = j.job;
    e.targetTime = j.time;
    e.targetDishes = j.dishes;
    e.targetThumbsUp = j.thumbs;
    e.targetCoins = j.coins;
    e.sideTarget = j.side;
    e.gpNumber = j.gp;
    e.keyNumber = j.key;
  }
  void open(const Job& j) {
    select(j);
    m.ui->showTargetScreen();
    m.t.advance(0.5);
  }
  // Waits until the closing has ended, so that the next open() starts from a hidden screen.
  void close() {
    m.ui->clickOnCrossButtonOfDialogue(m.ui->targetScreen.get());
    m.t.advance(0.5);
  }
  std::string sentence() const { return m.ui->notificationText->text(); }
  MapScreens m;
};

TEST_F(TargetScreenTest, GoalSentenceTakesTheFirstPositiveGoalAndKeepsItsOddEndings) {
  struct Case {
    Job job;
    const char* expected;
  };
  // With both dishes and thumbs set, dishes win. A positive time adds " in 120 seconds, " with its
  // trailing comma and space, while zero or a negative time ends in a full stop. The side target
  // follows with no space of its own, hence "up.Don't".
  const Case cases[] = {
      {{.time = 120, .coins = 300, .side = 1},
       "Earn 300 coins in 120 seconds, No Customer should get ANGRY!"},
      {{.time = 0, .dishes = 25}, "Serve 25 dishes."},
      {{.time = 0, .dishes = 25, .thumbs = 10}, "Serve 25 dishes."},
      {{.time = 120, .dishes = 25}, "Serve 25 dishes in 120 seconds, "},
      {{.time = -1, .thumbs = 8, .side = 3}, "Get 8 thumbs up.Don't DISPOSE any item!"},
      {{.time = 60, .coins = 50, .side = 2}, "Earn 50 coins in 60 seconds, No Item should BURN!"},
  };
  for (const Case& c : cases) {
    open(c.job);
    EXPECT_EQ(sentence(), c.expected);
    close();
  }
}

TEST_F(TargetScreenTest, AJobWithoutAGoalKeepsThePreviousGoalAndAnUnknownSideTargetIsSafe) {
  open({.time = 90, .dishes = 12});
  close();
  // Without a goal the 12 dishes stay, but the ending is built anew: time 0 drops the 90 seconds.
  // Side target 7 lies beyond the four icons and adds no text.
  open({.time = 0, .side = 7});
  EXPECT_EQ(sentence(), "Serve 12 dishes.");
  EXPECT_EQ(m.ui->targetText->text(), "12");
}

TEST_F(TargetScreenTest, StarsBarKeyAndHeadingFollowTheJob) {
  // Job 0 is the first of three: the heading counts from one, while the bar and the stars show
  // finished jobs, here none.
  open({.level = 17, .job = 0, .time = 0, .coins = 100, .key = 2});
  EXPECT_EQ(m.ui->textForLevelNumber->text(), "LEVEL 17 - 1");
  EXPECT_FLOAT_EQ(m.ui->fillerOfLevelCounter->fillAmount(), 0.0f);
  EXPECT_FALSE(m.ui->levelCounterStars[0]->gameObject().child(0)->getComponent<engine::Image>()->enabled());
  EXPECT_FALSE(m.ui->timer->enabled());
  EXPECT_FALSE(m.ui->sideTarget->enabled());
  EXPECT_TRUE(m.ui->keysOnLevelTarget[2]->enabled());
  EXPECT_FALSE(m.ui->keysOnLevelTarget[0]->enabled());
  // The key for the hub joins level and job with the job counted from one, so job 0 becomes
  // "17-1".
  EXPECT_EQ(m.hub->count("showRecomendBoost 17-1"), 1);
  close();

  // Job 2 is the third: two jobs are behind it, so two stars are filled and the bar is full.
  open({.level = 17, .job = 2, .time = 60, .coins = 100, .side = 2});
  EXPECT_EQ(m.ui->textForLevelNumber->text(), "LEVEL 17 - 3");
  EXPECT_FLOAT_EQ(m.ui->fillerOfLevelCounter->fillAmount(), 1.0f);
  int filled = 0;
  for (auto& star : m.ui->levelCounterStars)
    filled += star->gameObject().child(0)->getComponent<engine::Image>()->enabled() ? 1 : 0;
  EXPECT_EQ(filled, 2);
  EXPECT_TRUE(m.ui->timer->enabled());
  EXPECT_EQ(m.ui->sideTarget->sprite(), "side/burn");
  EXPECT_EQ(m.ui->targetImage->sprite(), "icon/coins");
}

TEST_F(TargetScreenTest, UpgradeHintFollowsTheLevelsAndIsGivenOnce) {
  const std::string firstHint = GameConstants::upgradeClickedToturial;
  open({.level = 2, .coins = 10});
  EXPECT_FALSE(m.ui->upgradeButton->activeSelf());
  EXPECT_EQ(m.prefInt(firstHint), 0);
  close();

  // Level 3 shows the button and writes two keys, the general one and the level's own; level 2 did
  // neither.
  open({.level = 3, .coins = 10});
  EXPECT_TRUE(m.ui->upgradeButton->activeSelf());
  EXPECT_EQ(m.prefInt(firstHint), 1);
  EXPECT_EQ(m.prefInt(GameConstants::levelUpgradeClickedKey(3)), 1);
  EXPECT_EQ(m.ui->playButton->position().x, m.ui->placeOfPlayButton->position().x);
  close();

  // The hint keys only go from 0 to 1: the per-level key tells each level apart.
  open({.level = 5, .coins = 10});
  EXPECT_EQ(m.prefInt(GameConstants::levelUpgradeClickedKey(5)), 1);
  close();
  // Unlike 3 and 5, level 10 must leave its own key unwritten.
  open({.level = 10, .coins = 10});
  EXPECT_EQ(m.prefInt(GameConstants::levelUpgradeClickedKey(10)), 0);
}

TEST_F(TargetScreenTest, NoUpgradeButtonWhenEveryUpgradeIsDone) {
  m.hub->allUpgraded = true;
  // Level 12 is past level 3, where the button first appeared, so it is the hub's answer that
  // hides it.
  open({.level = 12, .coins = 10});
  EXPECT_FALSE(m.ui->upgradeButton->activeSelf());
  EXPECT_EQ(m.prefInt(GameConstants::upgradeClickedToturial), 0);
}

TEST_F(TargetScreenTest, PlayLoadsTheJobsKitchenOnceWhateverTheTaps) {
  struct Case {
    int gp;
    const char* load;
  };
  // The scene number is gp plus 2 in both cases: 2 loads 4 and 3 loads 5.
  for (const Case c : {Case{2, "loadScene 4"}, Case{3, "loadScene 5"}}) {
    // Both rounds share one hub; without clearing, the second would count upgradeAllITemStatus
    // twice.
    m.hub->calls.clear();
    open({.level = 4, .coins = 10, .gp = c.gp});
    m.ui->clickOnPlayButtonOfTargetScreen();
    m.ui->clickOnPlayButtonOfTargetScreen();
    EXPECT_EQ(m.hub->count(c.load), 1) << c.gp;
    EXPECT_EQ(m.hub->count("upgradeAllITemStatus"), 1);
    close();
  }
}

TEST(TargetScreenStartTest, ShowTargetScreenKeyIsConsumedOnlyWithEnergy) {
  {
    // Each block needs its own world, because the starts run in the first frame and the
    // preferences must be there before it.
    MapScreens m;
    m.setPref(GameConstants::firstTimeGiveAssets, 1);  // no first-run energy
    m.settle();
    EXPECT_FALSE(m.t.prefs().hasKey("Show_Target_Screen"));
  }
  {
    MapScreens m;
    m.setPref(GameConstants::firstTimeGiveAssets, 1);
    m.setPref(GameConstants::totalEnergy, 2);
    m.settle();
    // The fallback 1 makes the check strict: only a stored 0 passes, not a missing key.
    EXPECT_EQ(m.prefInt("Show_Target_Screen", 1), 0);
    EXPECT_EQ(m.ui->ind_number, 0);
  }
}

}  // namespace
