#pragma once

#include "engine/core/Routine.h"
#include "kitchen/Plate.h"

class PlateManager;

// What the four restaurants' plate bases share: dish ids from their restaurant's catalogue, the tap
// that sends a plate with its main item to the customers, the unmatched-tap rule, and the cooked
// main item laid at scale 1 with its in-plate picture. Each base keeps its own plateManager field,
// of its restaurant's manager, and hands it out through manager().
class RestaurantPlate : public Plate {
 public:
  // A plate without its main item plays its tap clip; one with it goes to the customers.
  void onTap(const engine::TapEvent& event) override;
  // Restaurant plates are always served by a tap.
  void autoServePowerUpisActive() override;
  void findId() override;
  // A second unmatched tap inside the window throws the plate into the bin.
  void increaseDoubleTapCounter() override;
  void placeMainItemInPlate(engine::GameObject* item) override;

 protected:
  // `restaurant`: 0 to 3, the catalogue the dish ids come from.
  explicit RestaurantPlate(int restaurant) : restaurant_(restaurant) {}
  // The plate's manager, or null.
  virtual PlateManager* manager() const = 0;
  // The tap of a concrete plate: nothing without its main item; the hint closes when `closesHint`;
  // then the plate goes to the customers.
  void serveFilled(bool closesHint);
  // One second, then the plate goes to the customers as a tap would send it.
  engine::Routine serveAfterASecond();

 private:
  int restaurant_;
};
