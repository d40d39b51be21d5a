#include "app/bot/Restaurant4Play.h"

#include <algorithm>
#include <tuple>

#include "data/GameConstants.h"
#include "data/ProductsGame.h"
#include "engine/core/GameObject.h"
#include "kitchen/Plate.h"
#include "kitchen/StationRoutes.h"

namespace app::bot {
namespace {

// How long a stove that let an egg go by is left alone.
constexpr double kRefusalSeconds = 10.0;
// Seconds left on the clock below which no customer is expected any more.
constexpr int kLastArrivalSeconds = 8;

bool contains(const std::vector<std::string>& list, const std::string& id) {
  return std::find(list.begin(), list.end(), id) != list.end();
}

// The plate would take the topping now, by the rows the plate manager hands toppings out by.
bool takesTopping(const KitchenView::Plate& plate, const KitchenView::ShelfItem& topping) {
  ::Plate* onScreen = plate.object ? plate.object->getComponent<::Plate>() : nullptr;
  return onScreen && topping.object && StationRoutes::adOnTakenBy(*onScreen, *topping.object) != nullptr;
}

}  // namespace

bool Restaurant4Play::Plan::betterThan(const Plan& o) const {
  return std::make_tuple(assigned, -rankSum, -remaining) >
         std::make_tuple(o.assigned, -o.rankSum, -o.remaining);
}

const Restaurant4Play::Recipe* Restaurant4Play::recipe(const std::string& dish, int restaurant) {
  if (auto it = recipes_.find(dish); it != recipes_.end()) return &it->second;
  const ProductsGame* catalogue = ProductsGame::instance.get();
  const std::vector<std::string>* ingredients =
      catalogue ? catalogue->getIngridientsList(dish, restaurant) : nullptr;
  if (!ingredients) return nullptr;
  Recipe r;
  r.onPlate = contains(*ingredients, GameConstants::table4EggPlate);
  if (r.onPlate) {
    for (const auto& id : *ingredients) {
      if (id != GameConstants::table4EggPlate && id != GameConstants::table4Egg) r.toppings.push_back(id);
    }
  }
  return &recipes_.emplace(dish, std::move(r)).first->second;
}

bool Restaurant4Play::refusesEggs(const engine::GameObject* stove, double now) const {
  const Remembered* r = find(refusing_, stove);
  return r && now < r->time;
}

void Restaurant4Play::tapped(const Tap& tap, const KitchenView& before, double now) {
  RestaurantPlay::tapped(tap, before, now);
  const bool egg = std::any_of(before.shelf.begin(), before.shelf.end(), [&](const auto& item) {
    return item.object == tap.target && item.ingredient == GameConstants::table4Egg;
  });
  eggTapPending_ = egg;
  eggTapFreeStoves_.clear();
  if (egg) {
    for (const auto& s : before.stoves) {
      if (!s.busy && !refusesEggs(s.object, now)) eggTapFreeStoves_.push_back(s.object);
    }
  }
}

std::optional<Tap> Restaurant4Play::next(const KitchenView& view, engine::World& world, double now) {
  // Did the last egg find a stove? A stove that stayed free let it go by.
  if (eggTapPending_) {
    eggTapPending_ = false;
    const bool placed =
        std::any_of(eggTapFreeStoves_.begin(), eggTapFreeStoves_.end(), [&](const auto& stove) {
          return stove && std::any_of(view.stoves.begin(), view.stoves.end(),
                                      [&](const auto& s) { return stove == s.object && s.busy; });
        });
    if (!placed) {
      for (const auto& stove : eggTapFreeStoves_) remember(refusing_, stove.get(), now + kRefusalSeconds);
    }
    eggTapFreeStoves_.clear();
  }

  if (auto tap = serve(view, world, now)) return tap;

  // A cooked egg goes to a free plate before it burns.
  const bool plateFree = std::any_of(view.plates.begin(), view.plates.end(),
                                     [](const auto& p) { return !p.hasMain && p.atRest; });
  if (plateFree) {
    for (const auto& s : view.stoves) {
      if (!s.cooked) continue;
      if (auto tap = aim(world, s.item, {"cooked egg to a plate"}, now)) return tap;
    }
  }

  // The open orders of dishes made on a plate, most urgent first.
  eggOrders_.clear();
  for (const auto& o : view.orders) {
    const Recipe* r = recipe(o.dish, view.restaurant);
    if (r && r->onPlate) eggOrders_.push_back(&o);
  }
  sortByUrgency(eggOrders_);
  plans(view);

  if (auto tap = layToppings(view, world, now)) return tap;

  // A burnt egg holds its stove: into the bin, unless the bin is the side target.
  if (view.sideTarget != binSideTarget()) {
    for (const auto& s : view.stoves) {
      if (!s.burnt) continue;
      if (auto tap = aim(world, s.item, {"burnt egg to the bin"}, now)) return tap;
    }
  }

  if (auto tap = throwAway(view, world, now)) return tap;
  return cookEgg(view, world, now);
}

void Restaurant4Play::plans(const KitchenView& view) {
  planCount_ = 0;
  current_.orderOfPlate.assign(view.plates.size(), -1);
  current_.assigned = current_.rankSum = current_.remaining = 0;
  used_.assign(eggOrders_.size(), false);
  if (on_.size() < view.plates.size()) on_.resize(view.plates.size());
  for (std::size_t i = 0; i < view.plates.size(); ++i) {
    on_[i].clear();
    for (const auto& id : view.plates[i].ingredients) {
      if (id != GameConstants::table4Egg && id != GameConstants::table4EggPlate) on_[i].push_back(&id);
    }
  }
  choose(view, 0);
  ranked_.clear();
  for (std::size_t i = 0; i < planCount_; ++i) ranked_.push_back(&plans_[i]);
  sortKeepingTies(ranked_, [](const Plan& a, const Plan& b) { return a.betterThan(b); });
}

void Restaurant4Play::choose(const KitchenView& view, std::size_t i) {
  if (i == view.plates.size()) {
    // Copied into a spare plan where there is one, which keeps its list's room.
    if (planCount_ < plans_.size()) {
      plans_[planCount_] = current_;
    } else {
      plans_.push_back(current_);
    }
    ++planCount_;
    return;
  }
  const auto& plate = view.plates[i];
  choose(view, i + 1);  // this plate builds nothing
  if (!plate.hasMain || !plate.atRest) return;
  const std::vector<const std::string*>& on = on_[i];
  for (std::size_t k = 0; k < eggOrders_.size(); ++k) {
    const std::string& dish = eggOrders_[k]->dish;
    if (used_[k]) continue;
    // Orders of one dish differ only in urgency: the most urgent free one stands for them all.
    bool tried = false;
    for (std::size_t j = 0; j < k && !tried; ++j) tried = !used_[j] && eggOrders_[j]->dish == dish;
    if (tried) continue;
    const Recipe* r = recipe(dish, view.restaurant);
    if (!r ||
        !std::all_of(on.begin(), on.end(), [&](const std::string* id) { return contains(r->toppings, *id); }))
      continue;
    used_[k] = true;
    current_.orderOfPlate[i] = static_cast<int>(k);
    ++current_.assigned;
    current_.rankSum += static_cast<int>(k);
    const int left = static_cast<int>(r->toppings.size() - on.size());
    current_.remaining += left;
    choose(view, i + 1);
    current_.remaining -= left;
    current_.rankSum -= static_cast<int>(k);
    --current_.assigned;
    current_.orderOfPlate[i] = -1;
    used_[k] = false;
  }
}

std::optional<Tap> Restaurant4Play::layToppings(const KitchenView& view, engine::World& world, double now) {
  const auto& eggOrders = eggOrders_;
  for (const Plan* ranked : ranked_) {
    const Plan& plan = *ranked;
    if (plan.assigned == 0) break;
    const KitchenView::ShelfItem* best = nullptr;
    std::size_t bestRank = eggOrders.size();
    for (const auto& item : view.shelf) {
      if (item.ingredient == GameConstants::table4Egg) continue;
      // The plate this topping would go to, as the plates hand toppings out.
      std::size_t dest = view.plates.size();
      for (std::size_t i = 0; i < view.plates.size(); ++i) {
        const auto& p = view.plates[i];
        if (p.hasMain && p.atRest && takesTopping(p, item)) {
          dest = i;
          break;
        }
      }
      if (dest == view.plates.size() || plan.orderOfPlate[dest] < 0) continue;
      const auto rank = static_cast<std::size_t>(plan.orderOfPlate[dest]);
      const Recipe* r = recipe(eggOrders[rank]->dish, view.restaurant);
      if (!r || !contains(r->toppings, item.ingredient)) continue;
      if (rank < bestRank) {
        best = &item;
        bestRank = rank;
      }
    }
    if (!best) continue;
    if (auto tap = aim(world, best->object, {best->ingredient, " for ", eggOrders[bestRank]->dish}, now))
      return tap;
  }
  return std::nullopt;
}

std::optional<Tap> Restaurant4Play::throwAway(const KitchenView& view, engine::World& world, double now) {
  if (view.sideTarget == binSideTarget() || ranked_.empty()) return std::nullopt;
  const bool plateFree = std::any_of(view.plates.begin(), view.plates.end(),
                                     [](const auto& p) { return !p.hasMain && p.atRest; });
  const Plan& best = *ranked_.front();
  // Only when an order waits that no plate can build and no plate is free for it.
  if (plateFree || best.assigned >= static_cast<int>(eggOrders_.size())) return std::nullopt;
  for (std::size_t i = 0; i < view.plates.size(); ++i) {
    const auto& p = view.plates[i];
    if (!p.hasMain || !p.atRest || best.orderOfPlate[i] >= 0) continue;
    if (auto tap = aim(world, p.object, {"throw away ", p.dish}, now, /*doubleTap=*/true)) return tap;
  }
  return std::nullopt;
}

std::optional<Tap> Restaurant4Play::cookEgg(const KitchenView& view, engine::World& world, double now) {
  const KitchenView::ShelfItem* egg = nullptr;
  for (const auto& item : view.shelf) {
    if (item.ingredient == GameConstants::table4Egg) egg = &item;
  }
  if (!egg) return std::nullopt;

  int freeStoves = 0;
  int eggsOnStoves = 0;
  for (const auto& s : view.stoves) {
    if (!s.busy && !refusesEggs(s.object, now)) ++freeStoves;
    if (s.busy && !s.burnt) ++eggsOnStoves;
  }
  if (freeStoves == 0) return std::nullopt;
  int freePlates = 0;
  int eggsOnPlates = 0;
  for (const auto& p : view.plates) {
    if (!p.hasMain && p.atRest) ++freePlates;
    if (p.hasMain && p.atRest) ++eggsOnPlates;
  }
  // Every cooking egg should find a plate before it burns; where burning or the bin breaks the
  // side target, a free plate must wait for it, else one egg may wait for a plate to come back.
  const bool careful = view.sideTarget == burnSideTarget() || view.sideTarget == binSideTarget();
  if (eggsOnStoves >= freePlates + (careful ? 0 : 1)) return std::nullopt;

  const bool moreToCome =
      view.customersWalkingIn > 0 ||
      (view.clockCountsCustomers ? view.clockLeft > 0 : view.clockLeft > kLastArrivalSeconds);
  const int wanted = static_cast<int>(eggOrders_.size()) + (moreToCome ? 1 : 0);
  if (eggsOnStoves + eggsOnPlates >= wanted) return std::nullopt;
  return aim(world, egg->object, {"egg to a stove"}, now);
}

PANQUETTE_DECLARE_PLAY(3, Restaurant4Play);

}  // namespace app::bot
