// Plates: the ingredient list, price and dish id after each laid item, the squash, the reset and
// the double-tap window.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/SoundManager.h"
#include "engine/services/RecordingAudioBackend.h"
#include "engine/testing/TestWorld.h"
#include "stations/table1/Table1_Sauce_Brown.h"
#include "tests/kitchen_stations/StationDoubles.h"

namespace kitchen_test {
namespace {

// Lays ingredients on a plate through its manager and checks the books kept on the plate: the
// names in landing order, the running price and the dish id. It then covers what ends a dish,
// which is serving with its reset or two quick unmatched taps that send it to the bin. The rig
// links table, manager and bin to each other, because a trash request travels between them. The
// plate is the last member since makePlate reads the manager and home, and members are built in
// the order they are declared.
struct PlateRig {
  engine::testing::TestWorld t;
  RecordingTable& table = make<RecordingTable>(t.world(), "Table");
  PlateManager& manager = make<PlateManager>(t.world(), "Plates");
  Dustbin& bin = make<Dustbin>(t.world(), "Bin");
  ProductsGame& catalogue = make<ProductsGame>(t.world(), "Catalogue");
  engine::GameObject& home = t.world().createObject("Home");
  LayingSteakPlate& plate = makePlate("Plate A");

  PlateRig() {
    // The dish ids have to be loaded before anything is laid, as the tests compare the id a plate
    // gets from its ingredients.
    catalogue.loadTable1Ids();
    table.plateManager = engine::Ref<PlateManager>(&manager);
    table.dustbin = engine::Ref<Dustbin>(&bin);
    manager.table = engine::Ref<Table>(&table);
    bin.table = engine::Ref<Table>(&table);
    bin.gameObject().setPosition({400, -800});
    home.setPosition({-200, -500});
  }

  // Builds a plate by hand with the links the manager relies on. The manager looks for a plate in
  // its own list, so one that is not added there would receive no steak or add-on.
  LayingSteakPlate& makePlate(const std::string& name) {
    engine::GameObject& o = t.world().createObject(name);
    o.addComponent<engine::Image>();
    auto& p = o.addComponent<LayingSteakPlate>();
    engine::GameObject& items = o.createChild("Items");
    p.parentOfItems = engine::Ref<engine::GameObject>(&items);
    p.positionOfItems = engine::Ref<engine::GameObject>(&items);
    p.originalPosition = engine::Ref<engine::GameObject>(&home);
    p.nameOfItem = GameConstants::table1SteakPlate;
    p.isClickable = true;
    p.plateManager = engine::Ref<PlateManager>(&manager);
    o.setPosition(home.position());
    manager.plates.emplace_back(&p);
    return p;
  }

  // Kind chooses the component and so what sort of item is laid; the id and price are passed in
  // because the plate books those values.
  template <class Kind>
  engine::GameObject& ingredient(const std::string& name, const std::string& id, int price) {
    engine::GameObject& o = t.world().createObject(name);
    auto& i = o.addComponent<Kind>();
    i.nameOfItem = id;
    i.priceOfItem = price;
    return o;
  }
  engine::GameObject& steak() { return ingredient<Table1_Steak>("Steak", GameConstants::table1Steak, 10); }
  engine::GameObject& lettuce() {
    return ingredient<Table1_Salad_Lettuce>("Lettuce", GameConstants::table1Cucumber, 3);
  }
  engine::GameObject& brownSauce() {
    return ingredient<Table1_Sauce_Brown>("Brown", GameConstants::table1BrownSauce, 4);
  }
};

TEST(PlateBooking, PriceAndDishIdFollowWhatLandedWhateverTheOrderOfTheAddOns) {
  struct Case {
    const char* name;
    std::vector<std::string> addOns;  // "lettuce", "brown"
    int price;
    const char* dish;
  };
  // Lettuce and sauce cost 10 + 3 + 4 = 17 and give T1_A3 in either order. Sauce alone still adds
  // its price, 10 + 4 = 14, but matches no dish and gives "Garbage".
  const Case cases[] = {
      {"plain", {}, 10, "T1_A1"},
      {"lettuce", {"lettuce"}, 13, "T1_A2"},
      {"lettuce then sauce", {"lettuce", "brown"}, 17, "T1_A3"},
      {"sauce then lettuce", {"brown", "lettuce"}, 17, "T1_A3"},
      {"sauce alone is no dish", {"brown"}, 14, "Garbage"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlateRig r;
    r.manager.placeCookingItemInPlate(&r.steak());
    // The list opens with the plate's own name, then the steak. Add-ons follow in the order they
    // landed, so the two T1_A3 cases have different lists but the same id.
    std::vector<std::string> expectedNames = {"TABLE1_STEAK_PLATE", "TABLE1_STEAK"};
    for (const auto& addOn : c.addOns) {
      r.manager.adAdOn(addOn == "lettuce" ? &r.lettuce() : &r.brownSauce());
      expectedNames.push_back(addOn == "lettuce" ? "TABLE1_CUCUMBER" : "TABLE1_BROWN_SAUCE");
    }

    EXPECT_EQ(r.plate.priceOfServingItem, c.price);
    EXPECT_EQ(r.plate.idOfProduct, c.dish);
    EXPECT_EQ(r.plate.orderNames, expectedNames);
    // One child for the steak plus one for each add-on.
    EXPECT_EQ(r.plate.parentOfItems->childCount(), 1 + c.addOns.size());
  }
}

TEST(PlateBooking, AnAddOnPlaysTheTapAndThePlaceSoundsAndSquashesThePlate) {
  PlateRig r;
  auto& sound = make<SoundManager>(r.t.world(), "Sound");
  sound.itemTap = "itemTap";
  sound.placePlate = "placePlate";
  r.manager.placeCookingItemInPlate(&r.steak());
  // Lets the effects of laying the steak finish, and the clear then drops its sounds, so what
  // follows belongs to the lettuce alone.
  r.t.advance(0.5);
  r.t.audio().clear();

  r.manager.adAdOn(&r.lettuce());

  EXPECT_EQ(r.t.audio().effectClips(), (std::vector<std::string>{"itemTap", "placePlate"}));
  engine::GameObject& items = *r.plate.parentOfItems;
  r.t.advanceFrames(6);  // the first squash step: wide and flat
  EXPECT_GT(items.localScale().x, 1.2f);
  EXPECT_LT(items.localScale().y, 0.9f);
  // The squash must end at exactly the normal scale, or repeated add-ons would leave the food
  // misshapen.
  r.t.advance(0.4);
  EXPECT_FLOAT_EQ(items.localScale().x, 1.0f);
  EXPECT_FLOAT_EQ(items.localScale().y, 1.0f);
}

TEST(PlateSlots, AnEmptyPlateTakesNoAddOnInAnySlot) {
  PlateRig r;
  EXPECT_FALSE(r.plate.canAdOn1Added());
  EXPECT_FALSE(r.plate.canAdOn3Added());
  // Set directly, without laying a steak, to test the slot checks on their own: a main item opens
  // the slots, and a filled slot 4 closes itself but not 3 or 5.
  r.plate.isMainItemPlaced = true;
  r.plate.isAdOn4Added = true;
  EXPECT_TRUE(r.plate.canAdOn3Added());
  EXPECT_TRUE(r.plate.canAdOn5Added());
  EXPECT_FALSE(r.plate.canAdOn4Added());
}

TEST(PlateReset, ThePlateGoesHomeEmptyIsFreeAtOnceAndReappearsAfterAThirdOfASecond) {
  PlateRig r;
  r.manager.placeCookingItemInPlate(&r.steak());
  r.manager.adAdOn(&r.lettuce());
  engine::GameObject& plateObject = r.plate.gameObject();
  // Leaves the plate as a serve flight might: away from home, shrunk and deaf to taps. The reset
  // has to undo all three.
  plateObject.setPosition({300, 300});
  plateObject.setLocalScale({0.4f, 0.4f});
  r.plate.getComponent<engine::Image>()->setRaycastTarget(false);

  r.plate.onServingAction();

  EXPECT_FALSE(plateObject.activeSelf());
  EXPECT_EQ(plateObject.position().x, r.home.position().x);
  EXPECT_EQ(plateObject.position().y, r.home.position().y);
  EXPECT_TRUE(r.plate.orderNames.empty());
  EXPECT_EQ(r.plate.idOfProduct, "");
  EXPECT_EQ(r.plate.priceOfServingItem, 0);
  EXPECT_FALSE(r.plate.isMainItemPlaced || r.plate.isAdOn1Added || r.plate.isAdOn2Added);
  // While hidden it already counts as free.
  engine::GameObject& next = r.steak();
  // Laid while the plate is hidden. The reset must empty the plate at once, because clearing it on
  // reappearance would wipe out this new steak.
  r.manager.placeCookingItemInPlate(&next);
  EXPECT_TRUE(r.plate.isMainItemPlaced);

  r.t.advanceGame(0.2);
  EXPECT_FALSE(plateObject.activeSelf());
  // 0.2 + 0.15 = 0.35 s, just past the third of a second for which the plate is hidden.
  r.t.advanceGame(0.15);
  EXPECT_TRUE(plateObject.activeSelf());
  EXPECT_TRUE(r.plate.getComponent<engine::Image>()->raycastTarget());
  EXPECT_FLOAT_EQ(plateObject.localScale().x, 1.0f);
  // What lay on it before the reset is gone; the new steak is on it.
  ASSERT_EQ(r.plate.parentOfItems->childCount(), 1u);
  EXPECT_EQ(r.plate.parentOfItems->child(0), &next);
}

// --- The double-tap window --------------------------------------------------------------------

TEST(DoubleTap, TwoUnmatchedTapsInsideHalfASecondTrashTheDishOnceAndFurtherApartNever) {
  struct Case {
    double gap;
    bool trashed;
  };
  // Gaps of 0.4 and 0.6 s sit on either side of the half-second window, and a new rig for each
  // case keeps the taps apart.
  for (const Case c : {Case{0.4, true}, Case{0.6, false}, Case{0.1, true}}) {
    SCOPED_TRACE(testing::Message() << "gap " << c.gap);
    PlateRig r;
    r.manager.placeCookingItemInPlate(&r.steak());

    r.plate.increaseDoubleTapCounter();  // the serve match found no order for it
    r.t.advanceGame(c.gap);
    r.plate.increaseDoubleTapCounter();

    EXPECT_EQ(r.table.count("trashItem Plate A"), c.trashed ? 1 : 0);
    // The side target status goes with the trash request, so it must be set once for a trashed
    // dish and not at all otherwise.
    EXPECT_EQ(r.table.count("setSideTargetStatus 3"), c.trashed ? 1 : 0);
  }
}

TEST(DoubleTap, EachUnmatchedTapRestartsTheWindow) {
  PlateRig r;
  r.manager.placeCookingItemInPlate(&r.steak());
  // Four taps 0.6 s apart hold no pair within half a second. If the count did not lapse between
  // them, the second tap would already trash the dish.
  for (int i = 0; i < 4; ++i) {
    r.plate.increaseDoubleTapCounter();
    r.t.advanceGame(0.6);
  }
  EXPECT_EQ(r.table.count("trashItem Plate A"), 0);
  // The last tap has lapsed as well, leaving nothing for a later tap to pair with.
  EXPECT_EQ(r.plate.doubleTap, 0);
}

TEST(DoubleTap, ATapThatMatchedAnOrderDoesNotCount) {
  PlateRig r;
  r.manager.placeCookingItemInPlate(&r.steak());
  r.plate.increaseDoubleTapCounter();
  // The next tap matched a customer's order: the serve match claims the dish.
  r.plate.isSentToCustomer = true;
  r.plate.resetProductID();
  // Short enough to stay inside the window opened by the first tap, so a counted second tap would
  // trash the dish.
  r.t.advanceGame(0.1);

  r.t.tap("/Plate A");                 // a tap on the dish in flight goes nowhere
  r.plate.increaseDoubleTapCounter();  // nor would an unmatched answer count

  // Still 1 from the tap before the match: it has not lapsed yet, and neither of the two later
  // attempts was added to it.
  EXPECT_EQ(r.plate.doubleTap, 1);
  EXPECT_EQ(r.table.count("trashItem Plate A"), 0);
}

TEST(DoubleTap, ATrashedDishTakesNoMoreTapsAddOnsOrTrashes) {
  PlateRig r;
  r.manager.placeCookingItemInPlate(&r.steak());
  r.plate.increaseDoubleTapCounter();
  r.plate.increaseDoubleTapCounter();
  ASSERT_TRUE(r.plate.isBeingTrashed);
  // The image stops taking taps as soon as the trashing starts, so raw input cannot reach the
  // plate during the flight.
  EXPECT_FALSE(r.plate.getComponent<engine::Image>()->raycastTarget());

  // These calls go straight to the plate and its manager, past the blocked image, so the code
  // itself has to refuse them too.
  r.plate.increaseDoubleTapCounter();
  r.manager.trashItem(&r.plate.gameObject());
  engine::GameObject& lettuce = r.lettuce();
  r.manager.adAdOn(&lettuce);
  r.manager.clickedOnPlate(&r.plate.gameObject());

  // An add-on that finds no plate is destroyed instead of being left loose in the scene.
  EXPECT_TRUE(lettuce.destroying());
  EXPECT_FALSE(r.plate.isAdOn1Added);
  EXPECT_EQ(r.table.count("setSideTargetStatus 3"), 1);
  // The bin takes it once; it comes home servable again.
  r.t.advanceGame(0.7);
  EXPECT_TRUE(r.plate.gameObject().activeSelf());
  EXPECT_FALSE(r.plate.isBeingTrashed);
  // The count of two that caused the trash must be cleared, or one tap on the next dish could bin
  // it.
  EXPECT_EQ(r.plate.doubleTap, 0);
  EXPECT_FALSE(r.plate.isMainItemPlaced);
}

}  // namespace
}  // namespace kitchen_test
