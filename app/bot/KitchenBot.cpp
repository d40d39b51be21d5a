/*
 * Keeps one play object for the current restaurant and forwards decisions and made taps to it.
 */
#include "app/bot/KitchenBot.h"

namespace app::bot {

RestaurantPlay* KitchenBot::playOf(int restaurant) {
  // The play is kept while the restaurant stays the same, since a new one would not have been told
  // of the earlier taps.
  if (restaurant != restaurant_ || !play_) {
    restaurant_ = restaurant;
    play_ = RestaurantPlay::make(restaurant);
  }
  return play_.get();
}

std::optional<Tap> KitchenBot::next(const KitchenView& view, engine::World& world, double now) {
  if (view.screen != KitchenView::Screen::Playing) return std::nullopt;
  RestaurantPlay* play = playOf(view.restaurant);
  return play ? play->next(view, world, now) : std::nullopt;
}

void KitchenBot::tapped(const Tap& tap, const KitchenView& before, double now) {
  if (RestaurantPlay* play = playOf(before.restaurant)) play->tapped(tap, before, now);
}

}  // namespace app::bot
