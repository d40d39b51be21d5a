#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/bot/RestaurantPlay.h"

namespace app::bot {

// The egg and coffee kitchen (table 4, "GP_NO" 3): serve what a waiting customer asked for, move
// a cooked egg onto a free plate, lay the toppings a planned dish still needs, throw away what can
// no longer be used, and keep the stoves busy while eggs are wanted. It knows the dishes as the
// menu gives them (the dish catalogue) and which plate takes a topping by the rows the game routes
// toppings by (StationRoutes).
class Restaurant4Play : public RestaurantPlay {
 public:
  std::optional<Tap> next(const KitchenView& view, engine::World& world, double now) override;
  void tapped(const Tap& tap, const KitchenView& before, double now) override;

 private:
  struct Recipe {
    bool onPlate = false;               // a plate dish (an egg with toppings), else a ready dish
    std::vector<std::string> toppings;  // what goes on the egg, for a plate dish
  };
  // One way of matching the plates that hold an egg to the open egg orders.
  struct Plan {
    std::vector<int> orderOfPlate;  // per entry of view.plates: index into eggOrders_, or -1
    int assigned = 0;
    int rankSum = 0;    // lower: more urgent orders
    int remaining = 0;  // toppings still to lay

    // More plates building, then more urgent orders, then fewer toppings to go.
    bool betterThan(const Plan& o) const;
  };

  const Recipe* recipe(const std::string& dish, int restaurant);
  bool refusesEggs(const engine::GameObject* stove, double now) const;
  // Ranks every way of matching the egg plates to eggOrders_ into ranked_, best first.
  void plans(const KitchenView& view);
  void choose(const KitchenView& view, std::size_t plate);

  std::optional<Tap> layToppings(const KitchenView& view, engine::World& world, double now);
  std::optional<Tap> throwAway(const KitchenView& view, engine::World& world, double now);
  std::optional<Tap> cookEgg(const KitchenView& view, engine::World& world, double now);

  std::map<std::string, Recipe> recipes_;
  // One decision's working lists, kept for their room: the open egg orders, most urgent first;
  // the plans made (plans_[0, planCount_), the rest spare) and the plan being made; the orders
  // it has taken; the toppings on each plate; the plans ranked.
  std::vector<const KitchenView::Order*> eggOrders_;
  std::vector<Plan> plans_;
  std::size_t planCount_ = 0;
  Plan current_;
  std::vector<bool> used_;
  std::vector<std::vector<const std::string*>> on_;
  std::vector<const Plan*> ranked_;
  // Stoves that let an egg go by (a tutorial keeps eggs for the first stove), until a time.
  std::vector<Remembered> refusing_;
  // The free stoves when the egg was last tapped, checked on the next decision.
  std::vector<engine::Ref<const engine::GameObject>> eggTapFreeStoves_;
  bool eggTapPending_ = false;
};

}  // namespace app::bot
