#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/bot/RestaurantPlay.h"

class Plate;

namespace app::bot {

// The lobster and octopus kitchen (table 2, "GP_NO" 1): serve what a waiting customer asked for,
// move a cooked lobster or octopus onto a free plate of its kind, lay the add-ons a planned dish
// still needs (cutting a cucumber first when the tray has no slice), make vegetable cups when they
// are wanted, throw away what can no longer be used, and keep each kind's stove busy while its
// dishes are wanted. The jug fills the glasses by itself; a full glass is served like any dish.
// Dishes come from the menu (the dish catalogue), what goes where from the routing rows
// (StationRoutes).
class Restaurant2Play : public RestaurantPlay {
 public:
  std::optional<Tap> next(const KitchenView& view, engine::World& world, double now) override;
  void tapped(const Tap& tap, const KitchenView& before, double now) override;

 private:
  // A plate dish: its main ingredient and the add-ons that go with it.
  struct Recipe {
    bool onPlate = false;
    std::string main;
    std::vector<std::string> addOns;
  };
  // A plate holding its main item, and the open order it is being built for (-1: none).
  struct Building {
    const KitchenView::Plate* plate = nullptr;
    int order = -1;
  };

  const Recipe* recipe(const std::string& dish, int restaurant);
  // What the screen shows ready on the holders: vegetable cups and full glasses.
  std::span<const KitchenView::ReadyDish> readyOnHolders(const KitchenView& view);
  // Matches the plates holding a main item to `orders` into building_.
  void assign(const KitchenView& view, const std::vector<const KitchenView::Order*>& orders);

  std::optional<Tap> plateCooked(const KitchenView& view, engine::World& world, double now);
  std::optional<Tap> layAddOns(const KitchenView& view, engine::World& world, double now,
                               const std::vector<Building>& building,
                               const std::vector<const KitchenView::Order*>& orders);
  std::optional<Tap> makeCups(const KitchenView& view, engine::World& world, double now,
                              std::span<const KitchenView::ReadyDish> ready);
  std::optional<Tap> cutAhead(const KitchenView& view, engine::World& world, double now,
                              const std::vector<const KitchenView::Order*>& orders);
  std::optional<Tap> throwAway(const KitchenView& view, engine::World& world, double now,
                               const std::vector<Building>& building,
                               const std::vector<const KitchenView::Order*>& orders);
  std::optional<Tap> cook(const KitchenView& view, engine::World& world, double now,
                          const std::vector<const KitchenView::Order*>& orders);

  // The slices lying on the trays, in the order the trays hand them out.
  const std::vector<engine::GameObject*>& slices(const KitchenView& view);
  const KitchenView::ShelfItem* shelfItem(const KitchenView& view, const std::string& ingredient) const;
  bool cutting(double now) const { return now < cuttingUntil_; }

  std::vector<std::pair<std::string, Recipe>> recipes_;
  double cuttingUntil_ = 0.0;  // the cucumber last tapped is still being cut
  double pressUntil_ = 0.0;    // the press last tapped is still pressing
  // One decision's working lists, kept for their room.
  std::vector<KitchenView::ReadyDish> ready_;
  std::vector<const KitchenView::Order*> orders_;
  std::vector<Building> building_;
  std::vector<bool> used_;
  std::vector<const Building*> byUrgency_;
  std::vector<engine::GameObject*> slices_;
  std::vector<const std::string*> kinds_;
};

}  // namespace app::bot
