// The managers' dispatch rules as tables: the routed object's kind and the stations' states decide
// which station takes it, or whether it is destroyed or left where it is.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/SoundManager.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/services/RecordingAudioBackend.h"
#include "engine/testing/TestWorld.h"
#include "kitchen/MakerManager.h"
#include "kitchen/ReadyToServeItemHolder.h"
#include "stations/table1/Tabl1_CakeHolder.h"
#include "stations/table1/Tabl1_JuiceHolder.h"
#include "stations/table1/Table1_Cake.h"
#include "stations/table1/Table1_Juice.h"
#include "stations/table1/Table1_Salad_Tomato.h"
#include "stations/table1/Table1_Sauce_Brown.h"
#include "stations/table1/Table1_Sauce_Red.h"
#include "stations/table1/Table1_Tikka.h"
#include "stations/table1/Table1_TikkaPlate.h"
#include "stations/table1/Table1_TikkaStove.h"
#include "stations/table2/Table2_Cucumber_Plate.h"
#include "stations/table2/Table2_Lobster.h"
#include "stations/table2/Table2_LobsterPlate.h"
#include "stations/table2/Table2_LobsterStove.h"
#include "stations/table2/Table2_Octopus.h"
#include "stations/table2/Table2_OctopusPlate.h"
#include "stations/table2/Table2_OctopusStove.h"
#include "stations/table2/Table2_Pasta.h"
#include "stations/table2/Table2_Salad_Cucumber.h"
#include "stations/table2/Table2_Salad_Onion.h"
#include "stations/table2/Table2_Sauce_White.h"
#include "stations/table2/Table2_VegiCup.h"
#include "stations/table2/Table2_Vegi_CupHolder.h"
#include "stations/table3/Table3_Chicken.h"
#include "stations/table3/Table3_ChickenHolder.h"
#include "stations/table3/Table3_Cream.h"
#include "stations/table3/Table3_Empanada.h"
#include "stations/table3/Table3_EmpanadaPlate.h"
#include "stations/table3/Table3_Green_Sauce.h"
#include "stations/table3/Table3_IceCreamAdon.h"
#include "stations/table3/Table3_Ice_Cream.h"
#include "stations/table3/Table3_Ice_Cream_CupHolder.h"
#include "stations/table3/Table3_Juice.h"
#include "stations/table3/Table3_JuiceHolder.h"
#include "stations/table3/Table3_Pie.h"
#include "stations/table3/Table3_PieHolder.h"
#include "stations/table3/Table3_Red_Sauce.h"
#include "stations/table3/Table3_Soup.h"
#include "stations/table3/Table3_SoupPlate.h"
#include "tests/kitchen_stations/StationDoubles.h"

namespace kitchen_test {
namespace {

// Outcomes share one int with station indices, which start at 0, so both markers have to stay
// negative. Checks such as c.expected >= 0 rely on that to tell a taken item from a refused one.
constexpr int kDestroyed = -1;
constexpr int kLeft = -2;  // neither taken nor destroyed

using Maker = std::function<engine::Component&(engine::GameObject&)>;

// Returns a factory that adds the component only when it is run on an object. A table row can
// therefore name a type before any world exists, and each case builds its own fresh component from
// the shared row.
template <class T>
Maker kind() {
  return [](engine::GameObject& o) -> engine::Component& { return o.addComponent<T>(); };
}

// A world with the level controller and a sound service whose effects are recorded.
struct Kitchen {
  // Has to stay the first member: members are initialised in declaration order, and the three
  // references below are made inside this world.
  engine::testing::TestWorld t;
  RecordingTable& table = make<RecordingTable>(t.world(), "Table");
  RecordingTutorial& tutorial = make<RecordingTutorial>(t.world(), "Tutorial");
  SoundManager& sound = make<SoundManager>(t.world(), "Sound");

  Kitchen() {
    sound.itemTap = "itemTap";
    sound.placePlate = "placePlate";
  }

  // The factory's result is dropped because callers need the object itself. They look the
  // component up afterwards through its base type, for example Stove for a TakingStove of steak.
  engine::GameObject& object(const std::string& name, const Maker& what) {
    engine::GameObject& o = t.world().createObject(name);
    what(o);
    return o;
  }
  // Where the routed object ended: the index of the station that took it, or kDestroyed / kLeft.
  template <class Taken>
  int outcome(engine::GameObject& item, const std::vector<engine::GameObject*>& stations, Taken taken) {
    // Stations are asked before the destroyed mark is read, so an object that a station took
    // counts as taken even if it is also marked. The first match wins: if the predicate holds only
    // for the second of two stations, the result is 1.
    for (std::size_t i = 0; i < stations.size(); ++i) {
      if (taken(*stations[i])) return static_cast<int>(i);
    }
    // Reached only when no station claims the object. An empty station list comes straight here,
    // so the result is then -1 or -2.
    return item.destroying() ? kDestroyed : kLeft;
  }
};

// --- Rule S: raw copies to stoves ------------------------------------------------------------

struct StoveSpec {
  // The defaults keep rows short: {steakStove} is a free, unlocked stove, {steakStove, false} a
  // busy one, and {steakStove, true, true} one that is free but locked.
  Maker kind;
  bool free = true;
  bool locked = false;
};

// The expected value is an index into this row's own stoves, or kDestroyed. A raw copy is never
// expected to be kLeft, because a copy without a stove has no place to stay.
struct StoveCase {
  const char* name;
  Maker item;
  std::vector<StoveSpec> stoves;
  int expected;
};

TEST(StoveRule, FirstFreeUnlockedStoveOfTheItemsKindTakesTheCopyElseItIsDestroyed) {
  const Maker steakStove = kind<TakingStove<Table1_SteakStove>>();
  const Maker tikkaStove = kind<TakingStove<Table1_TikkaStove>>();
  const Maker octopusStove = kind<TakingStove<Table2_OctopusStove>>();
  const Maker lobsterStove = kind<TakingStove<Table2_LobsterStove>>();
  // Each refusal is set up alone. The locked stove is still marked free, so only its lock can turn
  // the steak away, and the tikka stove is free and unlocked, so only its kind can. Where a later
  // stove should win, index 1 is expected, which a manager that simply took the first stove would
  // miss.
  const std::vector<StoveCase> cases = {
      {"two free steak stoves: the earlier", kind<Table1_Steak>(), {{steakStove}, {steakStove}}, 0},
      {"busy stove passed over", kind<Table1_Steak>(), {{steakStove, false}, {steakStove}}, 1},
      {"locked stove passed over", kind<Table1_Steak>(), {{steakStove, true, true}, {steakStove}}, 1},
      {"other kind passed over", kind<Table1_Steak>(), {{tikkaStove}, {steakStove}}, 1},
      {"all busy: destroyed", kind<Table1_Steak>(), {{steakStove, false}, {steakStove, false}}, kDestroyed},
      {"tikka", kind<Table1_Tikka>(), {{steakStove}, {tikkaStove}}, 1},
      {"no tikka stove", kind<Table1_Tikka>(), {{steakStove}}, kDestroyed},
      {"octopus", kind<Table2_Octopus>(), {{lobsterStove}, {octopusStove}}, 1},
      {"lobster", kind<Table2_Lobster>(), {{octopusStove}, {lobsterStove}}, 1},
      {"empanada has no stove here", kind<Table3_Empanada>(), {{steakStove}}, kDestroyed},
      {"empty list", kind<Table1_Steak>(), {}, kDestroyed},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new Kitchen for every row keeps recorded sounds and leftover objects of one case out of
    // the next; the clip count below depends on it.
    Kitchen k;
    auto& manager = make<StoveManager>(k.t.world(), "Stoves");
    std::vector<engine::GameObject*> stoves;
    for (std::size_t i = 0; i < c.stoves.size(); ++i) {
      engine::GameObject& o = k.object("Stove" + std::to_string(i), c.stoves[i].kind);
      // The lookup goes by the base class, so one loop serves all stove kinds. The pointer is used
      // unchecked, which means every kind in a row's stove list must derive from Stove.
      auto* stove = o.getComponent<Stove>();
      // Both flags are written in every case, so the result does not hang on the defaults of the
      // stove classes.
      stove->isFree = c.stoves[i].free;
      stove->isLocked = c.stoves[i].locked;
      // The manager's list and the local list are filled in the same order. That is what lets the
      // index found by outcome() be compared with the index in the row.
      manager.stoves.emplace_back(stove);
      stoves.push_back(&o);
    }
    engine::GameObject& item = k.object("Copy", c.item);

    manager.placeItemOnStove(&item);

    // The stove's item is compared by address with the routed object. A busy stove is only flagged
    // as busy here and is given no item, so it cannot match by accident.
    const int got = k.outcome(item, stoves, [&](engine::GameObject& s) {
      auto* stove = s.getComponent<Stove>();
      return stove->itemOnStove.get() == &item;
    });
    EXPECT_EQ(got, c.expected);
    // The tap sound plays only for a copy that found a stove.
    const auto& clips = k.t.audio().effectClips();
    // The exact count also catches a sound played twice. For an expected index of 1 it must be one
    // clip, for kDestroyed (-1) none.
    EXPECT_EQ(clips.size(), c.expected >= 0 ? 1u : 0u);
  }
}

// --- Rule P: cooked items to plates -----------------------------------------------------------

struct PlateSpec {
  // A default plate is empty and unlocked, the state that accepts a main item. AdOnPlate further
  // down defaults the other way, because add-ons need a main item first.
  Maker kind;
  bool mainPlaced = false;
  bool locked = false;
};

// Unlike a raw copy, a cooked item that finds no plate is expected to be kLeft, so a row here must
// not use kDestroyed for a refusal.
struct PlateCase {
  const char* name;
  Maker item;
  std::vector<PlateSpec> plates;
  int expected;
};

TEST(MainItemRule, FirstEmptyUnlockedPlateOfTheItemsKindTakesItElseItStaysOnItsStove) {
  const Maker steakPlate = kind<LayingPlate<Table1_SteakPlate>>();
  const Maker tikkaPlate = kind<LayingPlate<Table1_TikkaPlate>>();
  // Rows for a passed-over plate put the unsuitable one first, so ignoring its state or kind would
  // give 0 instead of 1. The rows ending in kLeft cover three ways to find no plate: all full,
  // none of the right kind, and an empty list.
  const std::vector<PlateCase> cases = {
      {"two empty plates: the earlier", kind<Table1_Steak>(), {{steakPlate}, {steakPlate}}, 0},
      {"full plate passed over", kind<Table1_Steak>(), {{steakPlate, true}, {steakPlate}}, 1},
      {"locked plate passed over", kind<Table1_Steak>(), {{steakPlate, false, true}, {steakPlate}}, 1},
      {"tikka past a steak plate", kind<Table1_Tikka>(), {{steakPlate}, {tikkaPlate}}, 1},
      {"every tikka plate full: stays", kind<Table1_Tikka>(), {{tikkaPlate, true}}, kLeft},
      {"no plate of its kind: stays", kind<Table1_Steak>(), {{tikkaPlate}}, kLeft},
      {"octopus",
       kind<Table2_Octopus>(),
       {{kind<LayingPlate<Table2_LobsterPlate>>()}, {kind<LayingPlate<Table2_OctopusPlate>>()}},
       1},
      {"lobster", kind<Table2_Lobster>(), {{kind<LayingPlate<Table2_LobsterPlate>>()}}, 0},
      {"empanada",
       kind<Table3_Empanada>(),
       {{kind<LayingPlate<Table3_SoupPlate>>()}, {kind<LayingPlate<Table3_EmpanadaPlate>>()}},
       1},
      {"soup", kind<Table3_Soup>(), {{kind<LayingPlate<Table3_SoupPlate>>()}}, 0},
      {"empty list", kind<Table1_Steak>(), {}, kLeft},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Kitchen k;
    auto& manager = make<PlateManager>(k.t.world(), "Plates");
    std::vector<engine::GameObject*> plates;
    for (std::size_t i = 0; i < c.plates.size(); ++i) {
      engine::GameObject& o = k.object("Plate" + std::to_string(i), c.plates[i].kind);
      auto* plate = o.getComponent<Plate>();
      // Only the flag is set for a full plate; nothing is booked on it. The check after the call
      // needs this, since it treats any booking as the sign of the chosen plate.
      plate->isMainItemPlaced = c.plates[i].mainPlaced;
      plate->isLocked = c.plates[i].locked;
      manager.plates.emplace_back(plate);
      plates.push_back(&o);
    }
    // The stove is a bare object that serves only as the item's parent, giving the test something
    // to compare with when the item is expected to stay.
    engine::GameObject& stove = k.t.world().createObject("Stove");
    engine::GameObject& item = k.object("Cooked", c.item);
    item.setParent(&stove);

    manager.placeCookingItemInPlate(&item);

    // isMainItemPlaced could not identify the chosen plate, because the rows for full plates set
    // it to true before the call. The order names start empty on every plate and so show what this
    // call did.
    const int got = k.outcome(item, plates, [&](engine::GameObject& p) {
      auto* plate = p.getComponent<Plate>();
      return !plate->orderNames.empty();  // only the chosen plate booked anything
    });
    EXPECT_EQ(got, c.expected);
    // kLeft alone says only that no plate booked the item and that it was not destroyed. The
    // parent check adds that it was not moved off its stove either.
    if (c.expected == kLeft) {
      EXPECT_EQ(item.parent(), &stove);
    }
  }
}

// One row routes one cooked item to one matching plate at a given level. The preference is a
// pointer so that a null can mean that no preference is set, which differs from naming one.
struct IdCase {
  int level;
  Maker item;
  Maker plate;
  const std::string* preference;  // set to 1 when given
  std::vector<std::string> expected;
};

TEST(MainItemRule, SendsTheTutorialIdOfTheLevelBeforePlacing) {
  const Maker steak = kind<Table1_Steak>(), tikka = kind<Table1_Tikka>();
  const Maker octopus = kind<Table2_Octopus>(), lobster = kind<Table2_Lobster>();
  const Maker steakP = kind<LayingPlate<Table1_SteakPlate>>(),
              tikkaP = kind<LayingPlate<Table1_TikkaPlate>>();
  const Maker octoP = kind<LayingPlate<Table2_OctopusPlate>>(),
              lobsterP = kind<LayingPlate<Table2_LobsterPlate>>();
  const Maker empP = kind<LayingPlate<Table3_EmpanadaPlate>>(), soupP = kind<LayingPlate<Table3_SoupPlate>>();
  // These are references, so the addresses stored in the rows point at the constants themselves
  // and not at local copies.
  const auto& steakPref = GameConstants::table1SteakToturial;
  const auto& tikkaPref = GameConstants::table1TikkaToturial;
  const auto& octoPref = GameConstants::table2OctopusToturial;
  const auto& lobsterPref = GameConstants::table2LobsterToturial;
  // Some ids depend on a preference as well as on the level. Steak at level 11 sends T1_A1 with
  // its preference set and nothing without it, while at level 13 it sends T1_A2 with none set. The
  // preference alone is not enough, as steak at level 12 shows, and tikka does not react to the
  // steak preference.
  const std::vector<IdCase> cases = {
      {11, steak, steakP, &steakPref, {"T1_A1"}},
      {11, steak, steakP, nullptr, {}},
      {13, steak, steakP, nullptr, {"T1_A2"}},
      {15, steak, steakP, nullptr, {"T1_A3"}},
      {12, steak, steakP, &steakPref, {}},
      {11, tikka, tikkaP, &tikkaPref, {"T1_B1"}},
      {11, tikka, tikkaP, &steakPref, {}},
      {14, tikka, tikkaP, nullptr, {"T1_B2"}},
      {17, tikka, tikkaP, nullptr, {"T1_B3"}},
      {31, octopus, octoP, &octoPref, {"T2_A1"}},
      {33, octopus, octoP, nullptr, {"T2_A2"}},
      {35, octopus, octoP, nullptr, {"T2_A3"}},
      {31, lobster, lobsterP, &lobsterPref, {"T2_B1"}},
      {34, lobster, lobsterP, &lobsterPref, {"T2_B2"}},
      {34, lobster, lobsterP, nullptr, {}},
      {37, lobster, lobsterP, nullptr, {"T2_B3"}},
      {51, kind<Table3_Empanada>(), empP, nullptr, {"T3_A1"}},
      {58, kind<Table3_Empanada>(), empP, nullptr, {"T3_A2"}},
      {65, kind<Table3_Empanada>(), empP, nullptr, {"T3_A3"}},
      {53, kind<Table3_Soup>(), soupP, nullptr, {"T3_B1"}},
      {63, kind<Table3_Soup>(), soupP, nullptr, {"T3_B2"}},
      {73, kind<Table3_Soup>(), soupP, nullptr, {"T3_B3"}},
  };
  for (const auto& c : cases) {
    // Several rows share a level, so the trace also marks those that expect no id. Level 34, for
    // example, appears once with T2_B2 and once with nothing.
    SCOPED_TRACE(testing::Message() << "level " << c.level << (c.expected.empty() ? " (none)" : ""));
    Kitchen k;
    k.table.levelNumber = c.level;
    // Written before the manager is made and the item routed, so the value is in place whenever it
    // is read.
    if (c.preference) k.t.prefs().setInt(*c.preference, 1);
    auto& manager = make<PlateManager>(k.t.world(), "Plates");
    // The link to the controller carries the level number set above. The placement test leaves
    // this field alone, as it checks no ids.
    manager.table = engine::Ref<Table>(&k.table);
    manager.plates.emplace_back(k.object("Plate", c.plate).getComponent<Plate>());
    engine::GameObject& item = k.object("Cooked", c.item);

    manager.placeCookingItemInPlate(&item);

    // The whole list is compared, so a repeated or additional id fails the case just as a missing
    // one does.
    EXPECT_EQ(k.tutorial.ids, c.expected);
    // Holds for every row, including those that send no id: the tutorial must not decide whether
    // the item is placed.
    EXPECT_TRUE(manager.plates[0]->isMainItemPlaced);
  }
}

// --- Rule A: add-ons to plates ----------------------------------------------------------------

struct AdOnPlate {
  // The main item is present by default, since an add-on is refused without one. A row such as
  // {steakP, true} is therefore a plate with its steak, slot 1 taken and slot 2 free.
  Maker kind;
  bool slot1Taken = false;
  bool slot2Taken = false;
  bool mainPlaced = true;
};

// The slot is compared only when a plate is expected, so rows that end in kDestroyed leave it at
// 0.
struct AdOnCase {
  const char* name;
  Maker addOn;
  std::vector<AdOnPlate> plates;
  int expectedPlate;
  int expectedSlot = 0;
};

TEST(AdOnRule, AnAddOnGoesToItsSlotOnTheFirstPlateWithThatSlotFreeElseItIsDestroyed) {
  const Maker steakP = kind<LayingPlate<Table1_SteakPlate>>(),
              tikkaP = kind<LayingPlate<Table1_TikkaPlate>>();
  const Maker octoP = kind<LayingPlate<Table2_OctopusPlate>>(),
              lobsterP = kind<LayingPlate<Table2_LobsterPlate>>();
  const Maker empP = kind<LayingPlate<Table3_EmpanadaPlate>>(), soupP = kind<LayingPlate<Table3_SoupPlate>>();
  // An add-on belongs to one fixed slot and does not fall back to the other. In the second row
  // plate 0 has slot 2 free, yet lettuce must go to slot 1 of plate 1; the onion takes slot 2
  // although slot 1 is open. The cucumber slice is destroyed despite a fitting octopus plate,
  // because adAdOn does not handle slices.
  const std::vector<AdOnCase> cases = {
      {"lettuce, slot 1", kind<Table1_Salad_Lettuce>(), {{steakP}}, 0, 1},
      {"lettuce not tried on slot 2", kind<Table1_Salad_Lettuce>(), {{steakP, true}, {steakP}}, 1, 1},
      {"lettuce, slot 1 taken everywhere", kind<Table1_Salad_Lettuce>(), {{steakP, true}}, kDestroyed},
      {"no main item yet", kind<Table1_Salad_Lettuce>(), {{steakP, false, false, false}}, kDestroyed},
      {"brown sauce, slot 2", kind<Table1_Sauce_Brown>(), {{steakP, true}}, 0, 2},
      {"tomato past a steak plate", kind<Table1_Salad_Tomato>(), {{steakP}, {tikkaP}}, 1, 1},
      {"red sauce", kind<Table1_Sauce_Red>(), {{tikkaP}}, 0, 2},
      {"onion always slot 2", kind<Table2_Salad_Onion>(), {{octoP}}, 0, 2},
      {"pasta", kind<Table2_Pasta>(), {{octoP}, {lobsterP}}, 1, 1},
      {"white sauce", kind<Table2_Sauce_White>(), {{lobsterP}}, 0, 2},
      {"green sauce", kind<Table3_Green_Sauce>(), {{empP}}, 0, 1},
      {"restaurant-3 red sauce", kind<Table3_Red_Sauce>(), {{empP}}, 0, 2},
      {"soup plates take no add-on", kind<Table3_Red_Sauce>(), {{soupP}}, kDestroyed},
      {"cucumber slices come through their own rule", kind<Table2_Salad_Cucumber>(), {{octoP}}, kDestroyed},
      {"empty list", kind<Table1_Salad_Lettuce>(), {}, kDestroyed},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Kitchen k;
    auto& manager = make<PlateManager>(k.t.world(), "Plates");
    std::vector<engine::GameObject*> plates;
    for (std::size_t i = 0; i < c.plates.size(); ++i) {
      engine::GameObject& o = k.object("Plate" + std::to_string(i), c.plates[i].kind);
      auto* plate = o.getComponent<Plate>();
      // All three flags come from the row, and the slot flags are read again after the call to see
      // which of them changed.
      plate->isMainItemPlaced = c.plates[i].mainPlaced;
      plate->isAdOn1Added = c.plates[i].slot1Taken;
      plate->isAdOn2Added = c.plates[i].slot2Taken;
      manager.plates.emplace_back(plate);
      plates.push_back(&o);
    }
    engine::GameObject& item = k.object("AddOn", c.addOn);

    manager.adAdOn(&item);

    // The plates here have no container, so the booking tells where the add-on landed.
    int landed = item.destroying() ? kDestroyed : kLeft;
    int slot = 0;
    for (std::size_t i = 0; i < plates.size(); ++i) {
      auto* plate = plates[i]->getComponent<Plate>();
      // A plate without a booking was not chosen. A booking overrides the starting value of
      // landed, so an add-on that is booked on a plate counts as landed there even if its object
      // is marked as destroyed.
      if (plate->orderNames.empty()) continue;
      landed = static_cast<int>(i);
      // The slot is found by comparing the first flag with its starting value. Lettuce turns it
      // from false to true, which gives 1. Brown sauce starts with it already true and leaves it
      // so, which gives 2. The second flag is not read: a booking that did not change slot 1 is
      // taken to be slot 2.
      slot = plate->isAdOn1Added != c.plates[i].slot1Taken ? 1 : 2;
    }
    EXPECT_EQ(landed, c.expectedPlate);
    if (c.expectedPlate >= 0) {
      EXPECT_EQ(slot, c.expectedSlot);
    }
  }
}

// Like IdCase but without a preference, as the rows for add-ons depend on the level and the add-on
// alone.
struct AdOnIdCase {
  int level;
  Maker addOn;
  Maker plate;
  std::vector<std::string> expected;
};

TEST(AdOnRule, SendsTheRowsTutorialIdOfTheLevel) {
  const Maker steakP = kind<LayingPlate<Table1_SteakPlate>>(),
              tikkaP = kind<LayingPlate<Table1_TikkaPlate>>();
  const Maker octoP = kind<LayingPlate<Table2_OctopusPlate>>(),
              lobsterP = kind<LayingPlate<Table2_LobsterPlate>>();
  const Maker empP = kind<LayingPlate<Table3_EmpanadaPlate>>();
  // The level by itself does not settle the id. At level 13 lettuce sends T1_A2 but brown sauce
  // sends nothing, while at level 15 both send T1_A3. Green and red sauce differ in the same way
  // at level 58.
  const std::vector<AdOnIdCase> cases = {
      {13, kind<Table1_Salad_Lettuce>(), steakP, {"T1_A2"}},
      {15, kind<Table1_Salad_Lettuce>(), steakP, {"T1_A3"}},
      {13, kind<Table1_Sauce_Brown>(), steakP, {}},
      {15, kind<Table1_Sauce_Brown>(), steakP, {"T1_A3"}},
      {14, kind<Table1_Salad_Tomato>(), tikkaP, {"T1_B2"}},
      {17, kind<Table1_Sauce_Red>(), tikkaP, {"T1_B3"}},
      {35, kind<Table2_Salad_Onion>(), octoP, {"T2_A3"}},
      {37, kind<Table2_Pasta>(), lobsterP, {"T2_B3"}},
      {34, kind<Table2_Sauce_White>(), lobsterP, {"T2_B2"}},
      {58, kind<Table3_Green_Sauce>(), empP, {"T3_A2"}},
      {65, kind<Table3_Red_Sauce>(), empP, {"T3_A3"}},
      {58, kind<Table3_Red_Sauce>(), empP, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level);
    Kitchen k;
    k.table.levelNumber = c.level;
    auto& manager = make<PlateManager>(k.t.world(), "Plates");
    manager.table = engine::Ref<Table>(&k.table);
    auto* plate = k.object("Plate", c.plate).getComponent<Plate>();
    // Set by hand because routing a real main item would send an id of its own: a steak at level
    // 13 already sends T1_A2, which would blur what the add-on sent. Without the flag the add-on
    // would find no plate.
    plate->isMainItemPlaced = true;
    manager.plates.emplace_back(plate);
    engine::GameObject& item = k.object("AddOn", c.addOn);

    manager.adAdOn(&item);

    EXPECT_EQ(k.tutorial.ids, c.expected);
  }
}

// --- Rules C1 and C2: cucumber slices ---------------------------------------------------------

TEST(CucumberRules, ASliceNeedsAFreeTrayPlaceElseItIsDestroyed) {
  struct Case {
    const char* name;
    // The outer list holds the trays, the inner one the places of a tray, with true for a free
    // place. {{false, true}} is one tray with two places, {{false}, {true}} two trays with one
    // place each, and {} no tray at all.
    std::vector<std::vector<bool>> trays;
    bool kept;
  };
  const std::vector<Case> cases = {
      {"second place free", {{false, true}}, true},
      {"second tray has room", {{false}, {true}}, true},
      {"every place taken", {{false, false}}, false},
      {"no tray", {}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Kitchen k;
    auto& manager = make<PlateManager>(k.t.world(), "Plates");
    // An octopus plate is no tray, whatever its state.
    auto& octopus = make<LayingPlate<Table2_OctopusPlate>>(k.t.world(), "Octopus");
    // Stands first in every row, so the manager's list is not empty even in the row without a
    // tray, and the slice must be destroyed there all the same.
    manager.plates.emplace_back(&octopus);
    for (const auto& places : c.trays) {
      auto& tray = make<Table2_Cucumber_Plate>(k.t.world(), "Tray");
      // This field is a list with one entry per place, unlike the single isFree flag of stoves and
      // holders. Assigning the row's list sets the number of places too.
      tray.isfree = places;
      manager.plates.emplace_back(&tray);
    }
    engine::GameObject& slice = k.object("Slice", kind<Table2_Salad_Cucumber>());

    manager.placeCucumberInCucumberPlate(&slice);

    // Checks only whether the slice survives, not which place or tray received it.
    EXPECT_EQ(!slice.destroying(), c.kept);
  }
}

TEST(CucumberRules, ASliceFromTheTrayGoesToSlotOneOfAnOctopusPlateOrStaysOnTheTray) {
  Kitchen k;
  k.table.levelNumber = 33;
  auto& manager = make<PlateManager>(k.t.world(), "Plates");
  manager.table = engine::Ref<Table>(&k.table);
  auto& lobster = make<LayingPlate<Table2_LobsterPlate>>(k.t.world(), "Lobster");
  auto& octopus = make<LayingPlate<Table2_OctopusPlate>>(k.t.world(), "Octopus");
  // The lobster plate comes first and already has its main item, so a search that looked only at
  // plate state would wrongly pick it for the slice.
  lobster.isMainItemPlaced = true;
  manager.plates = {engine::Ref<Plate>(&lobster), engine::Ref<Plate>(&octopus)};
  engine::GameObject& tray = k.t.world().createObject("Tray");
  engine::GameObject& slice = k.object("Slice", kind<Table2_Salad_Cucumber>());
  slice.setParent(&tray);

  manager.placeCucumberInPlate(&slice);  // the octopus plate holds no main item yet
  // A refusal on this route leaves the slice where it was, unlike placeCucumberInCucumberPlate,
  // which destroys a slice it cannot place. No tutorial id may be sent for the failed try either.
  EXPECT_EQ(slice.parent(), &tray);
  EXPECT_FALSE(slice.destroying());
  EXPECT_TRUE(k.tutorial.ids.empty());

  // The octopus plate is now ready, so the onion below can be refused only for its kind. The flag
  // is set directly because placing a real octopus at level 33 would itself send T2_A2.
  octopus.isMainItemPlaced = true;
  engine::GameObject& onion = k.object("Onion", kind<Table2_Salad_Onion>());
  manager.placeCucumberInPlate(&onion);  // only slices go this way
  EXPECT_TRUE(octopus.orderNames.empty());

  // The same slice is tried again and accepted, which shows that the earlier refusal left it
  // usable.
  manager.placeCucumberInPlate(&slice);
  EXPECT_TRUE(octopus.isAdOn1Added);
  EXPECT_FALSE(octopus.isAdOn2Added);
  // One entry in total: it comes from the accepted slice, and neither the refused try nor the
  // onion may have added another.
  EXPECT_EQ(k.tutorial.ids, std::vector<std::string>{"T2_A2"});
}

// --- Rule H: machine dishes to holders --------------------------------------------------------

struct HolderSpec {
  Maker kind;
  bool free = true;
  bool locked = false;
};

// Follows the stove cases: expected is a position in holders, or kDestroyed when no holder accepts
// the dish.
struct HolderCase {
  const char* name;
  Maker dish;
  std::vector<HolderSpec> holders;
  int expected;
};

TEST(HolderRule, FirstFreeUnlockedHolderOfTheDishsKindTakesItElseItIsDestroyed) {
  // The holder classes are used directly here, without the wrappers that the stove and plate tests
  // need.
  const Maker juice1H = kind<Tabl1_JuiceHolder>(), cakeH = kind<Tabl1_CakeHolder>();
  // A free and unlocked holder is not enough in two of the rows. Restaurant-3 juice does not fit a
  // restaurant-1 juice holder, as the two juices are separate types, and the chicken holder
  // refuses because it has no room even though its free flag is set.
  const std::vector<HolderCase> cases = {
      {"two free juice holders: the earlier", kind<Table1_Juice>(), {{juice1H}, {juice1H}}, 0},
      {"cake holder passed over", kind<Table1_Juice>(), {{cakeH}, {juice1H}}, 1},
      {"taken and locked holders passed over",
       kind<Table1_Juice>(),
       {{juice1H, false}, {juice1H, true, true}, {juice1H}},
       2},
      {"every holder taken: destroyed", kind<Table1_Juice>(), {{juice1H, false}}, kDestroyed},
      {"cake", kind<Table1_Cake>(), {{juice1H}, {cakeH}}, 1},
      {"vegetable cup", kind<Table2_VegiCup>(), {{kind<Table2_Vegi_CupHolder>()}}, 0},
      {"ice cream",
       kind<Table3_Ice_Cream>(),
       {{kind<Table3_PieHolder>()}, {kind<Table3_Ice_Cream_CupHolder>()}},
       1},
      {"restaurant-3 juice", kind<Table3_Juice>(), {{juice1H}, {kind<Table3_JuiceHolder>()}}, 1},
      {"pie", kind<Table3_Pie>(), {{kind<Table3_PieHolder>()}}, 0},
      {"restaurant-3 juice is no restaurant-1 juice", kind<Table3_Juice>(), {{juice1H}}, kDestroyed},
      {"a chicken holder without room", kind<Table3_Chicken>(), {{kind<Table3_ChickenHolder>()}}, kDestroyed},
      {"empty list", kind<Table1_Cake>(), {}, kDestroyed},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Kitchen k;
    auto& manager = make<ReadyToServeItemHolderManager>(k.t.world(), "Holders");
    std::vector<engine::GameObject*> holders;
    for (std::size_t i = 0; i < c.holders.size(); ++i) {
      engine::GameObject& o = k.object("Holder" + std::to_string(i), c.holders[i].kind);
      auto* holder = o.getComponent<ReadyToServeItemHolder>();
      // These writes replace whatever state the holder was built with, so each row fully decides
      // both flags. Room inside a chicken holder is a separate matter that they do not grant.
      holder->isFree = c.holders[i].free;
      holder->isLocked = c.holders[i].locked;
      manager.readyToServeHolder.emplace_back(holder);
      holders.push_back(&o);
    }
    engine::GameObject& dish = k.object("Dish", c.dish);

    manager.sendReadyToServeItemOnPosition(&dish);

    const int got = k.outcome(dish, holders, [&](engine::GameObject& h) {
      return h.getComponent<ReadyToServeItemHolder>()->holds(dish);
    });
    EXPECT_EQ(got, c.expected);
  }
}

// --- Rules I and J: toppings of desserts in holders --------------------------------------------

TEST(ToppingRules, AnIceCreamToppingNeedsAnIceCreamWaitingWithoutOneElseItIsDestroyed) {
  struct Case {
    const char* name;
    bool holderFree;
    bool hasIceCream;
    bool toppingAdded;
    bool claimed;
    bool kept;
  };
  // The first row is the one accepted state, and every other row changes exactly one of its four
  // flags. A failing row therefore points at the single condition that was not checked.
  const std::vector<Case> cases = {
      {"waiting ice cream without topping", false, true, false, false, true},
      {"holder free", true, true, false, false, false},
      {"no ice cream in the holder", false, false, false, false, false},
      {"ice cream already topped", false, true, true, false, false},
      {"ice cream on its way to a customer", false, true, false, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Kitchen k;
    auto& manager = make<ReadyToServeItemHolderManager>(k.t.world(), "Holders");
    auto& holder = make<Table3_Ice_Cream_CupHolder>(k.t.world(), "Holder");
    // The flag and the contents are set independently. That allows the second row, where an ice
    // cream is present in a holder marked free and the topping must still be refused.
    holder.isFree = c.holderFree;
    auto& iceCream = make<Table3_Ice_Cream>(k.t.world(), "IceCream");
    iceCream.isAdOnAdded = c.toppingAdded;
    iceCream.isSentToCustomer = c.claimed;
    // The ice cream is created in every row but linked only when the row asks for it, so its mere
    // existence in the world must not be enough for the topping.
    if (c.hasIceCream) holder.itemInHolder = engine::Ref<engine::GameObject>(&iceCream.gameObject());
    manager.readyToServeHolder.emplace_back(&holder);
    engine::GameObject& topping = k.object("Topping", kind<Table3_IceCreamAdon>());

    manager.placeItemInIceCream(&topping);

    EXPECT_EQ(!topping.destroying(), c.kept);
  }
}

TEST(ToppingRules, APieToppingThatNoPieSlotTakesIsDestroyed) {
  Kitchen k;
  auto& manager = make<ReadyToServeItemHolderManager>(k.t.world(), "Holders");
  auto& holder = make<Table3_PieHolder>(k.t.world(), "Holder");
  auto& pie = make<Table3_Pie>(k.t.world(), "Pie");
  holder.itemInHolder = engine::Ref<engine::GameObject>(&pie.gameObject());
  pie.adon1Added = true;  // its cream slot is taken
  manager.readyToServeHolder.emplace_back(&holder);
  engine::GameObject& cream = k.object("Cream", kind<Table3_Cream>());
  // Lettuce is an add-on for plates, not for pies. It covers an object of the wrong kind, while
  // the cream is of the right kind but finds its slot taken; both must be destroyed.
  engine::GameObject& notATopping = k.object("Lettuce", kind<Table1_Salad_Lettuce>());

  manager.placeItemInPie(&cream);
  manager.placeItemInPie(&notATopping);

  EXPECT_TRUE(cream.destroying());
  EXPECT_TRUE(notATopping.destroying());
}

// --- An item taken by one station is never handed to a second --------------------------------

TEST(TakenOnce, AStoveCopyHandedAgainStaysOnItsStove) {
  Kitchen k;
  auto& manager = make<StoveManager>(k.t.world(), "Stoves");
  auto& first = make<TakingStove<Table1_SteakStove>>(k.t.world(), "First");
  auto& second = make<TakingStove<Table1_SteakStove>>(k.t.world(), "Second");
  // The second stove is free and of the right kind, so it would be a valid target for the repeated
  // call. Only the fact that the copy already has a stove can keep it from being moved.
  first.isFree = second.isFree = true;
  manager.stoves = {engine::Ref<Stove>(&first), engine::Ref<Stove>(&second)};
  engine::GameObject& copy = k.object("Copy", kind<Table1_Steak>());

  manager.placeItemOnStove(&copy);
  manager.placeItemOnStove(&copy);

  // The count of one also rules out that the first stove receives the same copy twice. The copy
  // must not be destroyed either, although that is the normal end for one that finds no stove.
  EXPECT_EQ(first.taken.size(), 1u);
  EXPECT_TRUE(second.taken.empty());
  EXPECT_FALSE(copy.destroying());
}

TEST(TakenOnce, AnItemOnAPlateIsNotTakenOffItForAnother) {
  Kitchen k;
  auto& manager = make<PlateManager>(k.t.world(), "Plates");
  auto& first = make<LayingPlate<Table1_SteakPlate>>(k.t.world(), "First");
  auto& second = make<LayingPlate<Table1_SteakPlate>>(k.t.world(), "Second");
  // Gives the plate a container, which the other plate tests do without. The steak is moved under
  // it when placed, and the parent checks at the end rely on that.
  first.parentOfItems = engine::Ref<engine::GameObject>(&first.gameObject().createChild("Items"));
  manager.plates = {engine::Ref<Plate>(&first), engine::Ref<Plate>(&second)};
  engine::GameObject& steak = k.object("Steak", kind<Table1_Steak>());
  manager.placeCookingItemInPlate(&steak);
  first.isAdOn1Added = true;
  // With a main item and slot 1 open, the second plate is exactly what a search for a lettuce
  // plate would choose, as slot 1 of the first is marked taken.
  second.isMainItemPlaced = true;
  engine::GameObject& lettuce = k.object("Lettuce", kind<Table1_Salad_Lettuce>());
  // The lettuce has not been routed before; its parent alone shows that it already lies on the
  // first plate.
  lettuce.setParent(first.parentOfItems.get());

  manager.placeCookingItemInPlate(&steak);
  manager.adAdOn(&lettuce);

  EXPECT_TRUE(second.taken.empty());
  EXPECT_EQ(steak.parent(), first.parentOfItems.get());
  EXPECT_EQ(lettuce.parent(), first.parentOfItems.get());
  // An add-on that finds no slot is normally destroyed, so the repeated call has to stop before
  // that step as well as before the second plate.
  EXPECT_FALSE(lettuce.destroying());
  EXPECT_FALSE(second.isAdOn1Added);
}

TEST(TakenOnce, ADishWithAHolderIsNotPlacedOnASecondOne) {
  Kitchen k;
  auto& manager = make<ReadyToServeItemHolderManager>(k.t.world(), "Holders");
  auto& first = make<Tabl1_JuiceHolder>(k.t.world(), "First");
  auto& second = make<Tabl1_JuiceHolder>(k.t.world(), "Second");
  first.isFree = second.isFree = true;
  manager.readyToServeHolder = {engine::Ref<ReadyToServeItemHolder>(&first),
                                engine::Ref<ReadyToServeItemHolder>(&second)};
  engine::GameObject& juice = k.object("Juice", kind<Table1_Juice>());

  manager.sendReadyToServeItemOnPosition(&juice);
  manager.sendReadyToServeItemOnPosition(&juice);

  // The holders' own free flags show the result: the first was filled once, and the second was
  // never used although it stood free for the repeated call.
  EXPECT_FALSE(first.isFree);
  EXPECT_TRUE(second.isFree);
  EXPECT_FALSE(juice.destroying());
}

// --- Relays up to the level controller ---------------------------------------------------------

TEST(ManagerRelays, EventsAndRoutedObjectsReachTheLevelController) {
  Kitchen k;
  auto& items = make<ItemManager>(k.t.world(), "Items");
  auto& stoves = make<StoveManager>(k.t.world(), "Stoves");
  auto& plates = make<PlateManager>(k.t.world(), "Plates");
  auto& makers = make<MakerManager>(k.t.world(), "Makers");
  // All four managers report to the same controller, so their calls land in one list and their
  // order across managers can be checked.
  items.table = stoves.table = plates.table = makers.table = engine::Ref<Table>(&k.table);
  // Bare objects without components are enough, because these relays pass an object on without
  // looking at its kind. The names given here reappear in the recorded calls.
  engine::GameObject& copy = k.t.world().createObject("Copy");
  engine::GameObject& dish = k.t.world().createObject("Dish");

  items.assignMeatToStove(&copy);
  items.placeMeatInPlate(&copy);
  items.itemIsInBin(3);
  items.trashItem(&copy);
  stoves.itemIsBurnt(2);
  plates.itemIsInBin(3);
  plates.trashItem(&dish);
  makers.sendReadyToServeItemOnPosition(&dish);
  makers.glassFilled();
  items.trashItem(nullptr);  // a null object is a logged no-op

  // Ten calls leave nine entries, since the one with the null object adds none. Some relays change
  // the name on the way: itemIsInBin(3) and itemIsBurnt(2) both arrive as setSideTargetStatus with
  // their number unchanged.
  EXPECT_EQ(k.table.calls, (std::vector<std::string>{
                               "assignMeatToStove Copy", "placeMeatInPLate Copy", "setSideTargetStatus 3",
                               "trashItem Copy", "setSideTargetStatus 2", "setSideTargetStatus 3",
                               "trashItem Dish", "sendReadyToServeItemOnPosition Dish", "glassFilled"}));
}

}  // namespace
}  // namespace kitchen_test
