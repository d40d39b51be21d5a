/*
 * Keeps the table of restaurant plays and gives every play its common tools for choosing taps.
 * Static initialisers fill the table through declare, and make later builds a play from it. A
 * decision runs through serve, which walks the orders by urgency and asks aim for a tap; aim
 * consults lastTap_ and the hit test. The caller must report a tap that was made through tapped,
 * since that is what fills lastTap_ and keeps the next decisions off the same servable.
 */
#include "app/bot/RestaurantPlay.h"

#include <algorithm>
#include <map>
#include <ostream>

#include "app/bot/TapAim.h"
#include "data/GameEconomy.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"

namespace app::bot {
namespace {

// Longer than the plates' double-tap window (0.5 s): a servable is never tapped twice by mistake.
constexpr double kServeCooldown = 0.6;

// The table is built on first call, so a declaration from another source file's static initialiser
// finds it ready whatever order those initialisers run in.
std::map<int, RestaurantPlay::Factory>& plays() {
  static std::map<int, RestaurantPlay::Factory> table;
  return table;
}

}  // namespace

std::ostream& operator<<(std::ostream& out, const TapWords& words) {
  return out << words.a << words.b << words.c << words.d;
}

// A null factory is refused before it can take the restaurant's slot, and emplace leaves an
// earlier declaration in place.
bool RestaurantPlay::declare(int restaurant, Factory make) {
  if (!make || !plays().emplace(restaurant, make).second) {
    engine::logError("bot: a second play for restaurant ", restaurant, " is left out");
    return false;
  }
  return true;
}

bool RestaurantPlay::known(int restaurant) { return plays().contains(restaurant); }

std::unique_ptr<RestaurantPlay> RestaurantPlay::make(int restaurant) {
  const auto it = plays().find(restaurant);
  return it != plays().end() ? it->second() : nullptr;
}

// The result points into `list`, so it is good only until that list is next changed.
const RestaurantPlay::Remembered* RestaurantPlay::find(const std::vector<Remembered>& list,
                                                       const engine::GameObject* object) {
  // A freed entry reads null: never let it answer for a null query.
  if (!object) return nullptr;
  auto it = std::find_if(list.begin(), list.end(), [&](const Remembered& r) { return r.object == object; });
  return it != list.end() ? &*it : nullptr;
}

// Keeps one entry per object by updating a time already held. The meaning of `time` is the
// caller's: lastTap_ stores when a tap was made, Restaurant4Play's refusing_ when a refusal ends.
void RestaurantPlay::remember(std::vector<Remembered>& list, const engine::GameObject* object, double time) {
  if (!object) return;
  std::erase_if(list, [](const Remembered& r) { return !r.object; });
  for (auto& r : list) {
    if (r.object == object) {
      r.time = time;
      return;
    }
  }
  list.push_back({object, time});
}

bool RestaurantPlay::recentlyTapped(const engine::GameObject* object, double now) const {
  // Tapped at 10.0, a plate is still held back at 10.5 and free again at 10.7.
  const Remembered* r = find(lastTap_, object);
  return r && now - r->time < kServeCooldown;
}

std::optional<Tap> RestaurantPlay::aim(engine::World& world, engine::GameObject* target, TapWords what,
                                       double now, bool doubleTap) const {
  if (!target || recentlyTapped(target, now)) return std::nullopt;
  const auto point = TapAim::pointOn(world, *target);
  if (!point) return std::nullopt;
  return Tap{target, *point, what, doubleTap};
}

void RestaurantPlay::sortByUrgency(std::vector<const KitchenView::Order*>& orders) {
  sortKeepingTies(orders, [](const KitchenView::Order& a, const KitchenView::Order& b) {
    return a.patience < b.patience;
  });
}

void RestaurantPlay::tapped(const Tap& tap, const KitchenView& before, double now) {
  const bool servable = std::any_of(before.plates.begin(), before.plates.end(),
                                    [&](const auto& p) { return p.object == tap.target; }) ||
                        std::any_of(before.readyDishes.begin(), before.readyDishes.end(),
                                    [&](const auto& d) { return d.object == tap.target; });
  // Only plates and ready dishes are remembered, so aim can pick a stove or shelf item again at
  // once.
  if (servable) remember(lastTap_, tap.target, now);
  std::erase_if(lastTap_, [&](const Remembered& r) { return !r.object || now - r.time > kServeCooldown; });
}

std::optional<Tap> RestaurantPlay::serve(const KitchenView& view, engine::World& world, double now,
                                         bool plates) {
  return serve(view, view.readyDishes, world, now, plates);
}

std::optional<Tap> RestaurantPlay::serve(const KitchenView& view,
                                         std::span<const KitchenView::ReadyDish> ready, engine::World& world,
                                         double now, bool plates) {
  // These pointers lead into view.orders and are refilled on each call; they mustn't be used after
  // the view is gone.
  urgent_.clear();
  for (const auto& o : view.orders) urgent_.push_back(&o);
  sortByUrgency(urgent_);
  for (const auto* o : urgent_) {
    for (const auto& d : ready) {
      if (d.dish != o->dish) continue;
      // When aim gives nothing, the search goes on to another match, then to less urgent orders.
      if (auto tap = aim(world, d.object, {"serve ", d.dish}, now)) return tap;
    }
    for (const auto& p : view.plates) {
      if (!plates || !p.hasMain || !p.atRest || p.dish != o->dish) continue;
      if (auto tap = aim(world, p.object, {"serve ", p.dish}, now)) return tap;
    }
  }
  return std::nullopt;
}

int RestaurantPlay::binSideTarget() {
  const GameEconomy* economy = GameEconomy::instance.get();
  return economy ? economy->binStatusNumber : 3;
}

int RestaurantPlay::burnSideTarget() {
  const GameEconomy* economy = GameEconomy::instance.get();
  return economy ? economy->burnStatusNumber : 2;
}

}  // namespace app::bot
