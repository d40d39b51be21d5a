#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/bot/RestaurantPlay.h"

namespace app::bot {

// The steak and tikka kitchen (table 1, "GP_NO" 0): serve what a waiting customer asked for, move
// a cooked steak or tikka onto a free plate of its kind, dress the plates for the most urgent
// orders in the order they were ordered, cut a cake when one is wanted, throw away what can no
// longer be used, and keep the stoves of each kind busy while their dishes are wanted (where a burnt
// item breaks the side target, a cooked one goes to its plate before anything else). Dishes come
// from the dish catalogue, which stove cooks what and which plate takes an add-on from the rows
// the game routes them by (StationRoutes).
class Restaurant1Play : public RestaurantPlay {
 public:
  std::optional<Tap> next(const KitchenView& view, engine::World& world, double now) override;

 private:
  struct Recipe {
    std::string plate;                  // the plate's ingredient id; empty for a machine's dish
    std::string main;                   // the cooked item on it
    std::vector<std::string> toppings;  // its add-ons, in the catalogue's order
  };
  // A plate holding its main item, matched to the order it is being dressed for.
  struct Build {
    const KitchenView::Plate* plate = nullptr;
    const KitchenView::Order* order = nullptr;
    const Recipe* recipe = nullptr;
  };

  const Recipe* recipe(const std::string& dish, int restaurant);
  // Matches the plates to plateOrders into builds_.
  void match(const KitchenView& view, const std::vector<const KitchenView::Order*>& plateOrders);

  std::optional<Tap> servePlates(const KitchenView& view, engine::World& world, double now,
                                 const std::vector<Build>& builds);
  std::optional<Tap> plateCooked(const KitchenView& view, engine::World& world, double now);
  std::optional<Tap> dress(const KitchenView& view, engine::World& world, double now,
                           const std::vector<Build>& builds);
  std::optional<Tap> cutCake(const KitchenView& view, engine::World& world, double now);
  std::optional<Tap> throwAway(const KitchenView& view, engine::World& world, double now,
                               const std::vector<Build>& builds,
                               const std::vector<const KitchenView::Order*>& plateOrders);
  std::optional<Tap> cook(const KitchenView& view, engine::World& world, double now,
                          const std::vector<const KitchenView::Order*>& plateOrders);

  std::map<std::string, Recipe> recipes_;
  std::map<std::string, std::string> plateOfMain_;  // main item id -> its plate's id
  // One decision's working lists, kept for their room.
  std::vector<const KitchenView::Order*> plateOrders_;
  std::vector<Build> builds_;
  std::vector<bool> taken_;
  std::vector<const std::string*> mains_;
};

}  // namespace app::bot
