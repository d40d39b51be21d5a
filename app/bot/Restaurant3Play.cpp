/*
 * Picks the next tap for a kitchen of empanadas, soups, pies, ice cream and juice. After serving
 * and clearing cooked items onto plates, next gathers what is finished or under way into units and
 * matches each open order, most urgent first, to the unit closest to being that dish. Matched
 * units get their missing extras through complete, and families left without a unit are begun
 * through start. Burnt food and blocking dishes are binned last. Units, orders and matches are
 * rebuilt for each decision and point into the view and the scene, so they must not be used after
 * it.
 */
#include "app/bot/Restaurant3Play.h"

#include <algorithm>

#include "data/GameConstants.h"
#include "data/ProductsGame.h"
#include "engine/core/GameObject.h"
#include "kitchen/CookingItem.h"
#include "kitchen/Maker.h"
#include "kitchen/MakerManager.h"
#include "kitchen/Plate.h"
#include "kitchen/ReadyToServeItemHolder.h"
#include "kitchen/ReadyToServeItemHolderManager.h"
#include "kitchen/ReadyToServeItems.h"
#include "kitchen/StationRoutes.h"
#include "kitchen/Stove.h"
#include "kitchen/Table.h"

namespace app::bot {
namespace {

using C = GameConstants;
using Family = Restaurant3Play::Family;

// Lists of ids: the recipes' own strings, or views of the scene's names for this decision.
template <class Name>
bool contains(const std::vector<Name>& list, std::string_view id) {
  return std::find(list.begin(), list.end(), id) != list.end();
}

bool shown(const engine::GameObject* object) {
  return object && !object->destroying() && object->activeInHierarchy();
}

// Gives a reference to a lasting empty string for a null object or one without a TappingItems
// component, so callers can test for empty instead of null.
const std::string& ingredientOf(const engine::GameObject* object) {
  static const std::string none;
  const auto* item = object ? object->getComponent<TappingItems>() : nullptr;
  return item ? item->nameOfItem : none;
}

// A dish's family by the base it is built on, and the ingredients that go on or into that base.
template <class Name>
Family familyOf(const std::vector<std::string>& ingredients, std::vector<Name>* extras) {
  struct Base {
    const std::string& id;
    Family family;
  };
  const Base bases[] = {{C::table3EmpanadaPlate, Family::Empanada},
                        {C::table3SoupPlate, Family::Soup},
                        {C::table3Pie, Family::Pie},
                        {C::table3IceCream, Family::IceCream},
                        {C::table3Juice, Family::Juice}};
  // The loop doesn't stop at a match, so the later row wins: a list with both table3Pie and
  // table3IceCream comes out as IceCream. Empanada and soup are recognised by their plate, so an
  // item still on the stove can't get its family from here and units sets it by hand.
  Family family = Family::None;
  for (const Base& b : bases) {
    if (contains(ingredients, b.id)) family = b.family;
  }
  // Extras keep the order of the ingredient list, which sameList relies on. Base ids are dropped
  // whatever the family, and a null list skips this for callers that need just the family.
  if (extras) {
    extras->clear();
    for (const auto& id : ingredients) {
      if (id != C::table3EmpanadaPlate && id != C::table3Empanada && id != C::table3SoupPlate &&
          id != C::table3Soup && id != C::table3Pie && id != C::table3IceCream && id != C::table3Juice) {
        extras->push_back(id);
      }
    }
  }
  return family;
}

// An empty part is within every list, so a unit without extras can still become any dish of its
// family.
template <class Name>
bool subsetOf(const std::vector<Name>& part, const std::vector<std::string>& whole) {
  return std::all_of(part.begin(), part.end(), [&](std::string_view id) { return contains(whole, id); });
}

// Length and order both count, unlike in subsetOf.
template <class Name>
bool sameList(const std::vector<Name>& a, const std::vector<std::string>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](std::string_view x, std::string_view y) { return x == y; });
}

const KitchenView::ShelfItem* onShelf(const KitchenView& view, const std::string& ingredient) {
  for (const auto& item : view.shelf) {
    if (item.ingredient == ingredient) return &item;
  }
  return nullptr;
}

Stove* stoveOf(const KitchenView::Stove& s) { return s.object ? s.object->getComponent<Stove>() : nullptr; }

// Calls `visit` with each shown, unlocked holder, in the order the holder manager hands dishes
// and toppings out, until it returns true; true when it did.
template <class Visit>
bool anyHolder(const KitchenView& view, Visit visit) {
  const auto* manager = view.table ? view.table->readyToServeItemHolderManager.get() : nullptr;
  if (!manager) return false;
  for (const auto& ref : manager->readyToServeHolder) {
    ReadyToServeItemHolder* h = ref.get();
    if (h && shown(&h->gameObject()) && !h->isLocked && visit(*h)) return true;
  }
  return false;
}

// The dessert a topping would land on, as the holder manager hands toppings out.
const OrderServingScript* dessertTaking(const KitchenView& view, const engine::GameObject& topping) {
  const OrderServingScript* found = nullptr;
  anyHolder(view, [&](ReadyToServeItemHolder& holder) {
    // Follows the game's choice holder by holder. On a matching row, a missing or flying dessert
    // ends the search of this holder, while a dessert without room lets a later row try. The first
    // dessert with room wins, and null means the topping has nowhere to go.
    for (const StationRoutes::ToppingRow& row : StationRoutes::all().toppings) {
      if (!row.holder(holder.gameObject()) || !row.topping(topping)) continue;
      OrderServingScript* waiting = row.waiting(holder);
      if (!waiting || waiting->isInFlight()) break;
      if (!row.hasRoom(*waiting)) continue;
      found = waiting;
      return true;
    }
    return false;
  });
  return found;
}

// The plate an add-on would land on, as the plate manager hands add-ons out.
const engine::GameObject* plateTaking(const KitchenView& view, const engine::GameObject& addOn) {
  // The first plate the routing accepts is the answer, since the tap itself can't name a plate.
  // complete compares the result with the plate it means to fill.
  for (const auto& p : view.plates) {
    ::Plate* plate = p.object ? p.object->getComponent<::Plate>() : nullptr;
    if (plate && StationRoutes::adOnTakenBy(*plate, addOn)) return p.object;
  }
  return nullptr;
}

// A free holder that would take the dish the machine makes.
bool holderFreeFor(const KitchenView& view, const engine::GameObject& dish) {
  return anyHolder(view, [&](ReadyToServeItemHolder& holder) {
    for (const StationRoutes::HolderRow& row : StationRoutes::all().holders) {
      if (row.holder(holder.gameObject()) && row.dish(dish) && holder.isFree) return true;
    }
    return false;
  });
}

// A free plate, at rest, that takes the cooked item.
bool plateFreeFor(const KitchenView& view, const engine::GameObject& item) {
  // Moving plates don't count as free, so a cooked item waits on its stove until a plate has come
  // to rest.
  for (const auto& p : view.plates) {
    if (p.hasMain || !p.atRest) continue;
    for (const StationRoutes::MainItemRow& row : StationRoutes::all().mainItems) {
      if (row.plate(*p.object) && row.item(item)) return true;
    }
  }
  return false;
}

// Counts where plateFreeFor stops at the first, for the limits that keep cooking in step with the
// free plates.
int freePlatesFor(const KitchenView& view, const engine::GameObject& item) {
  int n = 0;
  for (const auto& p : view.plates) {
    if (p.hasMain || !p.atRest) continue;
    for (const StationRoutes::MainItemRow& row : StationRoutes::all().mainItems) {
      if (row.plate(*p.object) && row.item(item)) {
        ++n;
        // A plate that several rows accept must count once, or the limits built on this number
        // would be too high.
        break;
      }
    }
  }
  return n;
}

// Calls `visit` with each steamed chicken waiting on the holders until it returns true; true
// when it did.
template <class Visit>
bool anyChicken(const KitchenView& view, Visit visit) {
  // Chickens are recognised by their ingredient id among the holders' shown children. The return
  // value of visit ends the search, so a visitor can pass over a chicken that gives no tap.
  return anyHolder(view, [&](ReadyToServeItemHolder& holder) {
    for (const auto& child : holder.gameObject().children()) {
      if (shown(child.get()) && ingredientOf(child.get()) == C::table3Chicken && visit(*child)) return true;
    }
    return false;
  });
}

// None for a machine without a ready dish, such as the steamer; this keeps it out of the units and
// of start.
Family productOf(const Maker& machine) {
  const ReadyToServeItems* product = machine.readyToServeItem.get();
  return product ? familyOf<std::string_view>(product->orderNames, nullptr) : Family::None;
}

}  // namespace

// next keeps these pointers in matched_ while it looks up further dishes, so recipes_ must be a
// container whose entries stay in place as it grows. Unknown dishes return null and aren't stored,
// so they are asked for again next time.
const Restaurant3Play::Recipe* Restaurant3Play::recipe(const std::string& dish, int restaurant) {
  if (auto it = recipes_.find(dish); it != recipes_.end()) return &it->second;
  const ProductsGame* catalogue = ProductsGame::instance.get();
  const std::vector<std::string>* ingredients =
      catalogue ? catalogue->getIngridientsList(dish, restaurant) : nullptr;
  if (!ingredients) return nullptr;
  Recipe r;
  r.family = familyOf(*ingredients, &r.extras);
  return &recipes_.emplace(dish, std::move(r)).first->second;
}

// Locked and working machines are visited too; visitors that mean to tap one have to check for
// that themselves.
template <class Visit>
bool Restaurant3Play::anyMaker(const KitchenView& view, Visit visit) {
  const MakerManager* manager = view.table ? view.table->makerManager.get() : nullptr;
  if (!manager) return false;
  for (const auto& ref : manager->makers) {
    if (Maker* m = ref.get(); m && shown(&m->gameObject()) && visit(*m)) return true;
  }
  return false;
}

// Hands out the slot just past the count without counting it. The caller raises unitCount_ to keep
// the unit; otherwise the next call resets and reuses the same slot. Adding an entry can move the
// vector, so finish with one unit before asking for the next.
Restaurant3Play::Unit& Restaurant3Play::nextUnit() {
  // The entries past the count are kept from earlier frames with their lists' room.
  if (unitCount_ == units_.size()) units_.emplace_back();
  Unit& u = units_[unitCount_];
  u.family = Family::None;
  u.object = nullptr;
  u.extras.clear();
  u.open = false;
  u.order = -1;
  return u;
}

// Collects units in the order plates, stoves, ready dishes, running machines. The order matters
// because next keeps the earlier unit when two score the same. The span is good until the next
// call.
std::span<Restaurant3Play::Unit> Restaurant3Play::units(const KitchenView& view) {
  unitCount_ = 0;
  for (const auto& p : view.plates) {
    if (!p.hasMain || !p.atRest) continue;
    const ::Plate* plate = p.object->getComponent<::Plate>();
    Unit& u = nextUnit();
    u.object = p.object;
    u.family = familyOf(plate ? plate->orderNames : p.ingredients, &u.extras);
    if (u.family != Family::None) ++unitCount_;
  }
  for (const auto& s : view.stoves) {
    // Burnt items can't become a dish, so they are left to the bin step at the end of next.
    if (!s.item || s.burnt) continue;
    const std::string& id = ingredientOf(s.item);
    if (id != C::table3Empanada && id != C::table3Soup) continue;
    Unit& u = nextUnit();
    u.object = s.item;
    if (id == C::table3Empanada) {
      u.family = Family::Empanada;
    } else {
      u.family = Family::Soup;
      // The add-on hangs below the soup as a child object with an ingredient name. A soup without
      // one is open and can still become whichever soup is ordered; once it has one, its kind is
      // settled.
      for (const auto& child : s.item->children()) {
        const std::string& addOn = ingredientOf(child.get());
        if (!addOn.empty()) u.extras.push_back(addOn);
      }
      u.open = u.extras.empty();
    }
    ++unitCount_;
  }
  // Lasts beyond the loop so that the choice below stays a reference. With a temporary list, the
  // order names would be copied, and ids kept as views would point into a copy that is gone.
  static const std::vector<std::string> nothing;
  for (const auto& d : view.readyDishes) {
    const auto* dish = d.object->getComponent<ReadyToServeItems>();
    Unit& u = nextUnit();
    u.object = d.object;
    u.family = familyOf(dish ? dish->orderNames : nothing, &u.extras);
    if (u.family != Family::None) ++unitCount_;
  }
  // What the working ovens and the juicer will bring.
  anyMaker(view, [&](const Maker& m) {
    if (!m.isWorking) return false;
    const Family family = productOf(m);
    if (family == Family::None) return false;
    // A machine set to 2 copies adds two units, one set to 0 still adds one. These units have no
    // object, so they keep an order from starting the same thing twice but can't be tapped or
    // topped.
    for (int i = 0; i < std::max(m.copiesToMake, 1); ++i) {
      nextUnit().family = family;
      ++unitCount_;
    }
    // Returning false makes anyMaker go on to the remaining machines.
    return false;
  });
  return {units_.data(), unitCount_};
}

std::optional<Tap> Restaurant3Play::plateCooked(const KitchenView& view, engine::World& world, double now) {
  for (const auto& s : view.stoves) {
    if (!s.cooked || !s.item || !plateFreeFor(view, *s.item)) continue;
    if (auto tap = aim(world, s.item, {"cooked ", ingredientOf(s.item), " to a plate"}, now)) return tap;
  }
  return std::nullopt;
}

// Gives the next missing extra to one matched unit, or no tap when it has to wait. The choice of
// the game decides where an extra lands, so the tap is made only if that place is this unit.
std::optional<Tap> Restaurant3Play::complete(const KitchenView& view, engine::World& world, double now,
                                             const Unit& unit, const Recipe& wanted) {
  // A dish still inside its machine can't take extras yet.
  if (!unit.object) return std::nullopt;
  if (unit.family == Family::Soup) {
    if (!unit.open) return std::nullopt;
    // The mixture takes its add-on once it has cooked, while its stove is still free.
    const Stove* stove = nullptr;
    for (const auto& s : view.stoves) {
      if (s.item == unit.object) stove = stoveOf(s);
    }
    // Soup takes a single add-on, the first in the recipe; a recipe without extras needs nothing
    // here. The stove is looked up through the item because the stove, not the item, knows whether
    // cooking is done.
    if (!stove || !stove->isFree || !stove->hasDoneCook || wanted.extras.empty()) return std::nullopt;
    const std::string& addOn = wanted.extras.front();
    if (view.sideTarget == burnSideTarget()) {
      // Nothing may burn: only a soup a bowl is free for.
      int cookingSoups = 0;
      // Counts soups that already have their add-on, by their named children. With one free bowl
      // and one such soup, 1 >= 1 holds this soup back; with two free bowls it may go on.
      for (const auto& s : view.stoves) {
        if (s.item && ingredientOf(s.item) == C::table3Soup && !s.item->children().empty()) {
          for (const auto& c : s.item->children()) {
            if (!ingredientOf(c.get()).empty()) ++cookingSoups;
          }
        }
      }
      if (cookingSoups >= freePlatesFor(view, *unit.object)) return std::nullopt;
    }
    // Chicken waits on the holders after steaming, while the other add-ons come from the shelf. If
    // no chicken is there, no tap is given, and next goes on to start the steamer.
    if (addOn == C::table3Chicken) {
      std::optional<Tap> tap;
      anyChicken(view, [&](engine::GameObject& chicken) {
        tap = aim(world, &chicken, {"chicken into the soup"}, now);
        return tap.has_value();
      });
      return tap;
    }
    if (const auto* item = onShelf(view, addOn))
      return aim(world, item->object, {addOn, " into the soup"}, now);
    return std::nullopt;
  }
  for (const auto& extra : wanted.extras) {
    if (contains(unit.extras, extra)) continue;
    const auto* item = onShelf(view, extra);
    if (!item) continue;
    // An empanada still on its stove is matched as well, but its object is the stove item and not
    // a plate, so its extras wait until it has been plated. Pie and ice cream are compared through
    // the dessert standing on a holder.
    const bool lands = unit.family == Family::Empanada
                           ? plateTaking(view, *item->object) == unit.object
                           : (dessertTaking(view, *item->object) &&
                              &dessertTaking(view, *item->object)->gameObject() == unit.object);
    if (!lands) continue;
    if (auto tap = aim(world, item->object, {extra, " on ", unit.object->name()}, now)) return tap;
  }
  return std::nullopt;
}

// Begins one new dish of a family for an order that has no unit. Gives no tap when stove, plate,
// holder or machine isn't ready, so next can try the next family.
std::optional<Tap> Restaurant3Play::start(const KitchenView& view, engine::World& world, double now,
                                          Family family, std::span<const Unit> all) {
  const bool careful = view.sideTarget == burnSideTarget();
  auto startCooking = [&](const std::string& id) -> std::optional<Tap> {
    const auto* item = onShelf(view, id);
    if (!item) return std::nullopt;
    bool stoveFree = false;
    for (const auto& s : view.stoves) {
      if (s.busy || !StationRoutes::cooks(*s.object, *item->object)) continue;
      // The view and the stove itself must both say it is empty; the item must also be one this
      // stove cooks.
      const Stove* stove = stoveOf(s);
      if (stove && stove->isFree && !stove->itemOnStove) stoveFree = true;
    }
    if (!stoveFree) return std::nullopt;
    if (id == C::table3Empanada) {
      // Every frying empanada should find a plate before it burns.
      int frying = 0;
      for (const auto& u : all) {
        // With one free plate and one empanada frying, the burn target stops here, as 1 >= 1;
        // otherwise the limit is 2 and a second may start. Soup has no such limit at this point,
        // because under the burn target complete holds back its add-on instead.
        if (u.family == Family::Empanada && u.object && u.object->getComponent<CookingItem>()) ++frying;
      }
      if (frying >= freePlatesFor(view, *item->object) + (careful ? 0 : 1)) return std::nullopt;
    }
    return aim(world, item->object, {id, " to a stove"}, now);
  };
  switch (family) {
    case Family::Empanada:
      return startCooking(C::table3Empanada);
    case Family::Soup:
      return startCooking(C::table3Soup);
    case Family::Pie:
    case Family::IceCream: {
      std::optional<Tap> tap;
      anyMaker(view, [&](Maker& m) {
        // A machine is started only if a holder is free for what it makes, so the finished dish
        // has somewhere to go.
        if (productOf(m) != family || m.isWorking || !m.isClickable || m.isLocked) return false;
        if (!m.readyToServeItem || !holderFreeFor(view, m.readyToServeItem->gameObject())) return false;
        tap = aim(world, &m.gameObject(), {"start ", m.gameObject().name()}, now);
        return tap.has_value();
      });
      return tap;
    }
    // Juice gets no tap from here; a working juicer is already counted among the units.
    case Family::Juice:
    case Family::None:
      return std::nullopt;
  }
  return std::nullopt;
}

// Bins a finished dish that no open order can use, provided an order of the same family found no
// unit. Bare pies with no pie order waiting, for instance, are kept for later customers.
std::optional<Tap> Restaurant3Play::throwAway(const KitchenView& view, engine::World& world, double now,
                                              std::span<const Unit> all, const std::vector<Family>& waiting) {
  if (view.sideTarget == binSideTarget()) return std::nullopt;
  for (const Unit& u : all) {
    if (u.order >= 0 || !u.object || std::find(waiting.begin(), waiting.end(), u.family) == waiting.end())
      continue;
    // Only what blocks a plate or a holder that a waiting order needs.
    const bool servable = u.object->getComponent<OrderServingScript>() != nullptr;
    if (!servable) continue;
    if (auto tap = aim(world, u.object, {"throw away ", u.object->name()}, now, /*doubleTap=*/true))
      return tap;
  }
  return std::nullopt;
}

std::optional<Tap> Restaurant3Play::next(const KitchenView& view, engine::World& world, double now) {
  if (auto tap = serve(view, world, now)) return tap;
  if (auto tap = plateCooked(view, world, now)) return tap;

  // The open orders, most urgent first, each matched to the furthest unit on its way to it.
  std::vector<const KitchenView::Order*>& orders = orders_;
  orders.clear();
  for (const auto& o : view.orders) orders.push_back(&o);
  sortByUrgency(orders);
  // Units are gathered after the serving and plating steps gave no tap, and each starts with order
  // -1, which the matching below reads as unclaimed.
  const std::span<Unit> all = units(view);
  std::vector<Family>& unmatched = unmatched_;
  unmatched.clear();
  std::vector<std::pair<const Recipe*, int>>& matched = matched_;  // recipe and unit index, in urgency order
  matched.clear();
  for (std::size_t k = 0; k < orders.size(); ++k) {
    const Recipe* r = recipe(orders[k]->dish, view.restaurant);
    if (!r || r->family == Family::None) continue;
    // Starts below the lowest score, since a unit still in its machine with no extras scores 0
    // against a recipe that wants some and must still be able to win.
    int best = -1;
    int bestScore = -1;
    for (std::size_t i = 0; i < all.size(); ++i) {
      Unit& u = all[i];
      if (u.order >= 0 || u.family != r->family) continue;
      // Extras can't be taken off, so a unit with one the recipe lacks is out. A soup gets a
      // single add-on, so it is either open or must match exactly.
      const bool fits = u.family == Family::Soup ? (u.open || sameList(u.extras, r->extras))
                                                 : subsetOf(u.extras, r->extras);
      if (!fits) continue;
      // Full extras weigh most, then the number laid, then being visible. For a recipe with two
      // extras, a unit with both scores 100 + 20 + 1 = 121, one with a single extra 11, a bare one
      // 1, and a bare one still in its machine 0. Ties keep the earlier unit.
      const int score = (u.extras.size() == r->extras.size() ? 100 : 0) +
                        10 * static_cast<int>(u.extras.size()) + (u.object ? 1 : 0);
      if (score > bestScore) {
        best = static_cast<int>(i);
        bestScore = score;
      }
    }
    if (best < 0) {
      // One entry per order without a unit, in order of urgency. The list drives start and later
      // tells throwAway which families are short.
      unmatched.push_back(r->family);
      continue;
    }
    // Claims the unit, so a less urgent order can't take it.
    all[static_cast<std::size_t>(best)].order = static_cast<int>(k);
    matched.emplace_back(r, best);
  }

  // An order whose unit has to wait gives no tap, and the next one gets its turn.
  for (const auto& [r, unit] : matched) {
    if (auto tap = complete(view, world, now, all[static_cast<std::size_t>(unit)], *r)) return tap;
  }

  // Chickens for the chicken soups to come: a batch whenever none waits and the steamer is idle.
  const bool chickenWanted =
      std::any_of(matched.begin(), matched.end(),
                  [&](const auto& m) {
                    const Unit& u = all[static_cast<std::size_t>(m.second)];
                    return u.family == Family::Soup && u.open && contains(m.first->extras, C::table3Chicken);
                  }) ||
      std::any_of(orders.begin(), orders.end(), [&](const auto* o) {
        const Recipe* r = recipe(o->dish, view.restaurant);
        return r && r->family == Family::Soup && contains(r->extras, C::table3Chicken);
      });
  // The visitor accepts the first chicken it sees, which turns the search into a plain test for
  // stock. Every open order for a chicken soup counts as a wish, even when its soup already has
  // its chicken.
  if (chickenWanted && !anyChicken(view, [](engine::GameObject&) { return true; })) {
    std::optional<Tap> tap;
    anyMaker(view, [&](Maker& m) {
      // The steamer is the machine without a ready dish of its own.
      if (m.readyToServeItem || m.isWorking || !m.isClickable || m.isLocked) return false;
      tap = aim(world, &m.gameObject(), {"start the steamer"}, now);
      return tap.has_value();
    });
    // A steamer that is busy or can't be tapped doesn't hold up the rest.
    if (tap) return tap;
  }

  // Tried in order of urgency. A family may appear twice when two orders lack a unit, but one call
  // starts at most one of them; the next decision sees the new unit and goes on from there.
  for (Family family : unmatched) {
    if (auto tap = start(view, world, now, family, all)) return tap;
  }

  // A burnt item holds its stove: into the bin, unless the bin is the side target.
  if (view.sideTarget != binSideTarget()) {
    for (const auto& s : view.stoves) {
      if (!s.burnt) continue;
      if (auto tap = aim(world, s.item, {"burnt ", ingredientOf(s.item), " to the bin"}, now)) return tap;
    }
  }
  // Comes last because it gives up finished food: it is reached when none of the missing families
  // could be started and no burnt item gave a tap.
  return throwAway(view, world, now, all, unmatched);
}

PANQUETTE_DECLARE_PLAY(2, Restaurant3Play);

}  // namespace app::bot
