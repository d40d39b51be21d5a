#pragma once

#include <string>

#include "stations/RestaurantPlate.h"

class Table2_PlateManager;

// Restaurant 2's plate base: dish ids from the restaurant-2 catalogue and the cooked main item laid
// flat on the plate.
class Table2_Plate : public RestaurantPlate {
 public:
  Table2_Plate() : RestaurantPlate(1) {}

  void visitFields(engine::FieldVisitor& v) override;

  engine::Ref<Table2_PlateManager> plateManager;

 protected:
  PlateManager* manager() const override;
  // The concrete plates' shared steps: the tap that closes the plate hint once it was played and
  // the switch-on by the stored plate count.
  void concreteTap(const std::string& tutorialKey);
  void switchOn(const std::string& unlockKey, const std::string& plateId);
};
