// The restaurant-2 stations as the shipped kitchen wires them: the dishes the plates build from the
// shelf, the jug's round of the glasses and its interruptions, the cucumber tray's places, the
// vegetable-cup press, and the first level's tutorial.

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/InputSystem.h"
#include "engine/ui/Text.h"
#include "kitchen/CookingItem.h"
#include "kitchen/Plate.h"
#include "kitchen/ReadyToServeItemHolder.h"
#include "kitchen/Stove.h"
#include "kitchen/Tutorial.h"
#include "stations/table2/Table2.h"
#include "stations/table2/Table2_Cucumber_Plate.h"
#include "stations/table2/Table2_Jug.h"
#include "stations/table2/Table2_Juice.h"
#include "stations/table2/Table2_Pasta.h"
#include "stations/table2/Table2_Salad_Cucumber.h"
#include "stations/table2/Table2_VegiCup.h"
#include "stations/table2/Table2_Vegi_CupHolder.h"
#include "stations/table2/Table2_Vegi_CupMaker.h"
#include "tests/kitchen2_scene/Kitchen2Fixture.h"

namespace kitchen2 {
namespace {

using C = GameConstants;

// A served dish has its entry in the customer's orderID replaced by this text, so the tests
// compare orderID[0] with it to tell served from still waiting.
const std::string kServed = "Order Served";

// A job whose orders need every station of the kitchen, opened on its first frame.
constexpr int kEveryStationLevel = 39;
constexpr int kEveryStationJob = 1;

// Appends the unlock marks after the caller's own preferences. They are stored in list order, so
// for a key given twice the mark written here wins.
std::vector<std::pair<std::string, int>> unlocked(std::vector<std::pair<std::string, int>> more = {}) {
  for (const char* name : {"T2 Lobster", "T2 Cucumber", "T2 White Sauce", "T2 Onion", "T2 Pasta"}) {
    more.emplace_back(C::unlockItemKey(name), 1);
  }
  return more;
}

// Opens the kitchen with its shelf items unlocked and keeps the jug and the tray at hand. Both
// pointers stay null until openKitchen() has returned true, and the helpers below rely on them or
// on the open scene.
class Kitchen2Stations : public Kitchen2 {
 protected:
  bool openKitchen(std::vector<std::pair<std::string, int>> prefs = {}) {
    if (!open(kEveryStationLevel, kEveryStationJob, unlocked(std::move(prefs)))) return false;
    jug = t.component<Table2_Jug>(kJuice + "/T2 Jug");
    tray = t.component<Table2_Cucumber_Plate>(kTray);
    if (!jug || !tray || !t.find(kJuice)->activeInHierarchy() || !t.find(kPress)->activeInHierarchy()) {
      ADD_FAILURE() << "level " << kEveryStationLevel << " should open the jug, the tray and the press";
      return false;
    }
    // The stations are the subject: no level end may freeze the kitchen under the test.
    table->isGameCompleted = true;
    return true;
  }

  // Cooks one main item on the first stove of its kind and lays it on the first plate of its kind.
  void plateMain(const std::string& kind) {
    // A failed ASSERT in a helper leaves only the helper, and the test goes on. Callers that
    // depend on the result check it themselves, as the dish table does with isMainItemPlaced.
    ASSERT_TRUE(t.tap(kShelf + "T2 " + kind));
    // Long enough for the item to finish cooking; hasDoneCook below confirms it before the tap
    // that moves it to the plate.
    t.advanceGame(5.5);
    Stove& s = at<Stove>(stove(kind, 1));
    ASSERT_TRUE(s.itemOnStove && s.hasDoneCook) << kind << " should be cooked";
    t.input().tapObject(*s.itemOnStove);
    t.advanceFrames(1);
  }

  // Slices already marked for destruction can still be among the tray's children, so they are left
  // out. The pointers are a snapshot: fetch them again after a slice has left or a new cut was
  // made.
  std::vector<engine::GameObject*> slicesOnTray() {
    std::vector<engine::GameObject*> out;
    for (const auto& child : tray->parentOfItems->children()) {
      if (!child->destroying()) out.push_back(child.get());
    }
    return out;
  }

  // Returns only after the time a cut takes, so the new slices can be read from the tray at once.
  void cut() {
    ASSERT_TRUE(t.tap(kShelf + "T2 Cucumber"));
    t.advanceGame(1.6);
  }

  Table2_Jug* jug = nullptr;
  Table2_Cucumber_Plate* tray = nullptr;
};

TEST_F(Kitchen2Stations, ThePlatesBuildTheDishOfWhatWasLaidOnThem) {
  ASSERT_TRUE(openKitchen());
  struct Case {
    std::string main;
    bool slice;
    std::vector<std::string> shelf;  // tapped in this order after the main item (and the slice)
    std::string dish;
  };
  // Onion counts only with a slice under the octopus, and pasta only together with white sauce;
  // otherwise the plate holds Garbage. Pasta before sauce still ends as T2_B3, although pasta
  // alone is Garbage, so the id must follow everything on the plate and not the first topping.
  const std::vector<Case> cases = {
      {"Octopus", false, {}, "T2_A1"},
      {"Octopus", true, {}, "T2_A2"},
      {"Octopus", true, {"T2 Onion"}, "T2_A3"},
      {"Octopus", false, {"T2 Onion"}, "Garbage"},
      {"Lobster", false, {}, "T2_B1"},
      {"Lobster", false, {"T2 White Sauce"}, "T2_B2"},
      {"Lobster", false, {"T2 White Sauce", "T2 Pasta"}, "T2_B3"},
      {"Lobster", false, {"T2 Pasta", "T2 White Sauce"}, "T2_B3"},
      {"Lobster", false, {"T2 Pasta"}, "Garbage"},
  };
  // All cases run in one kitchen, so each starts with what the last one left. The first sliced
  // case leaves two slices on the tray, and the next cut only has the freed place to fill.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dish + " from " + c.main);
    Plate& p = at<Plate>(plate(c.main, 1));
    plateMain(c.main);
    ASSERT_TRUE(p.isMainItemPlaced);
    if (c.slice) {
      cut();
      ASSERT_FALSE(slicesOnTray().empty());
      t.input().tapObject(*slicesOnTray().front());
      t.advanceFrames(1);
    }
    for (const auto& name : c.shelf) ASSERT_TRUE(t.tap(kShelf + name));
    t.advanceFrames(1);
    EXPECT_EQ(p.idOfProduct, c.dish);
    // The pasta and the slice lie under the main item.
    if (c.dish == "T2_B3") EXPECT_NE(p.parentOfItems->child(0)->getComponent<Table2_Pasta>(), nullptr);
    if (c.slice) EXPECT_NE(p.parentOfItems->child(0)->getComponent<Table2_Salad_Cucumber>(), nullptr);
    // The next case with the same main item uses this plate again, so it is emptied and given a
    // second to settle.
    p.doFreePlates();
    t.advanceGame(1.0);
  }
}

// A stored jug level of 2 opens all three glasses, which the expected order needs.
TEST_F(Kitchen2Stations, AtLevelStartTheJugFillsTheGlassesInOrderAndGoesHome) {
  ASSERT_TRUE(openKitchen({{C::upgradeTable2Jug, 2}}));
  std::vector<int> order;
  // The result is not checked here: after a timeout the order list comes out short and the
  // comparison below fails.
  t.advanceUntil(
      [&] {
        for (int n = 1; n <= 3; ++n) {
          // The condition runs again and again while time advances, so a glass is noted only the
          // first time it is seen full.
          if (at<Table2_Juice>(glass(n)).isFilled && std::find(order.begin(), order.end(), n) == order.end())
            order.push_back(n);
        }
        return order.size() == 3 && !jug->isWorking;
      },
      30.0);
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
  // The jug may stop working before it has arrived, so it gets half a second to reach its place
  // before the exact comparison.
  t.advanceGame(0.5);
  EXPECT_EQ(jug->gameObject().position(), jug->originalPosition->position());
}

TEST_F(Kitchen2Stations, AServedGlassComesBackEmptyAndTheJugRefillsIt) {
  ASSERT_TRUE(openKitchen({{C::upgradeTable2Jug, 2}}));
  // The last glass is full and the jug idle, so the next serve meets a jug with nothing left to
  // do.
  t.advanceUntil([&] { return at<Table2_Juice>(glass(3)).isFilled && !jug->isWorking; }, 30.0);
  t.advanceGame(0.5);

  // Served while the jug is at home: it goes straight to that glass.
  Customer& first = customerOrdering({"T2_D1"});
  ASSERT_TRUE(t.tap(glass(2)));
  t.advanceGame(0.5);
  EXPECT_EQ(first.orderID[0], kServed);
  EXPECT_FALSE(at<Table2_Juice>(glass(2)).isFilled);
  EXPECT_TRUE(jug->isWorking);
  t.advanceUntil([&] { return at<Table2_Juice>(glass(2)).isFilled; }, 15.0);

  // Served while the jug pours into another glass: filled before the jug goes home.
  customerOrdering({"T2_D1"});
  ASSERT_TRUE(t.tap(glass(1)));
  t.advanceGame(1.0);
  ASSERT_TRUE(jug->isWorking);
  // Each new customer goes to the front of the queue, so this one is ahead of those added before.
  customerOrdering({"T2_D1"});
  ASSERT_TRUE(t.tap(glass(3)));
  t.advanceGame(0.5);  // back in its holder, empty
  ASSERT_FALSE(at<Table2_Juice>(glass(3)).isFilled);
  bool homeFirst = false;
  t.advanceUntil(
      [&] {
        // Home is checked before the glass in every step, so a jug that returns first is noticed
        // even if the glass is filled later. At the start the jug is busy at another glass, so the
        // flag cannot be set by its resting place.
        if (jug->gameObject().position() == jug->originalPosition->position()) homeFirst = true;
        return at<Table2_Juice>(glass(3)).isFilled;
      },
      20.0);
  EXPECT_TRUE(at<Table2_Juice>(glass(3)).isFilled);
  EXPECT_FALSE(homeFirst) << "the jug went home with a glass still empty";
  t.advanceGame(0.6);
  EXPECT_EQ(jug->gameObject().position(), jug->originalPosition->position());
}

TEST_F(Kitchen2Stations, AGlassOnItsWayToACustomerTakesNoSecondTap) {
  ASSERT_TRUE(openKitchen());
  t.advanceUntil([&] { return at<Table2_Juice>(glass(1)).isFilled; }, 20.0);
  // The customer created last stands first in the queue, so `later` is made before `first`. If the
  // second tap served again, `later` would get the dish.
  Customer& later = customerOrdering({"T2_D1"});
  Customer& first = customerOrdering({"T2_D1"});
  ASSERT_TRUE(t.tap(glass(1)));
  ASSERT_TRUE(t.tap(glass(1)));  // during the flight
  t.advanceGame(0.6);
  EXPECT_EQ(first.orderID[0], kServed);
  EXPECT_EQ(later.orderID[0], "T2_D1") << "one glass served twice";
}

TEST_F(Kitchen2Stations, TappingAnEmptyGlassServesNothing) {
  ASSERT_TRUE(openKitchen());
  t.advanceGame(0.6);  // the jug is on its way to the glass
  ASSERT_FALSE(at<Table2_Juice>(glass(1)).isFilled);
  Customer& thirsty = customerOrdering({"T2_D1"});
  // The tap counts as successful because it hits the glass; that says nothing about a dish being
  // served. The order entry below shows that.
  ASSERT_TRUE(t.tap(glass(1)));
  t.advanceGame(0.5);
  EXPECT_EQ(thirsty.orderID[0], "T2_D1");
}

TEST_F(Kitchen2Stations, ASendHomeDuringAFillNeitherStrandsTheJugNorSkipsTheGlass) {
  ASSERT_TRUE(openKitchen());
  t.advanceGame(0.15);  // moving to the first glass
  ASSERT_TRUE(jug->isWorking);
  // Called from outside while the jug is still on its way, so the fill in progress is interrupted.
  // The glass must still be filled, and the jug must end idle at its place.
  jug->placeJugOnOriginalPlace();
  t.advanceUntil([&] { return at<Table2_Juice>(glass(1)).isFilled && !jug->isWorking; }, 15.0);
  EXPECT_TRUE(at<Table2_Juice>(glass(1)).isFilled);
  EXPECT_FALSE(jug->isWorking);
  t.advanceGame(0.5);
  EXPECT_EQ(jug->gameObject().position(), jug->originalPosition->position());
}

TEST_F(Kitchen2Stations, ACutFillsTheFreePlacesOfTheTrayAndASliceFreesItsOwnPlace) {
  ASSERT_TRUE(openKitchen());
  cut();
  ASSERT_EQ(slicesOnTray().size(), 3u);
  EXPECT_EQ(tray->isfree, (std::vector<bool>{false, false, false}));

  // A slice leaves for an octopus plate: its place, and only its place, is free again.
  plateMain("Octopus");
  // Places count from 0, so the middle slice has placeNumber 1 and its leaving turns {false,
  // false, false} into {false, true, false}.
  engine::GameObject* middle = slicesOnTray()[1];
  ASSERT_EQ(middle->getComponent<Table2_Salad_Cucumber>()->placeNumber, 1);
  t.input().tapObject(*middle);
  t.advanceFrames(1);
  EXPECT_EQ(tray->isfree, (std::vector<bool>{false, true, false}));

  // One free place: one slice lands there, the other two are lost.
  cut();
  // One frame lets the slices without a place go. Two old slices and one new one make the three
  // expected below.
  t.advanceFrames(1);
  EXPECT_EQ(slicesOnTray().size(), 3u);
  EXPECT_EQ(tray->isfree, (std::vector<bool>{false, false, false}));
}

TEST_F(Kitchen2Stations, ASliceFreesThePlaceOfTheTrayItLiesOnNotTheOneItsCucumberNames) {
  ASSERT_TRUE(openKitchen());
  // The shelf cucumber names a second tray, which the plate manager does not hand slices to.
  engine::GameObject& other = t.world().instantiate(tray->gameObject(), tray->gameObject().parent());
  auto* otherTray = other.getComponent<Table2_Cucumber_Plate>();
  // The second tray is marked full as well, so a place freed on the wrong tray would show up as a
  // true in its list.
  otherTray->isfree = {false, false, false};
  at<Table2_Salad_Cucumber>(kShelf + "T2 Cucumber").cucumberPlate =
      engine::Ref<Table2_Cucumber_Plate>(otherTray);

  cut();
  plateMain("Octopus");
  t.input().tapObject(*slicesOnTray().front());
  t.advanceFrames(1);
  EXPECT_EQ(tray->isfree, (std::vector<bool>{true, false, false}));
  EXPECT_EQ(otherTray->isfree, (std::vector<bool>{false, false, false}));
}

class Kitchen2Press : public Kitchen2Stations, public ::testing::WithParamInterface<int> {};

// Level 0 must give one cup and level 2 three.
TEST_P(Kitchen2Press, OneTapMakesOneBatchOfLevelPlusOneCupsForTheHolders) {
  const int level = GetParam();
  ASSERT_TRUE(openKitchen({{C::upgradeTable2VegiCupMaker, level}}));
  auto& press = at<Table2_Vegi_CupMaker>(kPress);
  ASSERT_TRUE(t.tap(kPress));
  EXPECT_TRUE(press.isWorking);
  t.advanceGame(1.0);
  ASSERT_TRUE(t.tap(kPress));  // while working: no second cycle
  // With the second before it, this outlasts one cycle. A second cycle started or kept by the
  // extra tap would show as a press still working or as too many cups.
  t.advanceGame(5.0);
  EXPECT_FALSE(press.isWorking);
  t.advanceGame(1.0);
  int cups = 0;
  // Looks through all three holders whatever the level, so a cup put on a holder that should be
  // closed is counted too.
  for (int n = 1; n <= 3; ++n) {
    for (const auto& child : t.find(cupHolder(n))->children()) {
      if (child->getComponent<Table2_VegiCup>() && !child->destroying()) ++cups;
    }
  }
  EXPECT_EQ(cups, level + 1);
  // The handle is up again.
  EXPECT_EQ(press.handlePress->sprite(), press.pressHandleSprite.front());
}

INSTANTIATE_TEST_SUITE_P(PressLevels, Kitchen2Press, ::testing::Values(0, 2));

// The parameter is the name whose unlock mark is stored. The fixture is the plain Kitchen2,
// because openKitchen() always stores the cucumber's mark and would hide whether the tray's mark
// alone is enough.
class Kitchen2Unlock : public Kitchen2, public ::testing::WithParamInterface<const char*> {};

TEST_P(Kitchen2Unlock, TheCucumberAndItsTrayOpenTogether) {
  ASSERT_TRUE(open(31, 2, {{C::unlockItemKey(GetParam()), 1}}));
  EXPECT_TRUE(t.find(kShelf + "T2 Cucumber")->activeSelf());
  EXPECT_TRUE(t.find(kTray)->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(EitherMark, Kitchen2Unlock, ::testing::Values("T2 Cucumber", "T2 Cucumber Tray"));

// A stored count of 1 means one unit beyond the first, so unit 2 is open and unit 3 is not.
// Stoves, plates and cup holders show this by isLocked, the glasses by whether their objects are
// active.
TEST_F(Kitchen2Stations, TheStoredCountsOfOneOpenTheSecondUnitOfEachKind) {
  ASSERT_TRUE(openKitchen({{C::unlockTable2OctopusStoves, 1},
                           {C::unlockTable2LobsterStoves, 1},
                           {C::unlockTable2OctopusPlates, 1},
                           {C::unlockTable2LobsterPlates, 1},
                           {C::upgradeTable2Jug, 1},
                           {C::upgradeTable2VegiCupMaker, 1}}));
  for (const char* kind : {"Octopus", "Lobster"}) {
    SCOPED_TRACE(kind);
    EXPECT_FALSE(at<Stove>(stove(kind, 2)).isLocked);
    EXPECT_TRUE(at<Stove>(stove(kind, 3)).isLocked);
    EXPECT_FALSE(at<Plate>(plate(kind, 2)).isLocked);
    EXPECT_TRUE(at<Plate>(plate(kind, 3)).isLocked);
  }
  EXPECT_TRUE(t.find(glass(2))->activeInHierarchy());
  EXPECT_FALSE(t.find(kJuice + "/T2 Glass Holder 3")->activeSelf());
  EXPECT_FALSE(at<ReadyToServeItemHolder>(cupHolder(2)).isLocked);
  EXPECT_TRUE(at<ReadyToServeItemHolder>(cupHolder(3)).isLocked);
  // Only the lobster stove shows its pot once open.
  EXPECT_TRUE(t.find(stove("Lobster", 2) + "/Pan")->activeSelf());
  EXPECT_FALSE(t.find(stove("Lobster", 3) + "/Pan")->activeSelf());
}

// The stored levels 5 and 9 lie past the ends of the picture lists, and the last picture must be
// used instead of an index outside the list.
TEST_F(Kitchen2Stations, AStoredLevelPastThePicturesShowsTheLastOne) {
  ASSERT_TRUE(openKitchen({{C::upgradeTable2Lobster, 5}, {C::upgradeTable2SaladOnion, 9}}));
  auto& lobster = at<CookingItem>(kShelf + "T2 Lobster");
  EXPECT_EQ(at<engine::Image>(kShelf + "T2 Lobster").sprite(), lobster.itemUpgradeRaw.back());
  auto& onion = at<Item>(kShelf + "T2 Onion");
  EXPECT_EQ(at<engine::Image>(kShelf + "T2 Onion").sprite(), onion.itemUpgradeRaw.back());
}

TEST_F(Kitchen2, TheFirstLevelTeachesTheOctopusDishStepByStep) {
  ASSERT_TRUE(open(31, 1));
  auto* tutorial = t.world().sceneRoot().getComponentInChildren<Tutorial>(true);
  ASSERT_NE(tutorial, nullptr);
  auto hint = [&] { return tutorial->textOfCharecter->text(); };
  // The text alone is not enough, since it can remain after the hand is hidden; a hint counts as
  // shown only while the hand is active.
  auto shows = [&](const std::string& text) {
    return t.advanceUntil([&] { return tutorial->hand->activeSelf() && hint() == text; }, 15.0);
  };
  ASSERT_TRUE(shows("Tap on fish.")) << hint();
  ASSERT_TRUE(t.tap(kShelf + "T2 Octopus"));
  ASSERT_TRUE(shows("Tap on cooked fish.")) << hint();
  Stove& grill = at<Stove>(stove("Octopus", 1));
  ASSERT_TRUE(grill.itemOnStove);
  t.input().tapObject(*grill.itemOnStove);
  t.advanceFrames(1);
  ASSERT_TRUE(shows("Tap on plate.")) << hint();
  // The customer is picked before the plate is tapped, while still marked as waiting. The loop
  // does not stop at a match, so with several waiting it would keep the last one in the queue.
  Customer* first = nullptr;
  for (const auto& c : queue->customerOnTableList) {
    if (c && c->isWaiting) first = c.get();
  }
  ASSERT_NE(first, nullptr);
  ASSERT_TRUE(t.tap(plate("Octopus", 1)));
  t.advanceGame(1.0);
  EXPECT_FALSE(tutorial->hand->activeSelf());
  EXPECT_EQ(first->orderID[0], kServed);
}

}  // namespace
}  // namespace kitchen2
