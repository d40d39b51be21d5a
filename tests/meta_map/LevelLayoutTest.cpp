// The map's layout of its 90 level buttons for given saves, key counting and level taps.
#include "meta/UpgradesAndLevelUI.h"
#include "tests/meta_map/MapFixture.h"

namespace maptest {
namespace {

const std::string kCurrent = "map/stone_current";
const std::string kComplete = "map/stone_complete";
const std::string kLocked = "map/stone_locked";

// One save and what a single button must show for it. The job number counts from 1 and is one past
// the jobs done, so three finished jobs give 4, which means that none is left.
struct LayoutCase {
  const char* name;
  Save save;
  int button;
  std::string picture;
  int stars;
  int nextJob;
  bool open;
  bool marker;
};

// GoogleTest builds a new fixture for each parameter, so every case starts with its own world and
// no save leaks into the next.
class LevelLayout : public Map, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(LevelLayout, ShowsTheButtonForTheSave) {
  const LayoutCase& c = GetParam();
  ASSERT_TRUE(open(c.save));
  EXPECT_EQ(picture(c.button), c.picture);
  EXPECT_EQ(starsShown(c.button), c.stars);
  EXPECT_EQ(level(c.button).subLevelNumbers, c.nextJob);
  EXPECT_EQ(level(c.button).isOpen, c.open);
  EXPECT_EQ(childActive(c.button, "Pin"), c.marker);
}

// Save values run in the order level, keys, energy, jobs done, keys won, keys counted. With level
// 5 as the highest completed, button 5 shows as complete and button 6 as current. The case name
// becomes part of the test name, so it must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Saves, LevelLayout,
    ::testing::Values(
        LayoutCase{"NewGameFirstLevelIsCurrent", {}, 1, kCurrent, 0, 1, true, true},
        LayoutCase{"NewGameLaterLevelOfFirstRestaurantIsOpenButLocked", {}, 7, kLocked, 0, 1, true, false},
        LayoutCase{"NewGameSecondRestaurantNeedsKeys", {}, 11, kLocked, 0, 1, false, false},
        LayoutCase{
            "OneJobDoneShowsOneStar", {5, 4, 5, {{5, 1}}, {{5, 1}}, {}}, 5, kComplete, 1, 2, true, false},
        LayoutCase{
            "NextLevelBecomesCurrent", {5, 4, 5, {{5, 1}}, {{5, 1}}, {}}, 6, kCurrent, 0, 1, true, true},
        LayoutCase{"ThreeJobsDoneLeaveNoJob", {5, 0, 5, {{4, 3}}, {}, {}}, 4, kComplete, 3, 4, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Map, WonKeysAreCountedOnceAcrossLayouts) {
  Save save{3, 0, 5, {}, {{1, true}, {2, true}, {3, false}}, {}};
  ASSERT_TRUE(open(save));
  // The save starts with no keys. Levels 1 and 2 are won and not yet counted, so the layout adds
  // two; level 3 has a stored 0 and adds nothing.
  EXPECT_EQ(keys(), 2);
  EXPECT_EQ(prefs().getInt(GameConstants::levelKeyAddedKey(1), 0), 1);
  EXPECT_EQ(prefs().getInt(GameConstants::levelKeyAddedKey(3), 0), 0);
  EXPECT_FALSE(childActive(1, "Key"));
  EXPECT_TRUE(childActive(3, "Key"));

  // A later job that carried no key stores 0 again: once counted, that changes nothing.
  prefs().setInt(GameConstants::levelKeyKey(1), 0);
  // Level 2 still has its won flag, so a layout that ignored the added mark would raise the total
  // again. Level 1's key picture must stay hidden although its won flag is now 0.
  levels->playAnimationsOfLevel();
  levels->playAnimationsOfLevel();
  EXPECT_EQ(keys(), 2);
  EXPECT_FALSE(childActive(1, "Key"));
}

TEST_F(Map, AKeyCountedEarlierInTheLayoutOpensALaterLevelAtOnce) {
  // Nine keys are in the total and level 10's is won but not counted. Adding it makes ten, which
  // is what level 11 needs, and the button must be open without a further layout call.
  Save save{10, 9, 5, {}, {{10, true}}, {}};
  for (int l = 1; l <= 9; ++l) save.counted[l] = true;
  ASSERT_TRUE(open(save));
  EXPECT_EQ(keys(), 10);
  EXPECT_TRUE(level(11).isOpen);
  EXPECT_EQ(picture(11), kCurrent);
}

TEST_F(Map, AnAutoKeyLevelGetsItsKeyOnceCompleted) {
  ASSERT_TRUE(open({2, 0, 5, {}, {}, {}}));
  // Set after the map is open, so it takes another layout to act on it. That one call must both
  // store the key as won and add it to the total.
  level(2).isAutoKeyAdded = true;
  levels->playAnimationsOfLevel();
  EXPECT_EQ(prefs().getInt(GameConstants::levelKeyKey(2), 0), 1);
  EXPECT_EQ(keys(), 1);
}

TEST_F(Map, KeysLabelIsCappedAtTheWorldsKeys) {
  // Twelve keys are more than the first world asks for, so the label stops at 10/10. With 3 keys
  // neither cap applies and only the second number differs between the worlds.
  ASSERT_TRUE(open({0, 12, 5, {}, {}, {}}));
  EXPECT_EQ(level(1).keyStatus->text(), "10/10");
  prefs().setInt(GameConstants::keyValue, 3);
  levels->playAnimationsOfLevel();
  EXPECT_EQ(level(1).keyStatus->text(), "3/10");
  EXPECT_EQ(level(11).keyStatus->text(), "3/30");
}

TEST_F(Map, AfterAReplayTheTargetScreenWaitsForEnergy) {
  // Written before the map opens so that the first layout already sees it. With no energy the flag
  // has to survive; the first layout that finds energy uses it up.
  prefs().setInt(GameConstants::shouldTargetScreenOn, 1);
  ASSERT_TRUE(open({4, 0, 0, {}, {}, {}}));
  EXPECT_EQ(prefs().getInt(GameConstants::shouldTargetScreenOn, 0), 1);
  prefs().setInt(GameConstants::totalEnergy, 1);
  levels->playAnimationsOfLevel();
  // The fallback is 1, the opposite of the expected value, so a flag that was merely absent would
  // not pass.
  EXPECT_EQ(prefs().getInt(GameConstants::shouldTargetScreenOn, 1), 0);
}

// The target screen the map opens after a replay sits in the screens' own dim holder; closing it
// gives the map back, so the buildings answer again.
TEST_F(Map, ClosingTheTargetScreenOpenedAfterAReplayGivesTheMapBack) {
  prefs().setInt(GameConstants::shouldTargetScreenOn, 1);
  ASSERT_TRUE(open({4, 0, 5, {}, {}, {}}));
  UpgradesAndLevelUI* screens = hub->screens();
  ASSERT_TRUE(screens && screens->targetScreen->activeInHierarchy());
  t.advance(0.5);
  ASSERT_TRUE(t.tap("/Map/Map Screens/Target Holder/TargetScreen/Close"));
  t.advance(0.5);
  // The holder is checked as well as the screen's own button, because the next tap goes by
  // position and not by path.
  EXPECT_FALSE(active("/Map/Map Screens/Target Holder"));
  // A finger on the building reaches it.
  t.tapAt(t.find("/Map/World/City/Building 0")->position());
  t.advanceFrames(1);
  EXPECT_TRUE(active("/Map/Levels 0"));
  EXPECT_TRUE(screens->targetScreen->activeInHierarchy());
}

TEST_F(Map, TappingTheCurrentLevelSelectsItsNextJob) {
  ASSERT_TRUE(open({4, 0, 5, {{4, 1}}, {}, {}}));
  // The building's list opens on the current level and selects it; a tap on it does the same.
  ASSERT_TRUE(t.tap("/Map/World/City/Building 0"));
  ASSERT_TRUE(active("/Map/Levels 0"));
  ASSERT_TRUE(t.tap("/Map/Levels 0/Scroll/Content/Level 5"));
  GameEconomy* economy = GameEconomy::instance.get();
  ASSERT_NE(economy, nullptr);
  EXPECT_EQ(economy->levelNumber, 5);
  EXPECT_EQ(economy->subLevelNumber, 0);
  EXPECT_EQ(prefs().getInt(GameConstants::selectedLevelNumber, 0), 5);
  // The economy counts jobs from 0 and the preference from 1, so the first job of level 5 is 0 in
  // one and 1 in the other.
  EXPECT_EQ(prefs().getInt(GameConstants::selectedSubLevelNumber, 0), 1);

  // A completed level offers its next job.
  ASSERT_TRUE(t.tap("/Map/Levels 0/Scroll/Content/Level 4"));
  EXPECT_EQ(economy->levelNumber, 4);
  EXPECT_EQ(economy->subLevelNumber, 1);
}

TEST_F(Map, ATapThatIsRefusedSelectsNothingButMovesTheMarker) {
  struct Case {
    const char* why;
    Save save;
    int button;
  };
  const Case cases[] = {
      {"no energy", {4, 0, 0, {}, {}, {}}, 5},
      {"no job left", {4, 0, 5, {{4, 3}}, {}, {}}, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    ASSERT_TRUE(open(c.save));
    GameEconomy* economy = GameEconomy::instance.get();
    // Puts the economy on a level that neither case taps, so a selection that slipped through
    // would show as 4 or 5.
    economy->initializeData(2, 1);
    level(c.button).selectLevel();
    level(c.button).SelectbyTap();
    EXPECT_EQ(economy->levelNumber, 2);
    EXPECT_TRUE(childActive(c.button, "Pin"));
    // Level 5 is the current level in both saves. Tapping the finished level 4 must therefore take
    // the marker off 5, not just add a second one.
    EXPECT_FALSE(childActive(c.button == 5 ? 4 : 5, "Pin"));
  }
}

TEST_F(Map, ALockedLevelCannotBeSelected) {
  // Level 11 is next in turn after 10 completed levels, but 3 keys fall short of the ten it needs,
  // so completion alone must not open it.
  ASSERT_TRUE(open({10, 3, 5, {}, {}, {}}));
  GameEconomy::instance->initializeData(2, 1);
  level(11).selectLevel();
  EXPECT_EQ(GameEconomy::instance->levelNumber, 2);
}

}  // namespace
}  // namespace maptest
