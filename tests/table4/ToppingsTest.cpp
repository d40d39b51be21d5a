// The topping rules of the egg plate: bread first, one topping family per plate, one piece per
// slot; a refused topping is destroyed and tells the tutorial nothing.

#include <gtest/gtest.h>

#include "tests/table4/Table4Fixture.h"

namespace table4_test {
namespace {

std::string shelfPath(const std::string& topping) { return "/Kitchen/Shelf/" + topping; }

struct ToppingCase {
  int level;
  std::vector<std::string> before;  // laid first, each accepted
  std::string tapped;
  bool accepted;
  std::string id;    // the tutorial id the tapped topping sends, empty for none
  std::string dish;  // the plate's dish id afterwards
};

void PrintTo(const ToppingCase& c, std::ostream* os) {
  *os << "level " << c.level << ", " << c.before.size() << " toppings, then " << c.tapped;
}

class ToppingRules : public Table4Kitchen, public ::testing::WithParamInterface<ToppingCase> {};

TEST_P(ToppingRules, OnAPlateWithItsEgg) {
  const ToppingCase& c = GetParam();
  open(c.level);
  plateAnEgg();
  for (const std::string& topping : c.before) t.tap(shelfPath(topping));
  const std::size_t laid = plateA->parentOfItems->childCount();
  ASSERT_EQ(laid, 2 + c.before.size()) << "the toppings before should all be laid";
  tutorial->ids.clear();

  t.tap(shelfPath(c.tapped));
  t.advanceFrames(1);

  EXPECT_EQ(plateA->parentOfItems->childCount(), laid + (c.accepted ? 1 : 0));
  EXPECT_EQ(t.find("/Kitchen/Shelf")->childCount(), 6u) << "a refused copy is destroyed";
  EXPECT_EQ(tutorial->ids, c.id.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.id});
  EXPECT_EQ(plateA->idOfProduct, c.dish);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ToppingRules,
    ::testing::Values(
        ToppingCase{4, {}, "Berries", false, "", "T4_A1"},  // no bread yet, and no "T4_A7" either
        ToppingCase{4, {}, "Jam", false, "", "T4_A1"}, ToppingCase{4, {}, "Bread", true, "T4_A7", "T4_A2"},
        ToppingCase{4, {"Bread"}, "Bread", false, "", "T4_A2"},
        ToppingCase{4, {"Bread"}, "Jam", true, "T4_A7", "T4_A6"},
        ToppingCase{4, {"Bread", "Jam"}, "Berries", true, "T4_A7", "T4_A7"},
        ToppingCase{4, {"Bread", "Chocolate"}, "Jam", false, "", "T4_A5"},
        ToppingCase{3, {"Bread", "Jam"}, "Chocolate", false, "", "T4_A6"},
        ToppingCase{3, {"Bread"}, "Chocolate", true, "T4_A5", "T4_A5"},
        ToppingCase{3, {"Bread", "Chocolate"}, "Strawberry", true, "", "T4_A8"},
        ToppingCase{4, {"Bread", "Berries"}, "Strawberry", false, "", "Garbage"},
        ToppingCase{4, {"Bread", "Strawberry"}, "Berries", false, "", "Garbage"}));

TEST_F(Table4Kitchen, AToppingThatTheFirstPlateRefusesGoesToTheNextEggPlate) {
  open(6, {{GameConstants::unlockTable4EggStoves, 1}, {GameConstants::unlockTable4EggPlates, 1}});
  plateAnEgg();
  t.tap("/Kitchen/Shelf/Bread");
  t.tap("/Kitchen/Shelf/Strawberry");
  plateAnEgg();
  ASSERT_TRUE(plateB->isMainItemPlaced);
  t.tap("/Kitchen/Shelf/Bread");  // plate A has its bread
  ASSERT_TRUE(plateB->isAdOn2Added);

  t.tap("/Kitchen/Shelf/Berries");

  EXPECT_FALSE(plateA->isAdOn1Added);
  EXPECT_TRUE(plateB->isAdOn1Added);
  EXPECT_EQ(plateB->idOfProduct, "Garbage");  // bread and sprinkles alone make no dish
}

TEST_F(Table4Kitchen, AnUnmatchedPlateTappedTwiceQuicklyGoesToTheBinWithTheLidShowingItsSecondPicture) {
  open(6);
  plateAnEgg();
  t.tap("/Kitchen/StandA/Plate");
  t.tap("/Kitchen/StandA/Plate");

  EXPECT_EQ(table->sideTargets, (std::vector<int>{economy->binStatusNumber}));
  EXPECT_EQ(t.component<engine::Image>("/Kitchen/Bin/Lid")->sprite(), "lid_closed");
  t.advanceGame(0.7);
  EXPECT_FALSE(plateA->isMainItemPlaced);
  EXPECT_EQ(plateA->parentOfItems->childCount(), 0u);
}

}  // namespace
}  // namespace table4_test
