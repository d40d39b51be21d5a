/*
 * Merges the routing rows that restaurants declare into one table and answers placement questions
 * from it. Declaring only stores a function; the first query that reaches all() calls the stored
 * functions, and a later change to the set of declarations makes the next query rebuild the table.
 * An add-on goes through two steps: adOnTakenBy picks a row by testing the plate's present state,
 * and layAdOn then acts on that row without testing again. Rows handed out live inside the shared
 * table, so a pointer to one must not be kept across a rebuild.
 */
#include "kitchen/StationRoutes.h"

#include <algorithm>
#include <map>

#include "engine/base/Log.h"
#include "kitchen/Plate.h"
#include "kitchen/StationSupport.h"

namespace {

constexpr int kFirstSlot = 1;
constexpr int kLastSlot = 5;

struct Registry {
  std::map<int, StationRoutes::Declaration> declared;  // by restaurant number: a fixed read order
  StationRoutes::Rows rows;
  // False whenever `declared` has changed since `rows` was last merged.
  bool built = false;
};

// Built on first use, so declarations from any static initialiser find it ready.
Registry& registry() {
  static Registry r;
  return r;
}

bool validSlot(int slot) { return slot >= kFirstSlot && slot <= kLastSlot; }

// Empty `needs` and `excludes` lists pass. The numbers in them are checked too, because slotTaken
// answers false for an unknown slot: a need of 6 could never be met, and an exclude of 6 would
// never block.
bool validAdOn(const StationRoutes::AdOnRow& row) {
  if (!row.plate || !row.addOn || !validSlot(row.slot)) return false;
  return std::all_of(row.needs.begin(), row.needs.end(), validSlot) &&
         std::all_of(row.excludes.begin(), row.excludes.end(), validSlot);
}

// Appends the rows that `keep` accepts; the others are logged with the restaurant's number.
template <class Row, class Keep>
void take(std::vector<Row>& into, std::vector<Row>& from, int restaurant, const char* what, Keep keep) {
  for (Row& row : from) {
    if (keep(row)) {
      into.push_back(std::move(row));
    } else {
      engine::logError("Restaurant ", restaurant, ": a ", what,
                       " row without its kind tests or steps, or with a slot outside 1..5; left out");
    }
  }
}

void build(Registry& r) {
  // Starting from empty keeps a rebuild from adding the same rows twice.
  r.rows = {};
  for (const auto& [restaurant, declaration] : r.declared) {
    // A declaration must not query the routes itself: `built` is still false here, so all() would
    // enter build again without end.
    StationRoutes::Rows rows = declaration();
    take(r.rows.stoves, rows.stoves, restaurant, "stove",
         [](const auto& row) { return row.stove && row.item; });
    take(r.rows.mainItems, rows.mainItems, restaurant, "main item",
         [](const auto& row) { return row.plate && row.item; });
    take(r.rows.adOns, rows.adOns, restaurant, "add-on", validAdOn);
    take(r.rows.trays, rows.trays, restaurant, "tray", [](const auto& row) { return row.tray && row.take; });
    take(r.rows.holders, rows.holders, restaurant, "holder",
         [](const auto& row) { return row.holder && row.dish; });
    take(r.rows.toppings, rows.toppings, restaurant, "topping",
         [](const auto& row) { return row.holder && row.topping && row.waiting && row.hasRoom && row.add; });
  }
  // Set last, so a declaration that throws leaves the table marked unbuilt and the next query
  // starts over.
  r.built = true;
}

}  // namespace

bool StationRoutes::declare(int restaurant, Declaration rows) {
  Registry& r = registry();
  if (!rows) {
    engine::logError("Restaurant ", restaurant, " declares no rows; ignored");
    return true;
  }
  // emplace leaves an existing entry untouched, so the first declaration stays and the merged
  // table remains valid.
  if (!r.declared.emplace(restaurant, rows).second) {
    engine::logError("Restaurant ", restaurant, " declares its rows twice; the second is ignored");
    return true;
  }
  // Only marks the table stale; calling `rows` here would run it during static initialisation.
  r.built = false;
  return true;
}

void StationRoutes::withdraw(int restaurant) {
  Registry& r = registry();
  if (r.declared.erase(restaurant) > 0) r.built = false;
}

const StationRoutes::Rows& StationRoutes::all() {
  Registry& r = registry();
  if (!r.built) build(r);
  return r.rows;
}

bool StationRoutes::cooks(const engine::GameObject& stove, const engine::GameObject& item) {
  const auto& rows = all().stoves;
  return std::any_of(rows.begin(), rows.end(),
                     [&](const StoveRow& row) { return row.stove(stove) && row.item(item); });
}

// Not the plain opposite of slotTaken: this asks the plate's own canAdOn check, while slotTaken
// reads a flag. An unknown slot is neither free nor taken.
bool StationRoutes::slotFree(Plate& plate, int slot) {
  switch (slot) {
    case 1:
      return plate.canAdOn1Added();
    case 2:
      return plate.canAdOn2Added();
    case 3:
      return plate.canAdOn3Added();
    case 4:
      return plate.canAdOn4Added();
    case 5:
      return plate.canAdOn5Added();
    default:
      return false;
  }
}

bool StationRoutes::slotTaken(const Plate& plate, int slot) {
  switch (slot) {
    case 1:
      return plate.isAdOn1Added;
    case 2:
      return plate.isAdOn2Added;
    case 3:
      return plate.isAdOn3Added;
    case 4:
      return plate.isAdOn4Added;
    case 5:
      return plate.isAdOn5Added;
    default:
      return false;
  }
}

const StationRoutes::AdOnRow* StationRoutes::adOnTakenBy(Plate& plate, const engine::GameObject& addOn,
                                                         AdOnSource from) {
  const engine::GameObject& object = plate.gameObject();
  // The first row that passes wins, so declaration order decides between overlapping rows. For
  // example, a row with slot 2, needs {1} and excludes {3} is returned only if the plate accepts
  // slot 2, isAdOn1Added is true and isAdOn3Added is false.
  for (const AdOnRow& row : all().adOns) {
    if (row.from != from || !row.plate(object) || !row.addOn(addOn)) continue;
    if (!slotFree(plate, row.slot)) continue;
    const auto taken = [&](int slot) { return slotTaken(plate, slot); };
    if (!std::all_of(row.needs.begin(), row.needs.end(), taken)) continue;
    if (std::any_of(row.excludes.begin(), row.excludes.end(), taken)) continue;
    return &row;
  }
  return nullptr;
}

void StationRoutes::layAdOn(Plate& plate, const AdOnRow& row, engine::GameObject& addOn) {
  switch (row.slot) {
    case 1:
      plate.adAdOn1(&addOn);
      break;
    case 2:
      plate.adAdOn2(&addOn);
      break;
    case 3:
      plate.adAdOn3(&addOn);
      break;
    case 4:
      plate.adAdOn4(&addOn);
      break;
    case 5:
      plate.adAdOn5(&addOn);
      break;
    default:
      return;  // never declared: the registry leaves such rows out
  }
  // Runs after the plate has been given the add-on, so the callback may rely on that having
  // happened.
  if (row.laid) row.laid(addOn);
}

void StationRoutes::sendStep(const Steps& steps, const engine::Component& reader, const Table* table) {
  const int level = station_support::levelBeingPlayed(table);
  for (const TutorialStep& step : steps) {
    if (step.level != level) continue;
    // Moves on instead of giving up, so a later step for the same level can serve as the fallback.
    // With two steps for level 3, the first tied to a preference that reads 0 and the second
    // without one, the second id is sent.
    if (!step.preference.empty() && station_support::preference(reader, step.preference) != 1) continue;
    engine::logDebug("id Sent from plate manager::", step.id);
    station_support::sendTutorialId(step.id);
    return;
  }
}
