// The routing rows: a restaurant declared by rows alone is routed by the kitchen's own managers;
// rows are read in a fixed order; broken declarations are logged and left out; and the kitchen's
// sources name no restaurant.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/prefs/PreferenceStore.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TestWorld.h"
#include "kitchen/AdOns.h"
#include "kitchen/ReadyToServeItemHolder.h"
#include "kitchen/ReadyToServeItems.h"
#include "kitchen/StationRoutes.h"
#include "kitchen/StationSupport.h"
#include "stations/table1/Tabl1_JuiceHolder.h"
#include "tests/kitchen_stations/StationDoubles.h"

namespace kitchen_test {
namespace {

using station_support::isKind;

// A restaurant of the tests' own, known to the kitchen only through its rows.
class GrillStove : public Stove {};
class Fish : public CookingItem {};
class FishPlate : public Plate {};
// Herb, Sauce and Glaze have no bodies: the rows tell them apart by C++ type alone, through
// isKind.
class Herb : public AdOns {};
class Sauce : public AdOns {};
class Glaze : public AdOns {};
class Soda : public ReadyToServeItems {};
class SodaHolder : public ReadyToServeItemHolder {};
// A holder with places of its own: it takes a soda while it has places left.
class SodaRack : public ReadyToServeItemHolder {
 public:
  // Goes down by one for each soda taken. It starts at 0, so a rack refuses everything until a
  // test gives it places.
  int places = 0;
  std::vector<engine::Ref<engine::GameObject>> sodas;
};

// The registry tests further down declare under 94, 95 and 96, so this number must stay clear of
// those.
constexpr int kTestRestaurant = 90;
// Preference key that holds back the level 7 step: G_1 is sent only when this key holds 1.
const char* const kFishStep = "testFishStepPlayed";

// Handed to declare as a function rather than called here, so the registry asks for the rows
// itself.
StationRoutes::Rows grillRoutes() {
  StationRoutes::Rows rows;
  rows.stoves = {{isKind<GrillStove>, isKind<Fish>}};
  // Each step is a level, a tutorial id and, if wanted, a preference key. Level 7 waits for its
  // key; level 8 names none.
  rows.mainItems = {{isKind<FishPlate>, isKind<Fish>, {{7, "G_1", kFishStep}, {8, "G_2"}}}};
  // The sauce needs the herb and never shares a plate with the glaze.
  rows.adOns = {
      {isKind<FishPlate>, isKind<Herb>, 3, {}, {}, {{8, "G_2"}}},
      {isKind<FishPlate>, isKind<Sauce>, 4, {3}, {5}, {}},
      {isKind<FishPlate>, isKind<Glaze>, 5, {}, {4}, {}},
  };
  // An empty third entry leaves the choice to the holder's own isFree. A function there takes
  // over: it decides whether the soda fits, and stores it.
  rows.holders = {
      {isKind<SodaHolder>, isKind<Soda>, {}},
      {isKind<SodaRack>, isKind<Soda>,
       [](ReadyToServeItemHolder& holder, engine::GameObject& soda) {
         // The cast holds only because this row's first test is isKind<SodaRack>. Widening that
         // test would make it invalid.
         auto& rack = static_cast<SodaRack&>(holder);
         // False means the soda was not taken and nothing has changed, so the manager still has to
         // deal with it.
         if (rack.places == 0) return false;
         --rack.places;
         rack.sodas.emplace_back(&soda);
         return true;
       }},
  };
  return rows;
}

class DeclaredRestaurant : public ::testing::Test {
 protected:
  // The registry is static and outlives each test. Without the withdrawal in TearDown, the next
  // SetUp would count as a second declaration of 90 and be logged and ignored.
  void SetUp() override { StationRoutes::declare(kTestRestaurant, grillRoutes); }
  void TearDown() override { StationRoutes::withdraw(kTestRestaurant); }

  // Must stay the first member: the table and the tutorial are built inside this world, and
  // members are initialised in the order they are declared.
  engine::testing::TestWorld t;
  RecordingTable& table = make<RecordingTable>(t.world(), "Table");
  RecordingTutorial& tutorial = make<RecordingTutorial>(t.world(), "Tutorial");
};

TEST_F(DeclaredRestaurant, ItsCopiesGoToItsStovesAndItsCookedItemsToItsPlates) {
  auto& stoves = make<StoveManager>(t.world(), "Stoves");
  auto& steakStove = make<TakingStove<Table1_SteakStove>>(t.world(), "SteakStove");
  auto& grill = make<TakingStove<GrillStove>>(t.world(), "Grill");
  // Both stoves are free and the steak stove comes first in the list, so only the type test can
  // send the fish to the grill.
  steakStove.isFree = grill.isFree = true;
  stoves.stoves = {engine::Ref<Stove>(&steakStove), engine::Ref<Stove>(&grill)};
  engine::GameObject& fish = make<Fish>(t.world(), "Fish").gameObject();

  stoves.placeItemOnStove(&fish);
  EXPECT_TRUE(steakStove.taken.empty());
  ASSERT_EQ(grill.taken.size(), 1u);

  // Level 7 sends its step only once its preference holds 1.
  table.levelNumber = 7;
  auto& plates = make<PlateManager>(t.world(), "Plates");
  plates.table = engine::Ref<Table>(&table);
  auto& steakPlate = make<LayingPlate<Table1_SteakPlate>>(t.world(), "SteakPlate");
  auto& first = make<LayingPlate<FishPlate>>(t.world(), "First");
  auto& second = make<LayingPlate<FishPlate>>(t.world(), "Second");
  // The first fish has to pass over two plates: SteakPlate is the wrong type and First is locked.
  // That leaves Second.
  first.isLocked = true;
  plates.plates = {engine::Ref<Plate>(&steakPlate), engine::Ref<Plate>(&first), engine::Ref<Plate>(&second)};

  plates.placeCookingItemInPlate(&fish);
  EXPECT_TRUE(steakPlate.taken.empty());
  EXPECT_TRUE(first.taken.empty());
  EXPECT_EQ(second.taken.size(), 1u);
  // The level matches, but the preference has not been set yet, so no step goes out.
  EXPECT_TRUE(tutorial.ids.empty());

  // Second already carries a fish, so once First is unlocked the next fish lands there. With the
  // preference at 1, the same move also sends G_1.
  first.isLocked = false;
  t.prefs().setInt(kFishStep, 1);
  engine::GameObject& next = make<Fish>(t.world(), "Next").gameObject();
  plates.placeCookingItemInPlate(&next);
  EXPECT_EQ(first.taken.size(), 1u);
  EXPECT_EQ(tutorial.ids, std::vector<std::string>{"G_1"});
}

TEST_F(DeclaredRestaurant, AnAddOnTakesItsSlotOnlyWhenTheSlotsItNeedsAreFilledAndTheOnesItExcludesEmpty) {
  table.levelNumber = 8;
  auto& plates = make<PlateManager>(t.world(), "Plates");
  plates.table = engine::Ref<Table>(&table);
  auto& plate = make<LayingPlate<FishPlate>>(t.world(), "Plate");
  // Set by hand in place of laying a fish, so the test deals with add-ons alone.
  plate.isMainItemPlaced = true;
  plates.plates = {engine::Ref<Plate>(&plate)};
  // Calls the manager directly, with no tap event, and returns the add-on so that the caller can
  // ask at once whether it was thrown away.
  const auto tap = [&](engine::GameObject& addOn) -> engine::GameObject& {
    plates.adAdOn(&addOn);
    return addOn;
  };
  const auto herb = [&]() -> engine::GameObject& { return make<Herb>(t.world(), "Herb").gameObject(); };
  const auto sauce = [&]() -> engine::GameObject& { return make<Sauce>(t.world(), "Sauce").gameObject(); };

  // Sauce goes in slot 4 and needs slot 3, which is still empty, so it is destroyed instead of
  // waiting for a herb.
  EXPECT_TRUE(tap(sauce()).destroying()) << "no herb yet";
  tap(herb());
  EXPECT_TRUE(plate.isAdOn3Added);
  // The herb row's level 8 step has no preference key, so filling the slot is enough to send it.
  EXPECT_EQ(tutorial.ids, std::vector<std::string>{"G_2"});
  tap(sauce());
  EXPECT_TRUE(plate.isAdOn4Added);
  // Glaze would go in slot 5, which is empty, but its row excludes slot 4, and the sauce has just
  // filled that.
  EXPECT_TRUE(tap(make<Glaze>(t.world(), "Glaze").gameObject()).destroying())
      << "the sauce keeps the glaze off";
  EXPECT_TRUE(tap(herb()).destroying()) << "its slot is taken";
  EXPECT_FALSE(plate.isAdOn5Added);
}

TEST_F(DeclaredRestaurant, ADishGoesToAPlainHolderWhenFreeOrToAHolderThatPlacesItItself) {
  auto& holders = make<ReadyToServeItemHolderManager>(t.world(), "Holders");
  auto& juiceHolder = make<Tabl1_JuiceHolder>(t.world(), "JuiceHolder");
  // Never marked free here: the test relies on a new holder starting out as not free.
  auto& busy = make<SodaHolder>(t.world(), "Busy");
  auto& rack = make<SodaRack>(t.world(), "Rack");
  juiceHolder.isFree = true;
  rack.places = 1;
  holders.readyToServeHolder = {engine::Ref<ReadyToServeItemHolder>(&juiceHolder),
                                engine::Ref<ReadyToServeItemHolder>(&busy),
                                engine::Ref<ReadyToServeItemHolder>(&rack)};
  engine::GameObject& soda = make<Soda>(t.world(), "Soda").gameObject();
  engine::GameObject& another = make<Soda>(t.world(), "Another").gameObject();

  // The juice holder is free but the wrong type, and Busy is the right type but not free. The rack
  // takes this soda, its places going from 1 to 0, and so refuses the next.
  holders.sendReadyToServeItemOnPosition(&soda);
  holders.sendReadyToServeItemOnPosition(&another);

  EXPECT_FALSE(juiceHolder.holds(soda));
  ASSERT_EQ(rack.sodas.size(), 1u);
  EXPECT_EQ(rack.sodas[0].get(), &soda);
  EXPECT_TRUE(another.destroying()) << "the rack is full and the plain holder busy";
}

// The rows of one declaration, for counting what the registry kept of it.
class Marker : public AdOns {};

// Differs from laterRows only in the slot, 1 against 2, so the slot tells which declaration a row
// came from.
StationRoutes::Rows firstRows() {
  StationRoutes::Rows rows;
  rows.adOns = {{isKind<FishPlate>, isKind<Marker>, 1, {}, {}, {}}};
  return rows;
}

StationRoutes::Rows laterRows() {
  StationRoutes::Rows rows;
  rows.adOns = {{isKind<FishPlate>, isKind<Marker>, 2, {}, {}, {}}};
  return rows;
}

// Three add-on rows are broken: slot 6, a needed slot 0, and no add-on test. The fourth, in slot
// 3, is valid. The stove row lacks its stove test.
StationRoutes::Rows brokenRows() {
  StationRoutes::Rows rows;
  rows.adOns = {
      {isKind<FishPlate>, isKind<Marker>, 6, {}, {}, {}},
      {isKind<FishPlate>, isKind<Marker>, 3, {0}, {}, {}},
      {isKind<FishPlate>, nullptr, 3, {}, {}, {}},
      {isKind<FishPlate>, isKind<Marker>, 3, {}, {}, {}},
  };
  rows.stoves = {{nullptr, isKind<Fish>}};
  return rows;
}

std::vector<int> markerSlots() {
  std::vector<int> slots;
  for (const auto& row : StationRoutes::all().adOns) {
    // Compares the test functions themselves: isKind<Marker> is one function with one address, so
    // no marker object is needed to find its rows.
    if (row.addOn == isKind<Marker>) slots.push_back(row.slot);
  }
  return slots;
}

TEST(RouteRegistry, RowsAreReadInRestaurantOrderWhateverOrderTheyWereDeclaredIn) {
  // Declared in reverse on purpose. Reading by declaration order would give 2, 1.
  StationRoutes::declare(95, laterRows);
  StationRoutes::declare(94, firstRows);
  EXPECT_EQ(markerSlots(), (std::vector<int>{1, 2}));

  // So the earlier restaurant's row decides where a marker goes.
  engine::testing::TestWorld t;
  auto& plate = make<FishPlate>(t.world(), "Plate");
  plate.isMainItemPlaced = true;
  engine::GameObject& marker = make<Marker>(t.world(), "Marker").gameObject();
  // Both rows accept this plate and marker, so the answer depends on which is read first: slot 1,
  // from restaurant 94.
  const StationRoutes::AdOnRow* row = StationRoutes::adOnTakenBy(plate, marker);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->slot, 1);

  StationRoutes::withdraw(94);
  StationRoutes::withdraw(95);
  EXPECT_TRUE(markerSlots().empty());
}

TEST(RouteRegistry, BrokenRowsAndASecondDeclarationAreLoggedAndLeftOut) {
  // Has to exist before declare runs, since the messages are logged during that call.
  engine::test::LogCapture log;
  StationRoutes::declare(96, brokenRows);
  // Rows are judged one at a time, so the broken ones do not take the valid one down with them.
  EXPECT_EQ(markerSlots(), std::vector<int>{3});
  EXPECT_TRUE(log.mentions("Restaurant 96: a add-on row")) << log.joined();
  EXPECT_TRUE(log.mentions("Restaurant 96: a stove row")) << log.joined();

  StationRoutes::declare(96, firstRows);
  EXPECT_TRUE(log.mentions("Restaurant 96 declares its rows twice")) << log.joined();
  // The first declaration stands. Had the second replaced it, the slot would be 1; had it been
  // added, both would be listed.
  EXPECT_EQ(markerSlots(), std::vector<int>{3});

  StationRoutes::withdraw(96);
  EXPECT_TRUE(markerSlots().empty());
}

// The kitchen knows the station bases, not the restaurants (the build fences this too).
TEST(KitchenSources, IncludeNothingFromTheRestaurants) {
  namespace fs = std::filesystem;
  // The sources are read from disk when the test runs, so the source tree must be present at the
  // path the build sets.
  const fs::path kitchen = fs::path(PANQUETTE_SOURCE_DIR) / "kitchen";
  ASSERT_TRUE(fs::is_directory(kitchen));
  std::vector<std::string> offenders;
  for (const auto& entry : fs::recursive_directory_iterator(kitchen)) {
    const auto ext = entry.path().extension();
    if (ext != ".h" && ext != ".cpp") continue;
    std::ifstream in(entry.path());
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
      // This is a plain text search, so an include inside a comment counts too.
      const auto include = line.find("#include");
      if (include == std::string::npos) continue;
      // The opening quote or bracket is part of the search, so only paths that begin with
      // stations/ match.
      if (line.find("\"stations/", include) != std::string::npos ||
          line.find("<stations/", include) != std::string::npos)
        offenders.push_back(entry.path().filename().string() + ":" + std::to_string(number) + " " + line);
    }
  }
  // Offenders are gathered first, so one failure names every file and line.
  std::ostringstream list;
  for (const auto& o : offenders) list << "\n  " << o;
  EXPECT_TRUE(offenders.empty())
      << "kitchen/ includes restaurant headers; declare the rows in stations/tableN/ "
         "instead:"
      << list.str();
}

}  // namespace
}  // namespace kitchen_test
