#pragma once

#include <algorithm>
#include <iosfwd>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/bot/KitchenView.h"
#include "engine/base/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace app::bot {

// A few words for the log about a tap, in pieces that outlive the decision (literals, the view's
// names, the scene's names): a choice tried and dropped, or a tap no one logs, builds no string.
struct TapWords {
  TapWords(std::string_view first = {}, std::string_view second = {}, std::string_view third = {},
           std::string_view fourth = {})
      : a(first), b(second), c(third), d(fourth) {}
  std::string_view a, b, c, d;
};
std::ostream& operator<<(std::ostream& out, const TapWords& words);

// A tap the bot wants made. Its words are good until the next frame runs.
struct Tap {
  engine::GameObject* target = nullptr;
  engine::Vec2 point;
  TapWords what;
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
  std::optional<Tap> aim(engine::World& world, engine::GameObject* target, TapWords what, double now,
                         bool doubleTap = false) const;
  // Serves the most urgent order a ready dish (of `ready`, the view's own by default) or (unless
  // `plates` is false) a finished plate matches.
  std::optional<Tap> serve(const KitchenView& view, engine::World& world, double now, bool plates = true);
  std::optional<Tap> serve(const KitchenView& view, std::span<const KitchenView::ReadyDish> ready,
                           engine::World& world, double now, bool plates = true);

  // Sorts orders (pointers into one list, in its order) most urgent first, orders of equal
  // patience in the order they were listed, as a stable sort would but without its buffer: the
  // bot's choices allocate nothing once its lists have their room.
  static void sortByUrgency(std::vector<const KitchenView::Order*>& orders);
  // Sorts `items` by `before`, equals keeping the order they had, without a stable sort's buffer.
  template <class T, class Before>
  static void sortKeepingTies(std::vector<T*>& items, Before before) {
    std::sort(items.begin(), items.end(),
              [&](T* x, T* y) { return before(*x, *y) || (!before(*y, *x) && x < y); });
  }

  // The side-target numbers of "nothing thrown away" and "nothing burnt".
  static int binSideTarget();
  static int burnSideTarget();

 private:
  // Servables tapped lately: a second tap within the double-tap window would throw them away.
  std::vector<Remembered> lastTap_;
  std::vector<const KitchenView::Order*> urgent_;  // serve's orders, kept for their room
};

}  // namespace app::bot

// Declares a restaurant's play from a static initialiser of its own app/bot/ file.
#define PANQUETTE_DECLARE_PLAY(restaurant, Class)                                             \
  static const bool panquettePlayDeclared_##restaurant = ::app::bot::RestaurantPlay::declare( \
      restaurant, []() -> std::unique_ptr<::app::bot::RestaurantPlay> { return std::make_unique<Class>(); })
