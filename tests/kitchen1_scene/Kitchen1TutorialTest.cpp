// The first restaurant-1 level teaches the steak and the tikka: the first customers' orders start
// the hint chains, and each step the player takes shows the next hint on the next station.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/Text.h"
#include "kitchen/Plate.h"
#include "kitchen/Stove.h"
#include "kitchen/Tutorial.h"
#include "tests/kitchen1_scene/Kitchen1Fixture.h"

namespace kitchen1 {
namespace {

class Level11Tutorial : public Kitchen1 {
 protected:
  // The hint shown now ("" when none) and whether it points at `target`.
  std::string hint() {
    Tutorial* tutorial = Tutorial::instance.get();
    if (!tutorial || !tutorial->hand || !tutorial->hand->activeInHierarchy() || !tutorial->textOfCharecter)
      return "";
    return tutorial->textOfCharecter->text();
  }
  bool hintOn(const std::string& path) {
    Tutorial* tutorial = Tutorial::instance.get();
    engine::GameObject* target = t.find(path);
    if (!tutorial || !tutorial->bgForTutorial || !target) return false;
    const auto a = tutorial->bgForTutorial->position();
    const auto b = target->position();
    return std::abs(a.x - b.x) < 1.0f && std::abs(a.y - b.y) < 1.0f;
  }
  bool waitForHint(const std::string& text) {
    return t.advanceUntil([&] { return hint() == text; }, 10.0);
  }
};

TEST_F(Level11Tutorial, TheSteakChainLeadsFromTheShelfToTheServedPlate) {
  ASSERT_TRUE(open(11, 1));
  ASSERT_TRUE(t.advanceUntil([&] { return waitingCustomer() != nullptr; }, 10.0)) << "no customer came";
  EXPECT_EQ(waitingCustomer()->orderID, (std::vector<std::string>{"T1_A1"}));

  ASSERT_TRUE(waitForHint("Tap on steak.")) << hint();
  EXPECT_TRUE(hintOn(kSteak));
  ASSERT_TRUE(t.tap(kSteak));
  EXPECT_EQ(hint(), "") << "the tap closes the hint";

  ASSERT_TRUE(waitForHint("Tap on cooked steak.")) << hint();
  EXPECT_TRUE(hintOn(stove("Steak", 1)));
  auto* grill = at<Stove>(stove("Steak", 1));
  ASSERT_TRUE(grill && grill->itemOnStove);
  ASSERT_TRUE(tapObject(grill->itemOnStove.get()));

  ASSERT_TRUE(waitForHint("Tap on plate.")) << hint();
  EXPECT_TRUE(hintOn(plate("Steak", 1)));
  const int coins = table->currentCoins;
  ASSERT_TRUE(t.tap(plate("Steak", 1)));
  ASSERT_TRUE(t.advanceUntil([&] { return table->currentCoins > coins; }, 5.0)) << "the customer pays";
  EXPECT_EQ(t.prefs().getInt(GameConstants::table1SteakToturialCompleted, 0), 1);
  // On level 11 the steak never burns.
  EXPECT_TRUE(grill->isTutorialLevel);
}

TEST_F(Level11Tutorial, TheTikkaChainFollowsWithTheSecondCustomer) {
  t.prefs().setInt(GameConstants::table1SteakToturialCompleted, 1);
  for (const auto& key : {GameConstants::table1SteakToturial, GameConstants::table1SteakStoveToturial,
                          GameConstants::table1SteakPlateToturial}) {
    t.prefs().setInt(key, 1);
  }
  ASSERT_TRUE(open(11, 1));
  ASSERT_TRUE(t.advanceUntil([&] { return waitingCustomer() != nullptr; }, 10.0));
  // The steak customer comes first; served, the tikka customer follows with the tikka's hints.
  auto* grill = at<Stove>(stove("Steak", 1));
  ASSERT_TRUE(t.tap(kSteak));
  ASSERT_TRUE(t.advanceUntil([&] { return grill->itemOnStove && grill->hasDoneCook; }, 8.0));
  ASSERT_TRUE(tapObject(grill->itemOnStove.get()));
  ASSERT_TRUE(t.tap(plate("Steak", 1)));
  ASSERT_TRUE(waitForHint("Tap on shashlik.")) << hint();
  EXPECT_TRUE(hintOn(kTikka));
}

}  // namespace
}  // namespace kitchen1
