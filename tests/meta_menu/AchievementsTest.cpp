/*
 * Checks progress, claiming, row order and tabs of the achievements screen on a small copy built
 * in code, without loading a scene. Each test sets counters as preferences named after the rows,
 * refreshes through a row or the manager, and then reads the labels, bars, buttons and child
 * order. A claim passes from the row to the economy and the preference store, which is how it can
 * be found again on a later visit.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/GameConstants.h"
#include "data/GameEconomy.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/Achievment.h"
#include "meta/AchievmentAndMissionManager.h"

namespace {

// The screen in miniature: two tab pages, the first holding rows "A", "B", "C" at y 300, 100,
// -100, the second a row "D".
struct Screen {
  // With no scene to wire the references, the constructor does it by hand: the manager gets its
  // pages, tab pictures and rows, and each row gets a pointer back to the manager. A field added
  // to either class that a refresh uses needs to be filled here too.
  Screen() {
    engine::World& w = t.world();
    economy = &w.createObject("Economy").addComponent<GameEconomy>();
    engine::GameObject& root = w.createObject("Achievements");
    manager = &root.addComponent<AchievmentAndMissionManager>();
    // The first picture is for the open tab, the second for the others.
    manager->whiteAndBlackSprites = {"tab/white", "tab/black"};
    for (int page = 0; page < 2; ++page) {
      engine::GameObject& p = root.createChild("Page " + std::to_string(page));
      manager->achievmentsAndMissions.emplace_back(&p);
      manager->achievmentsAndMissionsImages.emplace_back(
          &root.createChild("Tab " + std::to_string(page)).addComponent<engine::Image>());
    }
    const char* names[] = {"A", "B", "C", "D"};
    for (int i = 0; i < 4; ++i) {
      engine::GameObject& list = *manager->achievmentsAndMissions[i < 3 ? 0 : 1];
      engine::GameObject& o = list.createChild(names[i]);
      // The remainder restarts the column for the second page: rows 0, 1 and 2 land at 300, 100
      // and -100, and row 3 is back at 300.
      o.setLocalPosition({0, 300.0f - 200.0f * static_cast<float>(i % 3)});
      auto& row = o.addComponent<Achievment>();
      row.achievmentAnMissionManager = manager;
      row.claimButton = &o.createChild("Claim");
      row.nameOfAcievmentOrMission = &o.createChild("Name").addComponent<engine::Text>();
      row.discription = &o.createChild("Description").addComponent<engine::Text>();
      row.statusText = &o.createChild("Status").addComponent<engine::Text>();
      row.gemsAndCoindReward = {&o.createChild("Gems").addComponent<engine::Text>(),
                                &o.createChild("Coins").addComponent<engine::Text>()};
      row.filler = &o.createChild("Bar").addComponent<engine::Image>();
      // Object, label and progress counter all share this one letter, so count("A", 3) sets the
      // progress of row A.
      row.nameAndDiscription = {names[i], std::string("Do ") + names[i]};
      row.total = 10;
      row.gemsReward = 5;
      row.coinsReward = 100;
      manager->achivemnets.emplace_back(&row);
    }
  }
  Achievment& row(int i) { return *manager->achivemnets[static_cast<std::size_t>(i)]; }
  void count(const std::string& name, int value) { t.prefs().setInt(name, value); }
  // Joins name and height, as in "B@300", so one comparison covers both the order of the children
  // and the places they were moved to.
  std::vector<std::string> order(int page) const {
    std::vector<std::string> names;
    for (const auto& child : manager->achievmentsAndMissions[static_cast<std::size_t>(page)]->children())
      names.push_back(child->name() + "@" + std::to_string(static_cast<int>(child->localPosition().y)));
    return names;
  }

  // The world holds the objects that the raw pointers below refer to, so these are valid only as
  // long as the Screen lives.
  engine::testing::TestWorld t;
  GameEconomy* economy;
  AchievmentAndMissionManager* manager;
};

TEST(Achievment, ProgressLabelBarAndClaimButtonFollowTheCounter) {
  struct Case {
    int counter;
    float total;
    const char* label;
    float fill;
    bool claimable;
  };
  const Case cases[] = {
      {3, 10, "3/10", 0.3f, false},    {12, 10, "10/10", 1.0f, true}, {10, 10, "10/10", 1.0f, true},
      {0, 2.5f, "0/2.5", 0.0f, false}, {0, 0, "0/0", 1.0f, true},  // a row of no total is complete, never a
                                                                   // bar of nothing over nothing
  };
  for (const Case& c : cases) {
    // A new screen for each case keeps counters and claims of one case out of the next.
    Screen s;
    s.count("A", c.counter);
    s.row(0).total = c.total;
    // The label is capped at the total, so a counter of 12 reads "10/10" with a full bar. The
    // total is a float but prints without needless decimals: 10 stays "10" and 2.5 stays "2.5".
    s.row(0).updateAchievments();
    EXPECT_EQ(s.row(0).statusText->text(), c.label);
    EXPECT_FLOAT_EQ(s.row(0).filler->fillAmount(), c.fill) << c.label;
    EXPECT_EQ(s.row(0).claimButton->activeSelf(), c.claimable) << c.label;
    EXPECT_EQ(s.row(0).nameOfAcievmentOrMission->text(), "A");
    EXPECT_EQ(s.row(0).gemsAndCoindReward[1]->text(), "100");
  }
}

TEST(Achievment, AClaimPaysOnceMovesTheRowLastAndSurvivesARestart) {
  Screen s;
  s.count("A", 12);
  s.manager->loadMissionsAndAchievments();
  s.row(0).clickOnClaimButton();
  s.row(0).clickOnClaimButton();  // a double tap
  // Exactly one row's reward: a second payment would make it 200 coins and 10 gems.
  EXPECT_EQ(s.economy->SET_GET_TOTAL_COINS_OF_GAME(), 100);
  EXPECT_EQ(s.economy->SET_GET_TOTAL_GEMS_OF_GAME(), 5);
  EXPECT_EQ(s.t.prefs().getString("Claimed_A"), "True");
  EXPECT_FALSE(s.row(0).claimButton->activeSelf());
  // The claimed row is listed last and the others move up into the places the scene gave.
  EXPECT_EQ(s.order(0), (std::vector<std::string>{"B@300", "C@100", "A@-100"}));

  // A new visit: the row reads as claimed from the store and keeps its labels.
  s.row(0).isClaimed = false;
  // A marker text: a refresh that rewrote the labels of a claimed row would replace it with the
  // reward. With the flag in memory cleared above, only the stored claim can tell the row that it
  // was paid.
  s.row(0).gemsAndCoindReward[0]->setText("kept");
  // Far past the total, so progress alone would make the row claimable again.
  s.count("A", 50);
  s.manager->clickOnEnableMode(0);
  EXPECT_TRUE(s.row(0).isClaimed);
  EXPECT_FALSE(s.row(0).claimButton->activeSelf());
  EXPECT_EQ(s.row(0).gemsAndCoindReward[0]->text(), "kept");
  s.row(0).clickOnClaimButton();
  EXPECT_EQ(s.economy->SET_GET_TOTAL_COINS_OF_GAME(), 100);
}

TEST(AchievmentAndMissionManager, ClaimedRowsGoLastInListOrderAndUnclaimedKeepTheirs) {
  Screen s;
  s.count("A", 10);
  s.count("C", 10);
  s.manager->loadMissionsAndAchievments();
  s.row(0).clickOnClaimButton();
  s.row(2).clickOnClaimButton();
  EXPECT_EQ(s.order(0), (std::vector<std::string>{"B@300", "A@100", "C@-100"}));
  // A second load starts from rows that have already moved and must give the same places, not
  // shift them again.
  s.manager->loadMissionsAndAchievments();
  EXPECT_EQ(s.order(0), (std::vector<std::string>{"B@300", "A@100", "C@-100"}));
}

TEST(AchievmentAndMissionManager, TabsShowOnePageAndItsLook) {
  Screen s;
  s.count("D", 4);
  // Nothing was loaded before this call, so the label of row D checked below can only come from
  // the tab switch.
  s.manager->clickOnEnableMode(1);
  EXPECT_FALSE(s.manager->achievmentsAndMissions[0]->activeSelf());
  EXPECT_TRUE(s.manager->achievmentsAndMissions[1]->activeSelf());
  EXPECT_EQ(s.manager->achievmentsAndMissionsImages[0]->sprite(), "tab/black");
  EXPECT_EQ(s.manager->achievmentsAndMissionsImages[1]->sprite(), "tab/white");
  EXPECT_EQ(s.row(3).statusText->text(), "4/10") << "a tab switch refreshes the rows";
}

}  // namespace
