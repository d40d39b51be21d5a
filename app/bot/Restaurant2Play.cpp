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

const std::string& plateOf(const std::string& main) {
  return main == C::table2Octopus ? C::table2OcopusPlate : C::table2LobsterPlate;
}

::Plate* plateComponent(const KitchenView::Plate& p) {
  return p.object ? p.object->getComponent<::Plate>() : nullptr;
}

// The plate's own id: which main item it takes ("" for a tray).
std::string kindOf(const KitchenView::Plate& p) {
  const ::Plate* plate = plateComponent(p);
  return plate ? plate->nameOfItem : std::string();
}

bool freePlate(const KitchenView::Plate& p, const std::string& plateId) {
  return !p.hasMain && p.atRest && kindOf(p) == plateId;
}

std::vector<std::string> addOnsOn(const KitchenView::Plate& p) {
  std::vector<std::string> out;
  for (const auto& id : p.ingredients) {
    if (id != C::table2Octopus && id != C::table2Lobster) out.push_back(id);
  }
  return out;
}

std::string mainOf(const KitchenView::Stove& s) {
  const auto* cooking = s.item ? s.item->getComponent<CookingItem>() : nullptr;
  return cooking ? cooking->nameOfItem : std::string();
}

// The plate an add-on from `source` would go to now, as the plate manager hands add-ons out.
int destination(const KitchenView& view, engine::GameObject& addOn, StationRoutes::AdOnSource source) {
  for (std::size_t i = 0; i < view.plates.size(); ++i) {
    const auto& p = view.plates[i];
    ::Plate* plate = plateComponent(p);
    if (!plate || !p.hasMain || !p.atRest) continue;
    if (StationRoutes::adOnTakenBy(*plate, addOn, source)) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace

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
  r.onPlate = !r.main.empty();
  for (const auto& id : *ingredients) {
    if (r.onPlate && id != r.main && id != plateOf(r.main)) r.addOns.push_back(id);
  }
  recipes_.emplace_back(dish, std::move(r));
  return &recipes_.back().second;
}

std::vector<KitchenView::ReadyDish> Restaurant2Play::readyOnHolders(const KitchenView& view) const {
  std::vector<KitchenView::ReadyDish> out;
  const auto* holders = view.table ? view.table->readyToServeItemHolderManager.get() : nullptr;
  const ProductsGame* catalogue = ProductsGame::instance.get();
  if (!holders) return view.readyDishes;
  for (const auto& ref : holders->readyToServeHolder) {
    const ReadyToServeItemHolder* holder = ref.get();
    if (!holder || holder->isLocked || !holder->gameObject().activeInHierarchy()) continue;
    for (const auto& child : holder->gameObject().children()) {
      const auto* dish = child->getComponent<ReadyToServeItems>();
      if (!dish || !child->activeInHierarchy() || dish->isInFlight() || !dish->isClickable) continue;
      // A glass shows its juice in its first child: it is ready once full.
      if (const engine::GameObject* juice = child->child(0)) {
        const auto* fill = juice->getComponent<engine::Image>();
        if (!fill || fill->fillAmount() < 0.999f) continue;
      }
      std::string id = dish->idOfProduct;
      if (id.empty() && catalogue) id = catalogue->findIdsOfTable2(dish->orderNames);
      if (!id.empty()) out.push_back({child.get(), id});
    }
  }
  return out;
}

std::vector<engine::GameObject*> Restaurant2Play::slices(const KitchenView& view) {
  std::vector<engine::GameObject*> out;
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

void Restaurant2Play::tapped(const Tap& tap, const KitchenView& before, double now) {
  RestaurantPlay::tapped(tap, before, now);
  if (const auto* cucumber = shelfItem(before, C::table2Cucumber);
      cucumber && cucumber->object == tap.target) {
    cuttingUntil_ = now + kCuttingSeconds;
  }
}

std::vector<Restaurant2Play::Building> Restaurant2Play::assign(
    const KitchenView& view, const std::vector<const KitchenView::Order*>& orders) {
  std::vector<Building> out;
  std::vector<bool> used(orders.size(), false);
  for (const auto& p : view.plates) {
    if (!p.hasMain || !p.atRest || kindOf(p).empty()) continue;
    Building b{&p, -1};
    const std::vector<std::string> on = addOnsOn(p);
    for (std::size_t k = 0; k < orders.size(); ++k) {
      if (used[k]) continue;
      const Recipe* r = recipe(orders[k]->dish, view.restaurant);
      if (!r || plateOf(r->main) != kindOf(p)) continue;
      if (!std::all_of(on.begin(), on.end(), [&](const std::string& id) { return contains(r->addOns, id); }))
        continue;
      used[k] = true;
      b.order = static_cast<int>(k);
      break;
    }
    out.push_back(b);
  }
  return out;
}

std::optional<Tap> Restaurant2Play::next(const KitchenView& view, engine::World& world, double now) {
  KitchenView shown = view;
  shown.readyDishes = readyOnHolders(view);
  if (auto tap = serve(shown, world, now)) return tap;
  if (auto tap = plateCooked(view, world, now)) return tap;

  std::vector<const KitchenView::Order*> orders;
  for (const auto& o : view.orders) {
    const Recipe* r = recipe(o.dish, view.restaurant);
    if (r && r->onPlate) orders.push_back(&o);
  }
  std::stable_sort(orders.begin(), orders.end(),
                   [](const auto* a, const auto* b) { return a->patience < b->patience; });
  const std::vector<Building> building = assign(view, orders);

  if (auto tap = layAddOns(view, world, now, building, orders)) return tap;
  if (view.sideTarget != binSideTarget()) {
    for (const auto& s : view.stoves) {
      if (!s.burnt) continue;
      if (auto tap = aim(world, s.item, "burnt " + mainOf(s) + " to the bin", now)) return tap;
    }
  }
  if (auto tap = throwAway(view, world, now, building, orders)) return tap;
  if (auto tap = makeCups(view, world, now, shown.readyDishes)) return tap;
  if (auto tap = cook(view, world, now, orders)) return tap;
  return cutAhead(view, world, now, orders);
}

std::optional<Tap> Restaurant2Play::plateCooked(const KitchenView& view, engine::World& world, double now) {
  for (const auto& s : view.stoves) {
    if (!s.cooked) continue;
    const std::string main = mainOf(s);
    const bool plateFree = std::any_of(view.plates.begin(), view.plates.end(),
                                       [&](const auto& p) { return freePlate(p, plateOf(main)); });
    if (!plateFree) continue;
    if (auto tap = aim(world, s.item, "cooked " + main + " to a plate", now)) return tap;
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
      if (b.plate == &view.plates[static_cast<std::size_t>(plateIndex)]) return b.order;
    }
    return -1;
  };
  auto wants = [&](int plateIndex, const std::string& addOn) {
    const int order = orderAt(plateIndex);
    if (order < 0) return false;
    const Recipe* r = recipe(orders[static_cast<std::size_t>(order)]->dish, view.restaurant);
    const auto on = addOnsOn(view.plates[static_cast<std::size_t>(plateIndex)]);
    return r && contains(r->addOns, addOn) && !contains(on, addOn);
  };

  std::vector<const Building*> byUrgency;
  for (const auto& b : building) {
    if (b.order >= 0) byUrgency.push_back(&b);
  }
  std::stable_sort(byUrgency.begin(), byUrgency.end(),
                   [](const auto* a, const auto* b) { return a->order < b->order; });
  const std::vector<engine::GameObject*> onTray = slices(view);
  for (const Building* b : byUrgency) {
    const Recipe* r = recipe(orders[static_cast<std::size_t>(b->order)]->dish, view.restaurant);
    if (!r) continue;
    const auto on = addOnsOn(*b->plate);
    for (const std::string& addOn : r->addOns) {
      if (contains(on, addOn)) continue;
      if (addOn == C::table2Cucumber) {
        if (!onTray.empty()) {
          engine::GameObject* slice = onTray.front();
          if (wants(destination(view, *slice, StationRoutes::AdOnSource::Tray), addOn)) {
            if (auto tap = aim(world, slice, "cucumber slice for " + orders[b->order]->dish, now)) return tap;
          }
        } else if (!cutting(now)) {
          if (const auto* cucumber = shelfItem(view, addOn)) {
            if (auto tap = aim(world, cucumber->object, "cut a cucumber", now)) return tap;
          }
        }
        continue;
      }
      const auto* item = shelfItem(view, addOn);
      if (!item || !item->object) continue;
      if (!wants(destination(view, *item->object, StationRoutes::AdOnSource::Shelf), addOn)) continue;
      if (auto tap = aim(world, item->object, addOn + " for " + orders[b->order]->dish, now)) return tap;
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
    const std::string kind = kindOf(*b.plate);
    // Only when an order of this plate's kind waits with no plate of its kind to build it on.
    const bool plateFree = std::any_of(view.plates.begin(), view.plates.end(),
                                       [&](const auto& p) { return freePlate(p, kind); });
    bool waiting = false;
    for (std::size_t k = 0; k < orders.size() && !waiting; ++k) {
      const Recipe* r = recipe(orders[k]->dish, view.restaurant);
      const bool built = std::any_of(building.begin(), building.end(),
                                     [&](const auto& other) { return other.order == static_cast<int>(k); });
      waiting = r && plateOf(r->main) == kind && !built;
    }
    if (plateFree || !waiting) continue;
    if (auto tap = aim(world, b.plate->object, "throw away " + b.plate->dish, now, /*doubleTap=*/true))
      return tap;
  }
  return std::nullopt;
}

std::optional<Tap> Restaurant2Play::makeCups(const KitchenView& view, engine::World& world, double now,
                                             const std::vector<KitchenView::ReadyDish>& ready) {
  const MakerManager* makers = view.table ? view.table->makerManager.get() : nullptr;
  if (!makers) return std::nullopt;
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
    if (!press || !press->readyToServeItem || !press->isClickable || press->isWorking) continue;
    if (!press->gameObject().activeInHierarchy()) continue;
    if (auto tap = aim(world, &press->gameObject(), "press vegetable cups", now)) return tap;
  }
  return std::nullopt;
}

std::optional<Tap> Restaurant2Play::cook(const KitchenView& view, engine::World& world, double now,
                                         const std::vector<const KitchenView::Order*>& orders) {
  const bool careful = view.sideTarget == burnSideTarget() || view.sideTarget == binSideTarget();
  const bool moreToCome =
      view.customersWalkingIn > 0 ||
      (view.clockCountsCustomers ? view.clockLeft > 0 : view.clockLeft > kLastArrivalSeconds);
  // The kind whose order is most urgent goes first.
  std::vector<std::string> kinds;
  for (const auto* o : orders) {
    const Recipe* r = recipe(o->dish, view.restaurant);
    if (r && !contains(kinds, r->main)) kinds.push_back(r->main);
  }
  for (const std::string& main : {C::table2Octopus, C::table2Lobster}) {
    if (!contains(kinds, main)) kinds.push_back(main);
  }
  for (const std::string& main : kinds) {
    const auto* item = shelfItem(view, main);
    if (!item || !item->object) continue;
    int freeStoves = 0;
    int onStoves = 0;
    for (const auto& s : view.stoves) {
      if (!StationRoutes::cooks(*s.object, *item->object)) continue;
      if (!s.busy) ++freeStoves;
      if (s.busy && !s.burnt) ++onStoves;
    }
    if (freeStoves == 0) continue;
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
    const int wanted = static_cast<int>(std::count_if(orders.begin(), orders.end(),
                                                      [&](const auto* o) {
                                                        const Recipe* r = recipe(o->dish, view.restaurant);
                                                        return r && r->main == main;
                                                      })) +
                       (moreToCome ? 1 : 0);
    if (onStoves + onPlates >= wanted) continue;
    if (auto tap = aim(world, item->object, main + " to a stove", now)) return tap;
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
  if (wanted == 0 || static_cast<std::size_t>(wanted) <= slices(view).size()) return std::nullopt;
  // A cut lays three slices; one that finds the tray full is lost.
  std::size_t places = 0;
  for (const auto& p : view.plates) {
    if (kindOf(p).empty()) places = 3;
  }
  if (slices(view).size() + 3 > places) return std::nullopt;
  return aim(world, cucumber->object, "cut a cucumber ahead", now);
}

PANQUETTE_DECLARE_PLAY(1, Restaurant2Play);

}  // namespace app::bot
