// The restaurant-1 machines in the shipped kitchen: the juicer starts by itself and pours the
// frames of its level, the cake maker waits for a tap and cuts the frames of its level, and each
// hands level + 1 dishes to the holders its level has opened.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/Image.h"
#include "kitchen/ReadyToServeItemHolder.h"
#include "stations/table1/Table1_CakeMaker.h"
#include "stations/table1/Table1_Juicer.h"
#include "tests/kitchen1_scene/Kitchen1Fixture.h"

namespace kitchen1 {
namespace {

class Machines : public Kitchen1 {
 protected:
  int dishesOnHolders(const std::string& kind) {
    int n = 0;
    for (int i = 1; i <= 3; ++i) {
      auto* h = at<ReadyToServeItemHolder>(holder(kind, i));
      if (h && h->gameObject().activeInHierarchy() && !h->isLocked && !h->isFree) ++n;
    }
    return n;
  }
};

struct MachineLevel {
  int level;
  int dishes;             // per batch, each on a holder of its own
  const char* pouring;    // the juicer's first pouring frame
  std::size_t cutFrames;  // the cake maker's working frames
  int cutsPerBatch;
};

class MachineLevels : public Machines, public ::testing::WithParamInterface<MachineLevel> {};

TEST_P(MachineLevels, TheJuicerStartsByItselfWithTheFramesAndBatchOfItsLevel) {
  const MachineLevel& m = GetParam();
  // Level 12 brings the juicer.
  ASSERT_TRUE(openWith(12, 1, upgradesAt(m.level)));
  t.advanceFrames(2);
  auto* juicer = at<Table1_Juicer>(kJuicer);
  ASSERT_NE(juicer, nullptr);
  EXPECT_TRUE(juicer->isWorking) << "it starts on its first frame, untapped";
  EXPECT_EQ(juicer->copiesToMake, m.dishes);
  ASSERT_FALSE(juicer->spriteOfPouring.empty());
  EXPECT_EQ(juicer->spriteOfPouring[0], m.pouring);
  ASSERT_TRUE(t.advanceUntil([&] { return dishesOnHolders("Juice") == m.dishes; }, 10.0));
  // With every holder full the next batch has nowhere to go: the machine waits for a serve.
  t.advanceGame(0.5);
  EXPECT_FALSE(juicer->isWorking);
}

TEST_P(MachineLevels, TheCakeMakerWaitsForATapAndCutsTheFramesOfItsLevel) {
  const MachineLevel& m = GetParam();
  // Level 16 brings the cake maker.
  ASSERT_TRUE(openWith(16, 1, upgradesAt(m.level)));
  t.advanceGame(3.0);
  auto* maker = at<Table1_CakeMaker>(kCakeMaker);
  ASSERT_NE(maker, nullptr);
  EXPECT_FALSE(maker->isWorking) << "it never starts by itself";
  EXPECT_EQ(maker->cakeCuttingAnimation.size(), m.cutFrames);
  EXPECT_EQ(maker->limmitOfCutting, m.cutsPerBatch);
  ASSERT_TRUE(t.tap(kCakeMaker));
  EXPECT_TRUE(maker->isWorking);
  auto* image = maker->getComponent<engine::Image>();
  std::vector<std::string> shown;
  ASSERT_TRUE(t.advanceUntil(
      [&] {
        if (shown.empty() || shown.back() != image->sprite()) shown.push_back(image->sprite());
        return !maker->isWorking;
      },
      10.0));
  for (const auto& frame : shown) {
    EXPECT_NE(std::find(maker->cakeCuttingAnimation.begin(), maker->cakeCuttingAnimation.end(), frame),
              maker->cakeCuttingAnimation.end())
        << frame << " is no cutting frame of this level";
  }
  EXPECT_GE(static_cast<int>(shown.size()), m.cutsPerBatch - 1);
  ASSERT_TRUE(t.advanceUntil([&] { return dishesOnHolders("Cake") == m.dishes; }, 3.0));
}

INSTANTIATE_TEST_SUITE_P(Kitchen1, MachineLevels,
                         ::testing::Values(MachineLevel{0, 1, "table1/juice_pour_lv0_1", 3, 3},
                                           MachineLevel{1, 2, "table1/juice_pour_lv0_1", 6, 6},
                                           MachineLevel{2, 3, "table1/juice_pour_lv1_1", 9, 9}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

TEST_F(Machines, ATapWhileTheCakeMakerWorksStartsNothingMore) {
  ASSERT_TRUE(openWith(16, 1, {}));
  t.advanceGame(3.0);
  auto* maker = at<Table1_CakeMaker>(kCakeMaker);
  ASSERT_NE(maker, nullptr);
  ASSERT_TRUE(t.tap(kCakeMaker));
  t.advanceGame(1.0);
  t.tap(kCakeMaker);
  ASSERT_TRUE(t.advanceUntil([&] { return !maker->isWorking; }, 10.0));
  t.advanceGame(1.0);
  EXPECT_FALSE(maker->isWorking) << "the second tap was not kept for later";
  EXPECT_EQ(dishesOnHolders("Cake"), 1);
}

// A cutting set shorter than the cuts of a batch starts again at its first frame; the frames never
// run past the set.
TEST_F(Machines, AShortCuttingSetWrapsInsteadOfRunningPastItsEnd) {
  ASSERT_TRUE(openWith(16, 1, {}));
  t.advanceGame(3.0);
  auto* maker = at<Table1_CakeMaker>(kCakeMaker);
  ASSERT_NE(maker, nullptr);
  maker->cake1CuttAnimation = {"table1/cake_cut_lv0_1", "table1/cake_cut_lv0_2"};
  maker->upgradeItem();
  ASSERT_EQ(maker->cakeCuttingAnimation.size(), 2u);
  ASSERT_TRUE(t.tap(kCakeMaker));
  ASSERT_TRUE(t.advanceUntil([&] { return !maker->isWorking; }, 10.0));
  EXPECT_GE(maker->counterOfCake, 1);
  EXPECT_LE(maker->counterOfCake, 2);
}

// A juicer still locked at its first frame starts once its level pass finds it open.
TEST_F(Machines, AJuicerLockedAtItsFirstFrameStartsOnceItIsOpened) {
  // Level 11 keeps the juice corner away: the juicer has not had its first frame.
  ASSERT_TRUE(openWith(11, 2, {}));
  t.advanceFrames(2);
  auto* juicer = at<Table1_Juicer>(kJuicer);
  ASSERT_NE(juicer, nullptr);
  juicer->isLocked = true;
  t.find("/Kitchen/T1 Juice Corner")->setActive(true);
  t.advanceFrames(2);
  EXPECT_FALSE(juicer->isWorking);
  juicer->isLocked = false;
  juicer->upgradeItem();
  EXPECT_TRUE(juicer->isWorking);
}

}  // namespace
}  // namespace kitchen1
