/*
 * Passes a plate's taps, dish lookup and main item on to shelf_steps, adding the restaurant number
 * and the current manager.
 */
#include "stations/RestaurantPlate.h"

#include "kitchen/PlateManager.h"
#include "stations/ShelfSteps.h"

void RestaurantPlate::onTap(const engine::TapEvent&) { shelf_steps::plateTap(*this, manager()); }

void RestaurantPlate::autoServePowerUpisActive() {}

void RestaurantPlate::findId() { shelf_steps::findPlateDish(*this, restaurant_); }

void RestaurantPlate::increaseDoubleTapCounter() { shelf_steps::countUnmatchedTap(*this, manager()); }

void RestaurantPlate::placeMainItemInPlate(engine::GameObject* item) {
  shelf_steps::layMainItem(*this, item, /*keepScale=*/false);
}

void RestaurantPlate::serveFilled(bool closesHint) {
  shelf_steps::serveFilledPlate(*this, manager(), closesHint);
}

engine::Routine RestaurantPlate::serveAfterASecond() {
  co_await engine::wait(1.0);
  // The manager is asked for after the wait, so the one held at that moment counts; null means no
  // serve.
  if (PlateManager* plates = manager()) plates->clickedOnPlate(&gameObject());
}
