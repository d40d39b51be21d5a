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
  struct Plan;

  const Recipe* recipe(const std::string& dish, int restaurant);
  bool refusesEggs(const engine::GameObject* stove, double now) const;
  std::vector<std::string> toppingsOn(const KitchenView::Plate& plate) const;
  std::vector<Plan> plans(const KitchenView& view, const std::vector<const KitchenView::Order*>& eggOrders);

  std::optional<Tap> layToppings(const KitchenView& view, engine::World& world, double now,
                                 const std::vector<Plan>& ranked,
                                 const std::vector<const KitchenView::Order*>& eggOrders);
  std::optional<Tap> throwAway(const KitchenView& view, engine::World& world, double now,
                               const std::vector<Plan>& ranked,
                               const std::vector<const KitchenView::Order*>& eggOrders);
  std::optional<Tap> cookEgg(const KitchenView& view, engine::World& world, double now,
                             const std::vector<const KitchenView::Order*>& eggOrders);

  std::map<std::string, Recipe> recipes_;
  // Stoves that let an egg go by (a tutorial keeps eggs for the first stove), until a time.
  std::vector<Remembered> refusing_;
  // The free stoves when the egg was last tapped, checked on the next decision.
  std::vector<engine::Ref<const engine::GameObject>> eggTapFreeStoves_;
  bool eggTapPending_ = false;
};

}  // namespace app::bot
