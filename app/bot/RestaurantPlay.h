#pragma once

#include <memory>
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

// A tap the bot wants made.
struct Tap {
  engine::GameObject* target = nullptr;
  engine::Vec2 point;
  std::string what;        // a few words for the log
  bool doubleTap = false;  // throw away: a second tap follows at once
};

// How the bot plays one restaurant's kitchen: it looks at what the screen shows (KitchenView) and
// chooses the next tap, tapping only where the engine's hit test finds the object it means
// (TapAim). Each restaurant's play lives in its own file and declares itself with
// PANQUETTE_DECLARE_PLAY; KitchenBot picks the one of the running kitchen.
class RestaurantPlay {
 public:
  virtual ~RestaurantPlay() = default;

  // The tap worth making now, or none. `now` is the game's unscaled time, for the bot's memory of
  // what it tapped.
  virtual std::optional<Tap> next(const KitchenView& view, engine::World& world, double now) = 0;
  // Tells the play that a tap was made, so it can tell later whether it took.
  virtual void tapped(const Tap& tap, const KitchenView& before, double now);

  using Factory = std::unique_ptr<RestaurantPlay> (*)();
  // Declares the play of a restaurant (the job's "GP_NO"); a second declaration is logged and
  // left out.
  static bool declare(int restaurant, Factory make);
  static bool known(int restaurant);
  // A fresh play of the restaurant, or null when none is declared.
  static std::unique_ptr<RestaurantPlay> make(int restaurant);

 protected:
  // A time remembered for a scene object across frames. The handle reads empty once the object is
  // freed, so an object later made at the same address never inherits the entry.
  struct Remembered {
    engine::Ref<const engine::GameObject> object;
    double time = 0.0;
  };
  static const Remembered* find(const std::vector<Remembered>& list, const engine::GameObject* object);
  static void remember(std::vector<Remembered>& list, const engine::GameObject* object, double time);

  // A servable (plate or ready dish) tapped within the double-tap window.
  bool recentlyTapped(const engine::GameObject* object, double now) const;
  // A tap on `target` through the hit test, unless it was served from a moment ago.
  std::optional<Tap> aim(engine::World& world, engine::GameObject* target, std::string what, double now,
                         bool doubleTap = false) const;
  // Serves the most urgent order a ready dish or (unless `plates` is false) a finished plate
  // matches.
  std::optional<Tap> serve(const KitchenView& view, engine::World& world, double now,
                           bool plates = true) const;

  // The side-target numbers of "nothing thrown away" and "nothing burnt".
  static int binSideTarget();
  static int burnSideTarget();

 private:
  // Servables tapped lately: a second tap within the double-tap window would throw them away.
  std::vector<Remembered> lastTap_;
};

}  // namespace app::bot

// Declares a restaurant's play from a static initialiser of its own app/bot/ file.
#define PANQUETTE_DECLARE_PLAY(restaurant, Class)                                             \
  static const bool panquettePlayDeclared_##restaurant = ::app::bot::RestaurantPlay::declare( \
      restaurant, []() -> std::unique_ptr<::app::bot::RestaurantPlay> { return std::make_unique<Class>(); })
