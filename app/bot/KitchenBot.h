#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/bot/KitchenView.h"
#include "engine/base/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace app::bot {

// A player of the egg and coffee kitchen. It looks at what the screen shows (KitchenView) and
// chooses the next tap: serve what a waiting customer asked for, move a cooked egg onto a free
// plate, lay the toppings a planned dish still needs, throw away what can no longer be used, and
// keep the stoves busy while eggs are wanted. It knows the dishes as the menu gives them (the dish
// catalogue) and which plate takes a topping by the rows the game routes toppings by
// (StationRoutes); it taps only where the engine's hit test finds the object it means (TapAim).
class KitchenBot {
 public:
  struct Tap {
    engine::GameObject* target = nullptr;
    engine::Vec2 point;
    std::string what;        // a few words for the log
    bool doubleTap = false;  // throw away: a second tap follows at once
  };

  // Only the restaurant of table 4 (the job's "GP_NO" 3) is known.
  static bool knows(int restaurant) { return restaurant == 3; }

  // The tap worth making now, or none. `now` is the game's unscaled time, for the bot's memory of
  // what it tapped.
  std::optional<Tap> next(const KitchenView& view, engine::World& world, double now);

  // Tells the bot that a tap was made, so it can tell later whether it took.
  void tapped(const Tap& tap, const KitchenView& before, double now);

 private:
  struct Recipe {
    bool onPlate = false;               // a plate dish (an egg with toppings), else a ready dish
    std::vector<std::string> toppings;  // what goes on the egg, for a plate dish
  };
  struct Plan;

  const Recipe* recipe(const std::string& dish, int restaurant);
  bool recentlyTapped(const engine::GameObject* object, double now) const;
  bool refusesEggs(const engine::GameObject* stove, double now) const;
  std::vector<std::string> toppingsOn(const KitchenView::Plate& plate) const;
  std::vector<Plan> plans(const KitchenView& view, const std::vector<const KitchenView::Order*>& eggOrders);

  std::optional<Tap> aim(engine::World& world, engine::GameObject* target, std::string what, double now,
                         bool doubleTap = false) const;
  std::optional<Tap> serve(const KitchenView& view, engine::World& world, double now);
  std::optional<Tap> layToppings(const KitchenView& view, engine::World& world, double now,
                                 const std::vector<Plan>& ranked,
                                 const std::vector<const KitchenView::Order*>& eggOrders);
  std::optional<Tap> throwAway(const KitchenView& view, engine::World& world, double now,
                               const std::vector<Plan>& ranked,
                               const std::vector<const KitchenView::Order*>& eggOrders);
  std::optional<Tap> cookEgg(const KitchenView& view, engine::World& world, double now,
                             const std::vector<const KitchenView::Order*>& eggOrders);

  // A time remembered for a scene object across frames. The handle reads empty once the object is
  // freed, so an object later made at the same address never inherits the entry.
  struct Remembered {
    engine::Ref<const engine::GameObject> object;
    double time = 0.0;
  };
  static const Remembered* find(const std::vector<Remembered>& list, const engine::GameObject* object);
  static void remember(std::vector<Remembered>& list, const engine::GameObject* object, double time);

  std::map<std::string, Recipe> recipes_;
  // Servables tapped lately: a second tap within the double-tap window would throw them away.
  std::vector<Remembered> lastTap_;
  // Stoves that let an egg go by (a tutorial keeps eggs for the first stove), until a time.
  std::vector<Remembered> refusing_;
  // The free stoves when the egg was last tapped, checked on the next decision.
  std::vector<engine::Ref<const engine::GameObject>> eggTapFreeStoves_;
  bool eggTapPending_ = false;
};

}  // namespace app::bot
