// The dustbin: the flight in, a plate back to its home, anything else destroyed, the lid, the
// analytics event and the out-of-coins achievement.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/AchievmentAndMissionHandler.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Animator.h"
#include "services/analytics/AnalyticsManager.h"
#include "tests/kitchen_stations/StationDoubles.h"
#include "tests/support/KitchenServices.h"

namespace kitchen_test {
namespace {

// Drives the bin through a test world on simulated time and checks what follows a trashItem call:
// the flight, the landing, the lid flag, the analytics event and the achievement count. A test
// builds its own rig, takes a steak or a plate from it, hands the object to the bin and advances
// the clock to points on either side of the expected moment. The world is declared first because
// the other members are built from it, and since C++ destroys members in reverse order it also
// outlives them.
struct BinRig {
  engine::testing::TestWorld t;
  RecordingTable& table = make<RecordingTable>(t.world(), "Table");
  // The achievement handler has to be asked for here, because the next member dereferences
  // services.achievements.
  testsupport::KitchenServices services{t, {.achievements = true}};
  AchievmentAndMissionHandler& achievements = *services.achievements;
  engine::Animator& lid = make<engine::Animator>(t.world(), "Lid");
  Dustbin& bin = make<Dustbin>(t.world(), "Bin");
  engine::GameObject& home = t.world().createObject("Home");
  testsupport::RecordingAnalytics* analytics = services.analytics;

  BinRig() {
    services.object->getComponent<AnalyticsManager>()->InitializeFirebase();
    // Clearing after the initialisation drops anything recorded during start-up, so the tests can
    // compare the whole event list.
    analytics->events.clear();
    bin.table = engine::Ref<Table>(&table);
    bin.dustBinAnimation = engine::Ref<engine::Animator>(&lid);
    bin.gameObject().setPosition({400, -800});
    home.setPosition({-300, -500});
    // Starts above zero so that a steak trashed in the other tests leaves the out-of-coins count
    // at 0.
    table.currentCoins = 20;
  }

  engine::GameObject& burntSteak() {
    engine::GameObject& o = t.world().createObject("Steak copy");
    o.addComponent<engine::Image>();
    o.addComponent<Table1_Steak>().isBurnt = true;
    o.setPosition({-100, 100});
    return o;
  }
  LayingSteakPlate& plate() {
    engine::GameObject& o = t.world().createObject("Plate A");
    o.addComponent<engine::Image>();
    auto& p = o.addComponent<LayingSteakPlate>();
    p.parentOfItems = engine::Ref<engine::GameObject>(&o.createChild("Items"));
    p.originalPosition = engine::Ref<engine::GameObject>(&home);
    p.isMainItemPlaced = true;
    p.idOfProduct = "T1_A1";
    o.setPosition({0, 0});
    return p;
  }
};

TEST(Dustbin, ABurntCopyFliesInInAThirdOfASecondAndIsDestroyed) {
  BinRig r;
  engine::GameObject& steak = r.burntSteak();

  r.bin.trashItem(&steak);

  EXPECT_TRUE(r.lid.getBool("playdustbinanim"));
  EXPECT_TRUE(steak.getComponent<TappingItems>()->isBeingTrashed);
  r.t.advanceGame(0.2);
  EXPECT_FALSE(steak.destroying());
  // The plain reference would dangle once the steak is gone; the Ref turns false instead, so it
  // can be asked after the landing.
  engine::Ref<engine::GameObject> watch(&steak);
  // 0.2 + 0.12 = 0.32 s, just past the landing at 0.3 s.
  r.t.advanceGame(0.12);
  EXPECT_FALSE(watch);
  // The event is built from the object's name with the space turned into an underscore: "Steak
  // copy" gives Item_Trashed_Steak_copy.
  EXPECT_EQ(r.analytics->events, std::vector<std::string>{"Item_Trashed_Steak_copy"});
  r.t.advanceGame(0.7);
  EXPECT_FALSE(r.lid.getBool("playdustbinanim"));
}

TEST(Dustbin, ATrashedPlateFliesInAndReappearsEmptyAtItsHome) {
  BinRig r;
  LayingSteakPlate& plate = r.plate();
  engine::Ref<engine::GameObject> onIt(&plate.parentOfItems->createChild("Steak"));

  r.bin.trashItem(&plate.gameObject());

  EXPECT_TRUE(plate.isBeingTrashed);
  // The plate has its main item and a free slot, so this refusal comes from the trashing and not
  // from an empty plate.
  EXPECT_FALSE(plate.canAdOn1Added());
  r.t.advanceGame(0.32);
  EXPECT_FALSE(plate.gameObject().activeSelf());
  EXPECT_FALSE(onIt);
  // The plate stays hidden for a second 0.3 s after landing; 0.64 s is past both parts.
  r.t.advanceGame(0.32);
  EXPECT_TRUE(plate.gameObject().activeSelf());
  EXPECT_FLOAT_EQ(plate.gameObject().position().x, -300.0f);
  EXPECT_FLOAT_EQ(plate.gameObject().position().y, -500.0f);
  EXPECT_FALSE(plate.isBeingTrashed);
  EXPECT_FALSE(plate.isMainItemPlaced);
  EXPECT_EQ(r.analytics->events, std::vector<std::string>{"Item_Trashed_Plate_A"});
}

TEST(Dustbin, TrashingAtZeroCoinsCountsTheOutOfCoinsAchievement) {
  // With 0 coins the count goes to 1, with 5 it stays at 0. The rig is built inside the loop so
  // the first count cannot leak into the second case.
  for (int coins : {0, 5}) {
    SCOPED_TRACE(coins);
    BinRig r;
    r.table.currentCoins = coins;
    r.bin.trashItem(&r.burntSteak());
    r.t.advanceGame(0.4);
    EXPECT_EQ(r.achievements.OUT_OF_COINS(), coins == 0 ? 1 : 0);
  }
}

TEST(Dustbin, AnItemAlreadyFlyingInIsNotTrashedTwice) {
  BinRig r;
  LayingSteakPlate& plate = r.plate();
  r.bin.trashItem(&plate.gameObject());
  r.t.advanceGame(0.1);

  r.bin.trashItem(&plate.gameObject());  // a second tap, another manager, a late callback
  // 0.1 + 0.55 = 0.65 s after the first call, so the plate should be home, while a flight begun by
  // the second call would still have its return ahead.
  r.t.advanceGame(0.55);

  // One landing at 0.3 s, home again at 0.6 s; a second flight would land and reset it later.
  EXPECT_EQ(r.analytics->events.size(), 1u);
  EXPECT_TRUE(plate.gameObject().activeSelf());
  r.t.advanceGame(1.0);
  EXPECT_EQ(r.analytics->events.size(), 1u);
  // Once home it can be trashed again.
  plate.isMainItemPlaced = true;
  r.bin.trashItem(&plate.gameObject());
  r.t.advanceGame(0.35);
  EXPECT_EQ(r.analytics->events.size(), 2u);
}

TEST(Dustbin, AnItemDestroyedInFlightEndsItsFlightQuietly) {
  BinRig r;
  engine::GameObject& steak = r.burntSteak();
  r.bin.trashItem(&steak);
  r.t.advanceGame(0.1);

  steak.destroy();
  // Runs well past the 0.3 s landing the steak would have had. The empty event list shows that the
  // event belongs to the landing and not to the trashItem call.
  r.t.advanceGame(0.5);

  EXPECT_TRUE(r.analytics->events.empty());
  EXPECT_EQ(r.achievements.OUT_OF_COINS(), 0);
  // A flight cut short must not leave the bin blocked, so a new steak has to land and be recorded
  // as usual.
  engine::GameObject& next = r.burntSteak();
  r.bin.trashItem(&next);
  r.t.advanceGame(0.35);
  EXPECT_EQ(r.analytics->events.size(), 1u);
}

}  // namespace
}  // namespace kitchen_test
