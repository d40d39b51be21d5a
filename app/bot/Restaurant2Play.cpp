/*
 * Picks the next tap for the lobster and octopus kitchen, one tap per call. next tries its steps
 * in a fixed order and returns the first tap that comes out: serve, clear cooked mains onto
 * plates, lay add-ons, bin burnt or useless food, then start new cups, mains and cucumber cuts.
 * Plate orders are sorted by urgency and assign ties the filled plates to them, so the later steps
 * agree on what is still missing. The working lists are refilled during a decision, while recipes_
 * and cuttingUntil_ carry knowledge from one call to the next.
 */
#include "app/bot/Restaurant2Play.h"

#include <algorithm>

#include "data/GameConstants.h"
#include "data/ProductsGame.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "kitchen/CookingItem.h"
#include "kitchen/Maker.h"
#include "kitchen/MakerManager.h"
#include "kitchen/Plate.h"
#include "kitchen/ReadyToServeItemHolder.h"
#include "kitchen/ReadyToServeItemHolderManager.h"
#include "kitchen/ReadyToServeItems.h"
#include "kitchen/StationRoutes.h"
#include "kitchen/Table.h"

namespace app::bot {
namespace {

using C = GameConstants;

// A whole cucumber's cutting frames (three of half a second) and a little more.
constexpr double kCuttingSeconds = 1.7;
// Seconds left on the clock below which no customer is expected any more.
constexpr int kLastArrivalSeconds = 8;

bool contains(const std::vector<std::string>& list, const std::string& id) {
  return std::find(list.begin(), list.end(), id) != list.end();
}

// Whatever is not the octopus, an empty name included, gets the lobster plate, so the answer means
// something only when a main item is passed in.
const std::string& plateOf(const std::string& main) {
  return main == C::table2Octopus ? C::table2OcopusPlate : C::table2LobsterPlate;
}

::Plate* plateComponent(const KitchenView::Plate& p) {
  return p.object ? p.object->getComponent<::Plate>() : nullptr;
}

// Gives kindOf and mainOf a string that outlives the call; they return references, and a temporary
// empty string would dangle.
const std::string& noName() {
  static const std::string none;
  return none;
}

// The plate's own id: which main item it takes ("" for a tray).
const std::string& kindOf(const KitchenView::Plate& p) {
  const ::Plate* plate = plateComponent(p);
  return plate ? plate->nameOfItem : noName();
}

// Passing an empty plateId would match trays, since their kind is empty too.
bool freePlate(const KitchenView::Plate& p, const std::string& plateId) {
  return !p.hasMain && p.atRest && kindOf(p) == plateId;
}

// A plate's ingredient list may name the main item next to the add-ons, so the add-on checks below
// filter it out with this.
bool isMain(const std::string& id) { return id == C::table2Octopus || id == C::table2Lobster; }

// An add-on (not the main item) lies on the plate.
bool hasAddOn(const KitchenView::Plate& p, const std::string& addOn) {
  return !isMain(addOn) && contains(p.ingredients, addOn);
}

// Every add-on on the plate is one of `addOns`.
bool addOnsWithin(const KitchenView::Plate& p, const std::vector<std::string>& addOns) {
  // A plate with nothing but its main item passes for whatever list is given, which lets a bare
  // plate serve the most urgent order of its kind.
  return std::all_of(p.ingredients.begin(), p.ingredients.end(),
                     [&](const std::string& id) { return isMain(id) || contains(addOns, id); });
}

const std::string& mainOf(const KitchenView::Stove& s) {
  const auto* cooking = s.item ? s.item->getComponent<CookingItem>() : nullptr;
  return cooking ? cooking->nameOfItem : noName();
}

// The plate an add-on from `source` would go to now, as the plate manager hands add-ons out.
int destination(const KitchenView& view, engine::GameObject& addOn, StationRoutes::AdOnSource source) {
  // The tap chooses the add-on, not the plate: the first plate in the view's order that the
  // routing accepts gets it. Callers must therefore check that this plate wants the add-on. The
  // result is an index into view.plates, or -1 when no plate at rest with a main item takes it.
  for (std::size_t i = 0; i < view.plates.size(); ++i) {
    const auto& p = view.plates[i];
    ::Plate* plate = plateComponent(p);
    if (!plate || !p.hasMain || !p.atRest) continue;
    if (StationRoutes::adOnTakenBy(*plate, addOn, source)) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace

// Looks the dish up in recipes_ first and asks the catalogue only on a miss. The returned pointer
// leads into a vector, so it holds only until a dish not seen before is added. A dish the
// catalogue doesn't know yields null and isn't stored, so the next call asks again.
const Restaurant2Play::Recipe* Restaurant2Play::recipe(const std::string& dish, int restaurant) {
  for (const auto& [id, r] : recipes_) {
    if (id == dish) return &r;
  }
  const ProductsGame* catalogue = ProductsGame::instance.get();
  const std::vector<std::string>* ingredients =
      catalogue ? catalogue->getIngridientsList(dish, restaurant) : nullptr;
  if (!ingredients) return nullptr;
  Recipe r;
  for (const auto& id : *ingredients) {
    if (id == C::table2Octopus || id == C::table2Lobster) r.main = id;
  }
  // A dish without octopus or lobster is not built on a plate. Its add-on list stays empty, and
  // next leaves it out of the plate orders.
  r.onPlate = !r.main.empty();
  // This needs a second pass because the main item may come anywhere in the list, and both it and
  // its plate must be known before the rest can count as add-ons.
  for (const auto& id : *ingredients) {
    if (r.onPlate && id != r.main && id != plateOf(r.main)) r.addOns.push_back(id);
  }
  recipes_.emplace_back(dish, std::move(r));
  return &recipes_.back().second;
}

// Builds the list from the holders' children instead of taking the view's own list, which is the
// fallback when the table has no holder manager. The span points into ready_, so it lasts until
// the next call of this method.
std::span<const KitchenView::ReadyDish> Restaurant2Play::readyOnHolders(const KitchenView& view) {
  std::size_t n = 0;
  const auto* holders = view.table ? view.table->readyToServeItemHolderManager.get() : nullptr;
  const ProductsGame* catalogue = ProductsGame::instance.get();
  if (!holders) return view.readyDishes;
  for (const auto& ref : holders->readyToServeHolder) {
    const ReadyToServeItemHolder* holder = ref.get();
    if (!holder || holder->isLocked || !holder->gameObject().activeInHierarchy()) continue;
    for (const auto& child : holder->gameObject().children()) {
      const auto* dish = child->getComponent<ReadyToServeItems>();
      // A dish in flight or not clickable is left out, so serve isn't offered it and makeCups
      // doesn't count it as stock.
      if (!dish || !child->activeInHierarchy() || dish->isInFlight() || !dish->isClickable) continue;
      // A glass shows its juice in its first child: it is ready once full.
      if (const engine::GameObject* juice = child->child(0)) {
        const auto* fill = juice->getComponent<engine::Image>();
        // The limit sits just under 1 to allow for rounding in the fill amount. A first child
        // without an Image counts as not ready, while a dish without children skips this test.
        if (!fill || fill->fillAmount() < 0.999f) continue;
      }
      // Written into the entries kept from the last frames, so their names keep their room.
      if (n == ready_.size()) ready_.emplace_back();
      KitchenView::ReadyDish& out = ready_[n];
      out.object = child.get();
      // The dish's own product id comes first; only when it is empty does the catalogue derive one
      // from the order names.
      out.dish = dish->idOfProduct;
      if (out.dish.empty() && catalogue) out.dish = catalogue->findIdsOfTable2(dish->orderNames);
      // An entry that still has no name isn't counted, so the next dish found overwrites the same
      // slot.
      if (!out.dish.empty()) ++n;
    }
  }
  return {ready_.data(), n};
}

// Trays are the plates with an empty kind. Each call rebuilds slices_ and returns a reference to
// it, so an earlier result changes along with it. Objects being destroyed are skipped, as a slice
// on its way out can't be handed out again.
const std::vector<engine::GameObject*>& Restaurant2Play::slices(const KitchenView& view) {
  std::vector<engine::GameObject*>& out = slices_;
  out.clear();
  for (const auto& p : view.plates) {
    const ::Plate* plate = plateComponent(p);
    if (!plate || !kindOf(p).empty() || !plate->parentOfItems) continue;
    for (const auto& child : plate->parentOfItems->children()) {
      if (!child->destroying() && child->activeInHierarchy()) out.push_back(child.get());
    }
  }
  return out;
}

const KitchenView::ShelfItem* Restaurant2Play::shelfItem(const KitchenView& view,
                                                         const std::string& ingredient) const {
  for (const auto& item : view.shelf) {
    if (item.ingredient == ingredient) return &item;
  }
  return nullptr;
}

// Must be told of each tap made, with the view the tap was chosen from: the cucumber is recognised
// by comparing the target with the shelf object in that view. Without this call cutting would stay
// false, and the next decision could cut a second cucumber.
void Restaurant2Play::tapped(const Tap& tap, const KitchenView& before, double now) {
  RestaurantPlay::tapped(tap, before, now);
  if (const auto* cucumber = shelfItem(before, C::table2Cucumber);
      cucumber && cucumber->object == tap.target) {
    // A tap at 10.0 keeps cutting true until 11.7, by which time the slices should show on the
    // tray.
    cuttingUntil_ = now + kCuttingSeconds;
  }
}

// Goes through the plates in view order and gives each the first unclaimed order that fits it.
// Expects the orders sorted by urgency, because b.order is an index into that list and later steps
// read a lower index as more urgent.
void Restaurant2Play::assign(const KitchenView& view, const std::vector<const KitchenView::Order*>& orders) {
  std::vector<Building>& out = building_;
  out.clear();
  std::vector<bool>& used = used_;
  used.assign(orders.size(), false);
  for (const auto& p : view.plates) {
    if (!p.hasMain || !p.atRest || kindOf(p).empty()) continue;
    Building b{&p, -1};
    for (std::size_t k = 0; k < orders.size(); ++k) {
      if (used[k]) continue;
      const Recipe* r = recipe(orders[k]->dish, view.restaurant);
      if (!r || plateOf(r->main) != kindOf(p)) continue;
      // What lies on a plate can't be taken back, so an extra add-on rules the order out. If order
      // 0 is plain octopus and order 1 octopus with cucumber, a plate that already has cucumber
      // passes over 0 and takes 1.
      if (!addOnsWithin(p, r->addOns)) continue;
      used[k] = true;
      b.order = static_cast<int>(k);
      break;
    }
    // Plates without a fitting order are listed as well, with -1, because throwAway looks for
    // exactly those.
    out.push_back(b);
  }
}

std::optional<Tap> Restaurant2Play::next(const KitchenView& view, engine::World& world, double now) {
  // Read once before serving, because makeCups further down needs the same list to know how many
  // cups are already there.
  const std::span<const KitchenView::ReadyDish> ready = readyOnHolders(view);
  if (auto tap = serve(view, ready, world, now)) return tap;
  if (auto tap = plateCooked(view, world, now)) return tap;

  std::vector<const KitchenView::Order*>& orders = orders_;
  // Asking for the recipe of every order here also fills recipes_, so the lookups in the later
  // steps find their dishes and don't move the vector's entries.
  orders.clear();
  for (const auto& o : view.orders) {
    const Recipe* r = recipe(o.dish, view.restaurant);
    if (r && r->onPlate) orders.push_back(&o);
  }
  // Sorting has to come before assign, which turns positions in this list into order numbers.
  sortByUrgency(orders);
  assign(view, orders);
  const std::vector<Building>& building = building_;

  if (auto tap = layAddOns(view, world, now, building, orders)) return tap;
  // When the bin is the side target, burnt food stays on its stove; cook then has to do without
  // that stove.
  if (view.sideTarget != binSideTarget()) {
    for (const auto& s : view.stoves) {
      if (!s.burnt) continue;
      if (auto tap = aim(world, s.item, {"burnt ", mainOf(s), " to the bin"}, now)) return tap;
    }
  }
  if (auto tap = throwAway(view, world, now, building, orders)) return tap;
  if (auto tap = makeCups(view, world, now, ready)) return tap;
  if (auto tap = cook(view, world, now, orders)) return tap;
  return cutAhead(view, world, now, orders);
}

// Comes before new cooking so that stoves are freed early. A main whose plates are all taken stays
// where it is, and the loop goes on to the next stove, which may hold the other kind.
std::optional<Tap> Restaurant2Play::plateCooked(const KitchenView& view, engine::World& world, double now) {
  for (const auto& s : view.stoves) {
    if (!s.cooked) continue;
    const std::string& main = mainOf(s);
    const bool plateFree = std::any_of(view.plates.begin(), view.plates.end(),
                                       [&](const auto& p) { return freePlate(p, plateOf(main)); });
    if (!plateFree) continue;
    if (auto tap = aim(world, s.item, {"cooked ", main, " to a plate"}, now)) return tap;
  }
  return std::nullopt;
}

std::optional<Tap> Restaurant2Play::layAddOns(const KitchenView& view, engine::World& world, double now,
                                              const std::vector<Building>& building,
                                              const std::vector<const KitchenView::Order*>& orders) {
  // The order a plate of the list is built for, or -1.
  auto orderAt = [&](int plateIndex) {
    if (plateIndex < 0) return -1;
    for (const auto& b : building) {
      // Plates are compared by address, so the building list must come from this same view.
      if (b.plate == &view.plates[static_cast<std::size_t>(plateIndex)]) return b.order;
    }
    return -1;
  };
  // True when the plate the add-on would land on is being built for an order that includes it and
  // doesn't have it yet. An unmatched plate or an index of -1 gives false.
  auto wants = [&](int plateIndex, const std::string& addOn) {
    const int order = orderAt(plateIndex);
    if (order < 0) return false;
    const Recipe* r = recipe(orders[static_cast<std::size_t>(order)]->dish, view.restaurant);
    return r && contains(r->addOns, addOn) &&
           !hasAddOn(view.plates[static_cast<std::size_t>(plateIndex)], addOn);
  };

  std::vector<const Building*>& byUrgency = byUrgency_;
  byUrgency.clear();
  for (const auto& b : building) {
    if (b.order >= 0) byUrgency.push_back(&b);
  }
  // A lower order index is more urgent, so the plate of the most pressing customer is completed
  // first.
  sortKeepingTies(byUrgency, [](const Building& a, const Building& b) { return a.order < b.order; });
  const std::vector<engine::GameObject*>& onTray = slices(view);
  for (const Building* b : byUrgency) {
    const Recipe* r = recipe(orders[static_cast<std::size_t>(b->order)]->dish, view.restaurant);
    if (!r) continue;
    for (const std::string& addOn : r->addOns) {
      if (hasAddOn(*b->plate, addOn)) continue;
      if (addOn == C::table2Cucumber) {
        // Cucumber reaches a plate as a slice from the tray, not straight from the shelf. With
        // slices there, only the first is tried, as that is the one handed out next. With none,
        // the shelf cucumber is tapped to cut it, unless a cut is still running.
        if (!onTray.empty()) {
          engine::GameObject* slice = onTray.front();
          // The slice may land on another plate than b's. If b is view.plates[2] but the slice
          // would go to view.plates[0], the tap is still made when plate 0 also lacks cucumber for
          // its own order; otherwise it is held back, since it would spoil plate 0.
          if (wants(destination(view, *slice, StationRoutes::AdOnSource::Tray), addOn)) {
            if (auto tap = aim(world, slice, {"cucumber slice for ", orders[b->order]->dish}, now))
              return tap;
          }
        } else if (!cutting(now)) {
          if (const auto* cucumber = shelfItem(view, addOn)) {
            if (auto tap = aim(world, cucumber->object, {"cut a cucumber"}, now)) return tap;
          }
        }
        continue;
      }
      const auto* item = shelfItem(view, addOn);
      if (!item || !item->object) continue;
      if (!wants(destination(view, *item->object, StationRoutes::AdOnSource::Shelf), addOn)) continue;
      if (auto tap = aim(world, item->object, {addOn, " for ", orders[b->order]->dish}, now)) return tap;
    }
  }
  return std::nullopt;
}

std::optional<Tap> Restaurant2Play::throwAway(const KitchenView& view, engine::World& world, double now,
                                              const std::vector<Building>& building,
                                              const std::vector<const KitchenView::Order*>& orders) {
  if (view.sideTarget == binSideTarget()) return std::nullopt;
  for (const auto& b : building) {
    if (b.order >= 0) continue;
    const std::string& kind = kindOf(*b.plate);
    // Only when an order of this plate's kind waits with no plate of its kind to build it on.
    const bool plateFree = std::any_of(view.plates.begin(), view.plates.end(),
                                       [&](const auto& p) { return freePlate(p, kind); });
    bool waiting = false;
    // With two lobster plates, both filled, one may be matched to order 0 and the other carry an
    // add-on that order 1 doesn't want. Order 1 then has no plate and none is free, so the second
    // plate is emptied.
    for (std::size_t k = 0; k < orders.size() && !waiting; ++k) {
      const Recipe* r = recipe(orders[k]->dish, view.restaurant);
      const bool built = std::any_of(building.begin(), building.end(),
                                     [&](const auto& other) { return other.order == static_cast<int>(k); });
      waiting = r && plateOf(r->main) == kind && !built;
    }
    if (plateFree || !waiting) continue;
    if (auto tap = aim(world, b.plate->object, {"throw away ", b.plate->dish}, now, /*doubleTap=*/true))
      return tap;
  }
  return std::nullopt;
}

std::optional<Tap> Restaurant2Play::makeCups(const KitchenView& view, engine::World& world, double now,
                                             std::span<const KitchenView::ReadyDish> ready) {
  const MakerManager* makers = view.table ? view.table->makerManager.get() : nullptr;
  if (!makers) return std::nullopt;
  // Orders for cups less the cups standing ready: three orders and one ready cup leave 2, so a
  // press is tapped; one order and one ready cup leave 0. T2_D1 is left out on both sides, so it
  // neither asks for a press nor hides a missing cup.
  int wanted = 0;
  for (const auto& o : view.orders) {
    const Recipe* r = recipe(o.dish, view.restaurant);
    if (r && !r->onPlate && o.dish != "T2_D1") ++wanted;
  }
  for (const auto& d : ready) {
    if (d.dish != "T2_D1") --wanted;
  }
  if (wanted <= 0) return std::nullopt;
  for (const auto& ref : makers->makers) {
    Maker* press = ref.get();
    // A maker without a product of its own, or one that is busy or not clickable, is passed over
    // for the next.
    if (!press || !press->readyToServeItem || !press->isClickable || press->isWorking) continue;
    if (!press->gameObject().activeInHierarchy()) continue;
    if (auto tap = aim(world, &press->gameObject(), {"press vegetable cups"}, now)) return tap;
  }
  return std::nullopt;
}

std::optional<Tap> Restaurant2Play::cook(const KitchenView& view, engine::World& world, double now,
                                         const std::vector<const KitchenView::Order*>& orders) {
  const bool careful = view.sideTarget == burnSideTarget() || view.sideTarget == binSideTarget();
  // Allows one main per kind to be cooked ahead of its order. On a clock in seconds, 9 left still
  // counts and 8 doesn't; where the clock counts customers, one left is enough.
  const bool moreToCome =
      view.customersWalkingIn > 0 ||
      (view.clockCountsCustomers ? view.clockLeft > 0 : view.clockLeft > kLastArrivalSeconds);
  // The kind whose order is most urgent goes first (the names live in the recipes and the
  // game's constants).
  std::vector<const std::string*>& kinds = kinds_;
  // Holds pointers to names inside recipes_, which is sound because next has already looked up
  // these dishes, so the recipe calls below don't grow the vector.
  kinds.clear();
  auto add = [&](const std::string& main) {
    if (std::none_of(kinds.begin(), kinds.end(), [&](const std::string* k) { return *k == main; }))
      kinds.push_back(&main);
  };
  for (const auto* o : orders) {
    if (const Recipe* r = recipe(o->dish, view.restaurant)) add(r->main);
  }
  // Both kinds are added even without an order, so that one can be started ahead; add drops the
  // ones already listed.
  add(C::table2Octopus);
  add(C::table2Lobster);
  for (const std::string* kind : kinds) {
    const std::string& main = *kind;
    const auto* item = shelfItem(view, main);
    if (!item || !item->object) continue;
    int freeStoves = 0;
    int onStoves = 0;
    for (const auto& s : view.stoves) {
      if (!StationRoutes::cooks(*s.object, *item->object)) continue;
      if (!s.busy) ++freeStoves;
      // A burnt item blocks its stove but will not become a dish, so it counts neither as free nor
      // as cooking.
      if (s.busy && !s.burnt) ++onStoves;
    }
    if (freeStoves == 0) continue;
    // With one free plate, a careful round stops at one item on the stoves, as 1 >= 1. Otherwise
    // the limit is 1 + 1, so a second may start and a third may not. Plates still moving count on
    // neither side.
    int freePlates = 0;
    int onPlates = 0;
    for (const auto& p : view.plates) {
      if (kindOf(p) != plateOf(main)) continue;
      if (!p.hasMain && p.atRest) ++freePlates;
      if (p.hasMain && p.atRest) ++onPlates;
    }
    // Every cooking item should find a plate before it burns; where burning or the bin breaks the
    // side target, a free plate must wait for it, else one item may wait for a plate to come back.
    if (onStoves >= freePlates + (careful ? 0 : 1)) continue;
    // Two lobster orders with more customers to come make 3 wanted. One lobster on a stove and one
    // on a plate make 2, so another is started. Filled plates count here whether or not assign
    // found an order for them.
    const int wanted = static_cast<int>(std::count_if(orders.begin(), orders.end(),
                                                      [&](const auto* o) {
                                                        const Recipe* r = recipe(o->dish, view.restaurant);
                                                        return r && r->main == main;
                                                      })) +
                       (moreToCome ? 1 : 0);
    if (onStoves + onPlates >= wanted) continue;
    if (auto tap = aim(world, item->object, {main, " to a stove"}, now)) return tap;
  }
  return std::nullopt;
}

std::optional<Tap> Restaurant2Play::cutAhead(const KitchenView& view, engine::World& world, double now,
                                             const std::vector<const KitchenView::Order*>& orders) {
  if (cutting(now)) return std::nullopt;
  const auto* cucumber = shelfItem(view, C::table2Cucumber);
  if (!cucumber) return std::nullopt;
  const auto wanted = std::count_if(orders.begin(), orders.end(), [&](const auto* o) {
    const Recipe* r = recipe(o->dish, view.restaurant);
    return r && contains(r->addOns, C::table2Cucumber);
  });
  // Compares the number of open orders with cucumber to the slices on the tray, and cuts only when
  // the slices fall short.
  if (wanted == 0 || static_cast<std::size_t>(wanted) <= slices(view).size()) return std::nullopt;
  // A cut lays three slices; one that finds the tray full is lost.
  std::size_t places = 0;
  for (const auto& p : view.plates) {
    // One tray or several, the room is taken as three. With 0 slices, 0 + 3 fits and the cut goes
    // ahead; with 1 slice, 1 + 3 = 4 doesn't, so it waits until the tray is empty. Without a tray
    // the room is 0 and nothing is cut ahead.
    if (kindOf(p).empty()) places = 3;
  }
  if (slices(view).size() + 3 > places) return std::nullopt;
  return aim(world, cucumber->object, {"cut a cucumber ahead"}, now);
}

PANQUETTE_DECLARE_PLAY(1, Restaurant2Play);

}  // namespace app::bot
