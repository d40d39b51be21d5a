#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Component;
class GameObject;
}  // namespace engine
class OrderServingScript;
class Plate;
class ReadyToServeItemHolder;
class Table;

// The routing rows of every restaurant: which stove cooks what, which plate takes which cooked
// item and which add-on in which slot, which holder keeps which dish, which dessert takes which
// topping, and the tutorial id a placement sends on a level. A restaurant declares its rows once,
// beside its own classes (stations/tableN/), with PANQUETTE_DECLARE_ROUTES; the managers and the
// bot read them here, so the kitchen names no restaurant class.
//
// Rows are read in restaurant number order, then in the order a restaurant declares them, whatever
// order the static initialisers ran in: routing is the same in every executable and test.
class StationRoutes {
 public:
  // "Is it a steak?": station_support::isKind<Table1_Steak>.
  using KindTest = bool (*)(const engine::GameObject&);

  // A tutorial id sent when the level being played is `level`; with a preference key, only while
  // that preference holds 1.
  struct TutorialStep {
    int level = 0;
    std::string id{};
    std::string preference{};
  };
  using Steps = std::vector<TutorialStep>;

  struct StoveRow {
    KindTest stove = nullptr;
    KindTest item = nullptr;
  };

  // A cooked item on an empty plate.
  struct MainItemRow {
    KindTest plate = nullptr;
    KindTest item = nullptr;
    Steps steps{};
  };

  // Where an add-on comes from: tapped on the shelf (PlateManager::adAdOn), or moved from a tray
  // where it was prepared (PlateManager::placeCucumberInPlate).
  enum class AdOnSource { Shelf, Tray };

  // An add-on in slot 1..5 of a plate holding its main item. `needs` are slots that must hold
  // their add-on already, `excludes` slots that must still be empty.
  struct AdOnRow {
    KindTest plate = nullptr;
    KindTest addOn = nullptr;
    int slot = 1;
    std::vector<int> needs{};
    std::vector<int> excludes{};
    Steps steps{};
    AdOnSource from = AdOnSource::Shelf;
    // Runs once the add-on lies on the plate (a tray frees the place it came from).
    std::function<void(engine::GameObject& addOn)> laid{};
  };

  // A plate of the plate list that keeps prepared add-ons (a tray of slices): `take` lays the item
  // in a free place and answers true, or answers false when the tray is full.
  struct TrayRow {
    KindTest tray = nullptr;
    std::function<bool(Plate& tray, engine::GameObject& item)> take{};
  };

  // A finished dish on a holder. Without `place` the holder takes it when free and unlocked; with
  // it, `place` decides, lays the dish and answers whether it did (a holder with several places).
  struct HolderRow {
    KindTest holder = nullptr;
    KindTest dish = nullptr;
    std::function<bool(ReadyToServeItemHolder& holder, engine::GameObject& dish)> place{};
  };

  // The desserts whose toppings are routed to the holders they wait on.
  enum class Dessert { IceCream, Pie };

  // A topping for a dessert waiting on a holder. `waiting` gives the dessert resting on the holder
  // (null when the holder is free or empty); `hasRoom` tells whether the topping's place on it is
  // free; `add` lays it there. A dessert on its way to a customer or the bin takes none.
  struct ToppingRow {
    Dessert dessert = Dessert::IceCream;
    KindTest holder = nullptr;
    KindTest topping = nullptr;
    std::function<OrderServingScript*(ReadyToServeItemHolder& holder)> waiting{};
    std::function<bool(OrderServingScript& dessert)> hasRoom{};
    std::function<void(OrderServingScript& dessert, engine::GameObject& topping)> add{};
  };

  struct Rows {
    std::vector<StoveRow> stoves;
    std::vector<MainItemRow> mainItems;
    std::vector<AdOnRow> adOns;
    std::vector<TrayRow> trays;
    std::vector<HolderRow> holders;
    std::vector<ToppingRow> toppings;
  };

  // Builds one restaurant's rows. Called on first use, not while static objects are being made,
  // so rows may copy the game's constants.
  using Declaration = Rows (*)();

  // Declares restaurant `restaurant`'s rows (the job's "GP_NO", 0 to 3 for tables 1 to 4). A
  // second declaration under one number is a mistake: it is logged and ignored. Always true, so
  // it can initialise a static.
  static bool declare(int restaurant, Declaration rows);
  // Takes a restaurant's rows out again (tests that declare a restaurant of their own).
  static void withdraw(int restaurant);
  // Every declared row. Rows with a missing kind test or a slot outside 1..5 are logged and left
  // out.
  static const Rows& all();

  // The stove cooks the item.
  static bool cooks(const engine::GameObject& stove, const engine::GameObject& item);
  // The row under which `plate` would take `addOn` now, or null: the row's kinds match, its slot
  // is free, the slots it needs hold their add-ons and the slots it excludes are empty.
  static const AdOnRow* adOnTakenBy(Plate& plate, const engine::GameObject& addOn,
                                    AdOnSource from = AdOnSource::Shelf);
  // Lays the add-on in the row's slot and runs the row's `laid` step.
  static void layAdOn(Plate& plate, const AdOnRow& row, engine::GameObject& addOn);
  // Sends the id of the step for the level being played, if any.
  static void sendStep(const Steps& steps, const engine::Component& reader, const Table* table);

  // Add-on slot `slot` (1..5) of a plate: free for an add-on now, or already holding one.
  static bool slotFree(Plate& plate, int slot);
  static bool slotTaken(const Plate& plate, int slot);
};

// Declares a restaurant's rows from a static initialiser of its own stations/tableN/ file.
#define PANQUETTE_DECLARE_ROUTES(restaurant, declaration) \
  static const bool panquetteRoutesDeclared_##restaurant = ::StationRoutes::declare(restaurant, declaration)
