#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/bot/RestaurantPlay.h"

class Maker;

namespace app::bot {

// The empanada, soup and dessert kitchen (table 3, "GP_NO" 2). Each open order, most urgent
// first, is matched to something already on its way: an empanada on its plate or in the fryer, a
// soup in a bowl or on a stove, a pie or an ice cream on its holder or in its oven. A matched dish
// gets what it still lacks (a sauce, the soup's add-on, a topping); an order nothing is on its way
// for starts one (an empanada, a soup mixture, a steamer batch, an oven). Cooked food goes to its
// plate before it burns; what no order can use is thrown away when it stands in the way. It knows
// the dishes from the dish catalogue and where a sauce or a topping lands from the rows the game
// routes them by (StationRoutes); it taps only where the hit test finds the object it means.
class Restaurant3Play : public RestaurantPlay {
 public:
  std::optional<Tap> next(const KitchenView& view, engine::World& world, double now) override;

  // The kinds of dish of this kitchen, by what they are built on.
  enum class Family { Empanada, Soup, Pie, IceCream, Juice, None };

 private:
  struct Recipe {
    Family family = Family::None;
    std::vector<std::string> extras;  // what goes on or into the base (sauces, add-on, toppings)
  };
  // Something on its way to becoming a dish: a plate, a stove's item, a dessert or an oven batch.
  struct Unit {
    Family family = Family::None;
    engine::GameObject* object = nullptr;  // what holds it (plate, stove, dessert); null: an oven batch
    std::vector<std::string_view> extras;  // what it already has (the scene's names, for this decision)
    bool open = false;                     // a soup mixture still waiting for its add-on
    int order = -1;                        // index of the order it is meant for
  };

  const Recipe* recipe(const std::string& dish, int restaurant);
  // Everything on its way to a dish, read into units_ (its first entries).
  std::span<Unit> units(const KitchenView& view);
  Unit& nextUnit();
  // Calls `visit` with each shown machine until it returns true; true when it did.
  template <class Visit>
  static bool anyMaker(const KitchenView& view, Visit visit);

  std::optional<Tap> plateCooked(const KitchenView& view, engine::World& world, double now);
  std::optional<Tap> complete(const KitchenView& view, engine::World& world, double now, const Unit& unit,
                              const Recipe& wanted);
  std::optional<Tap> start(const KitchenView& view, engine::World& world, double now, Family family,
                           std::span<const Unit> all);
  std::optional<Tap> throwAway(const KitchenView& view, engine::World& world, double now,
                               std::span<const Unit> all, const std::vector<Family>& waiting);

  std::map<std::string, Recipe> recipes_;
  // One decision's working lists, kept for their room.
  std::vector<Unit> units_;
  std::size_t unitCount_ = 0;
  std::vector<const KitchenView::Order*> orders_;
  std::vector<Family> unmatched_;
  std::vector<std::pair<const Recipe*, int>> matched_;
};

}  // namespace app::bot
