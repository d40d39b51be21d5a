#include "app/bot/Restaurant1Play.h"

#include <algorithm>

#include "data/ProductsGame.h"
#include "engine/core/GameObject.h"
#include "kitchen/Maker.h"
#include "kitchen/MakerManager.h"
#include "kitchen/Plate.h"
#include "kitchen/ReadyToServeItems.h"
#include "kitchen/StationRoutes.h"
#include "kitchen/Table.h"
#include "kitchen/TappingItems.h"

namespace app::bot {
namespace {

// Seconds left on the clock below which no customer is expected any more.
constexpr int kLastArrivalSeconds = 8;

bool contains(const std::vector<std::string>& list, const std::string& id) {
  return std::find(list.begin(), list.end(), id) != list.end();
}

// The plate's own ingredient id (which main item it takes), set when it was switched on.
const std::string& plateId(const KitchenView::Plate& plate) {
  static const std::string none;
  const ::Plate* p = plate.object ? plate.object->getComponent<::Plate>() : nullptr;
  return p ? p->nameOfItem : none;
}

// How many things lie on the plate besides its main item; 0 through `fits` when one of them is
// not in `toppings` (the plate cannot become that dish).
std::size_t addOnsOn(const KitchenView::Plate& plate, const std::string& main,
                     const std::vector<std::string>& toppings, bool& fits) {
  std::size_t n = 0;
  fits = true;
  for (const auto& id : plate.ingredients) {
    if (id == main) continue;
    ++n;
    if (!contains(toppings, id)) fits = false;
  }
  return n;
}

bool takesAddOn(const KitchenView::Plate& plate, const KitchenView::ShelfItem& addOn) {
  ::Plate* onScreen = plate.object ? plate.object->getComponent<::Plate>() : nullptr;
  return onScreen && addOn.object && StationRoutes::adOnTakenBy(*onScreen, *addOn.object) != nullptr;
}

bool moreToCome(const KitchenView& view) {
  return view.customersWalkingIn > 0 ||
         (view.clockCountsCustomers ? view.clockLeft > 0 : view.clockLeft > kLastArrivalSeconds);
}

}  // namespace

const Restaurant1Play::Recipe* Restaurant1Play::recipe(const std::string& dish, int restaurant) {
  if (auto it = recipes_.find(dish); it != recipes_.end()) return &it->second;
  const ProductsGame* catalogue = ProductsGame::instance.get();
  const std::vector<std::string>* ingredients =
      catalogue ? catalogue->getIngridientsList(dish, restaurant) : nullptr;
  if (!ingredients) return nullptr;
  Recipe r;
  // A plate dish lists its plate, its main item and its add-ons; the plate ids end in "_PLATE".
  for (const auto& id : *ingredients) {
    if (id.ends_with("_PLATE")) r.plate = id;
  }
  if (!r.plate.empty()) {
    const std::string stem = r.plate.substr(0, r.plate.size() - std::string("_PLATE").size());
    for (const auto& id : *ingredients) {
      if (id == r.plate) continue;
      if (id == stem) {
        r.main = id;
      } else {
        r.toppings.push_back(id);
      }
    }
    if (!r.main.empty()) plateOfMain_[r.main] = r.plate;
  }
  return &recipes_.emplace(dish, std::move(r)).first->second;
}

std::optional<Tap> Restaurant1Play::next(const KitchenView& view, engine::World& world, double now) {
  // Where a burnt item breaks the side target, a cooked item leaves its stove before anything
  // else: a slow player serving first would see it burn.
  if (view.sideTarget == burnSideTarget()) {
    if (auto tap = plateCooked(view, world, now)) return tap;
  }
  if (auto tap = serve(view, world, now, /*plates=*/false)) return tap;

  // The open orders of plate dishes, most urgent first.
  std::vector<const KitchenView::Order*>& plateOrders = plateOrders_;
  plateOrders.clear();
  for (const auto& o : view.orders) {
    const Recipe* r = recipe(o.dish, view.restaurant);
    if (r && !r->plate.empty()) plateOrders.push_back(&o);
  }
  sortByUrgency(plateOrders);
  match(view, plateOrders);
  const std::vector<Build>& builds = builds_;

  if (auto tap = servePlates(view, world, now, builds)) return tap;
  if (auto tap = plateCooked(view, world, now)) return tap;
  if (auto tap = dress(view, world, now, builds)) return tap;
  if (auto tap = cutCake(view, world, now)) return tap;

  // A burnt item holds its stove: into the bin, unless the bin is the side target.
  if (view.sideTarget != binSideTarget()) {
    for (const auto& s : view.stoves) {
      if (!s.burnt) continue;
      if (auto tap = aim(world, s.item, {"burnt item to the bin"}, now)) return tap;
    }
  }
  if (auto tap = throwAway(view, world, now, builds, plateOrders)) return tap;
  return cook(view, world, now, plateOrders);
}

std::optional<Tap> Restaurant1Play::plateCooked(const KitchenView& view, engine::World& world, double now) {
  for (const auto& s : view.stoves) {
    if (!s.cooked || !s.item) continue;
    const auto* item = s.item->getComponent<TappingItems>();
    const auto plate = item ? plateOfMain_.find(item->nameOfItem) : plateOfMain_.end();
    // A main item whose plate is not known yet: any order of its dish teaches it, so wait.
    if (plate == plateOfMain_.end()) {
      for (const auto& o : view.orders) recipe(o.dish, view.restaurant);
      if (!item || !plateOfMain_.contains(item->nameOfItem)) continue;
    }
    const std::string& wanted = plateOfMain_.at(item->nameOfItem);
    const bool free = std::any_of(view.plates.begin(), view.plates.end(), [&](const auto& p) {
      return !p.hasMain && p.atRest && plateId(p) == wanted;
    });
    if (!free) continue;
    if (auto tap = aim(world, s.item, {"cooked ", item->nameOfItem, " to a plate"}, now)) return tap;
  }
  return std::nullopt;
}

std::optional<Tap> Restaurant1Play::servePlates(const KitchenView& view, engine::World& world, double now,
                                                const std::vector<Build>& builds) {
  // A plate goes to the order it is being dressed for once it is that dish: a plate dressed for a
  // more urgent order is not handed to a lesser one it happens to match on the way.
  for (const Build& b : builds) {
    if (b.plate->dish != b.order->dish) continue;
    if (auto tap = aim(world, b.plate->object, {"serve ", b.plate->dish}, now)) return tap;
  }
  // A plate no order is built on goes to any order it matches that no plate is built for.
  for (const auto& p : view.plates) {
    if (!p.hasMain || !p.atRest) continue;
    if (std::any_of(builds.begin(), builds.end(), [&](const Build& b) { return b.plate == &p; })) continue;
    for (const auto& o : view.orders) {
      if (o.dish != p.dish) continue;
      if (std::any_of(builds.begin(), builds.end(), [&](const Build& b) { return b.order == &o; })) continue;
      if (auto tap = aim(world, p.object, {"serve ", p.dish}, now)) return tap;
    }
  }
  return std::nullopt;
}

void Restaurant1Play::match(const KitchenView& view,
                            const std::vector<const KitchenView::Order*>& plateOrders) {
  std::vector<Build>& builds = builds_;
  builds.clear();
  std::vector<bool>& taken = taken_;
  taken.assign(view.plates.size(), false);
  for (const auto* order : plateOrders) {
    const Recipe* r = recipe(order->dish, view.restaurant);
    if (!r) continue;
    // The plate of the order's kind that is furthest along and still fits the order.
    int best = -1;
    std::size_t bestLaid = 0;
    for (std::size_t i = 0; i < view.plates.size(); ++i) {
      const auto& p = view.plates[i];
      if (taken[i] || !p.hasMain || !p.atRest || plateId(p) != r->plate) continue;
      bool fits = true;
      const std::size_t laid = addOnsOn(p, r->main, r->toppings, fits);
      if (!fits) continue;
      if (best < 0 || laid > bestLaid) {
        best = static_cast<int>(i);
        bestLaid = laid;
      }
    }
    if (best < 0) continue;
    taken[static_cast<std::size_t>(best)] = true;
    builds.push_back({&view.plates[static_cast<std::size_t>(best)], order, r});
  }
}

std::optional<Tap> Restaurant1Play::dress(const KitchenView& view, engine::World& world, double now,
                                          const std::vector<Build>& builds) {
  for (const Build& b : builds) {
    // The add-ons in the order the dish lists them (none of them is the main item).
    for (const auto& id : b.recipe->toppings) {
      if (id != b.recipe->main && contains(b.plate->ingredients, id)) continue;
      for (const auto& item : view.shelf) {
        if (item.ingredient != id) continue;
        // The plate this add-on would go to, as the plates hand add-ons out.
        const KitchenView::Plate* dest = nullptr;
        for (const auto& p : view.plates) {
          if (p.hasMain && p.atRest && takesAddOn(p, item)) {
            dest = &p;
            break;
          }
        }
        if (dest != b.plate) continue;
        if (auto tap = aim(world, item.object, {id, " for ", b.order->dish}, now)) return tap;
      }
    }
  }
  return std::nullopt;
}

std::optional<Tap> Restaurant1Play::cutCake(const KitchenView& view, engine::World& world, double now) {
  const Table* table = view.table;
  const MakerManager* makers = table ? table->makerManager.get() : nullptr;
  if (!makers) return std::nullopt;
  for (const auto& ref : makers->makers) {
    Maker* machine = ref.get();
    // Only the machines a tap starts: the others start by themselves.
    if (!machine || !machine->isClickable || machine->isWorking) continue;
    if (!machine->gameObject().activeInHierarchy()) continue;
    const ReadyToServeItems* model = machine->readyToServeItem.get();
    if (!model || model->idOfProduct.empty()) continue;
    const std::string& dish = model->idOfProduct;
    const auto wanted =
        std::count_if(view.orders.begin(), view.orders.end(), [&](const auto& o) { return o.dish == dish; });
    const auto ready = std::count_if(view.readyDishes.begin(), view.readyDishes.end(),
                                     [&](const auto& d) { return d.dish == dish; });
    if (wanted <= ready) continue;
    if (auto tap = aim(world, &machine->gameObject(), {"start the ", dish, " machine"}, now)) return tap;
  }
  return std::nullopt;
}

std::optional<Tap> Restaurant1Play::throwAway(const KitchenView& view, engine::World& world, double now,
                                              const std::vector<Build>& builds,
                                              const std::vector<const KitchenView::Order*>& plateOrders) {
  if (view.sideTarget == binSideTarget()) return std::nullopt;
  for (const auto* order : plateOrders) {
    const bool built =
        std::any_of(builds.begin(), builds.end(), [&](const Build& b) { return b.order == order; });
    if (built) continue;
    const Recipe* r = recipe(order->dish, view.restaurant);
    if (!r) continue;
    // Only when no plate of the order's kind is free and one holds a dish no order can use.
    const bool plateFree = std::any_of(view.plates.begin(), view.plates.end(), [&](const auto& p) {
      return !p.hasMain && p.atRest && plateId(p) == r->plate;
    });
    if (plateFree) continue;
    for (const auto& p : view.plates) {
      if (!p.hasMain || !p.atRest || plateId(p) != r->plate) continue;
      const bool used =
          std::any_of(builds.begin(), builds.end(), [&](const Build& b) { return b.plate == &p; });
      if (used) continue;
      if (auto tap = aim(world, p.object, {"throw away ", p.dish}, now, /*doubleTap=*/true)) return tap;
    }
  }
  return std::nullopt;
}

std::optional<Tap> Restaurant1Play::cook(const KitchenView& view, engine::World& world, double now,
                                         const std::vector<const KitchenView::Order*>& plateOrders) {
  const bool careful = view.sideTarget == burnSideTarget() || view.sideTarget == binSideTarget();
  const bool coming = moreToCome(view);
  // The main item whose dishes are most urgent first (the names live in the recipes and the
  // plate table, whose entries stay put).
  std::vector<const std::string*>& mains = mains_;
  mains.clear();
  auto add = [&](const std::string& main) {
    if (std::none_of(mains.begin(), mains.end(), [&](const std::string* m) { return *m == main; }))
      mains.push_back(&main);
  };
  for (const auto* o : plateOrders) {
    if (const Recipe* r = recipe(o->dish, view.restaurant)) add(r->main);
  }
  for (const auto& [main, plate] : plateOfMain_) add(main);
  for (const std::string* name : mains) {
    const std::string& main = *name;
    const KitchenView::ShelfItem* shelf = nullptr;
    for (const auto& item : view.shelf) {
      if (item.ingredient == main) shelf = &item;
    }
    if (!shelf || !shelf->object) continue;
    const std::string& plate = plateOfMain_[main];
    int freeStoves = 0;
    int cooking = 0;
    for (const auto& s : view.stoves) {
      if (!s.object || !StationRoutes::cooks(*s.object, *shelf->object)) continue;
      if (!s.busy) ++freeStoves;
      if (s.busy && !s.burnt) ++cooking;
    }
    if (freeStoves == 0) continue;
    int freePlates = 0;
    int onPlates = 0;
    for (const auto& p : view.plates) {
      if (plateId(p) != plate) continue;
      if (!p.hasMain && p.atRest) ++freePlates;
      if (p.hasMain && p.atRest) ++onPlates;
    }
    // Every cooking item should find a plate before it burns; where burning or the bin breaks the
    // side target, a free plate must wait for it, else one item may wait for a plate to come back.
    if (cooking >= freePlates + (careful ? 0 : 1)) continue;
    const auto orders = std::count_if(plateOrders.begin(), plateOrders.end(), [&](const auto* o) {
      const Recipe* r = recipe(o->dish, view.restaurant);
      return r && r->main == main;
    });
    const int wanted = static_cast<int>(orders) + (coming ? 1 : 0);
    if (cooking + onPlates >= wanted) continue;
    if (auto tap = aim(world, shelf->object, {main, " to a stove"}, now)) return tap;
  }
  return std::nullopt;
}

PANQUETTE_DECLARE_PLAY(0, Restaurant1Play);

}  // namespace app::bot
