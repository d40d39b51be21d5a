#pragma once

#include <memory>
#include <optional>

#include "app/bot/KitchenView.h"
#include "app/bot/RestaurantPlay.h"

namespace engine {
class World;
}

namespace app::bot {

// A player of the kitchens: it hands each decision to the play of the running kitchen's
// restaurant (RestaurantPlay), made fresh when the restaurant changes.
class KitchenBot {
 public:
  using Tap = bot::Tap;

  // A restaurant (the job's "GP_NO") whose kitchen the bot can play.
  static bool knows(int restaurant) { return RestaurantPlay::known(restaurant); }

  // The tap worth making now, or none. `now` is the game's unscaled time, for the bot's memory of
  // what it tapped.
  std::optional<Tap> next(const KitchenView& view, engine::World& world, double now);

  // Tells the bot that a tap was made, so it can tell later whether it took.
  void tapped(const Tap& tap, const KitchenView& before, double now);

 private:
  RestaurantPlay* playOf(int restaurant);

  int restaurant_ = -1;
  std::unique_ptr<RestaurantPlay> play_;
};

}  // namespace app::bot
