#pragma once

#include <string>

#include "stations/RestaurantPlate.h"

class Table1_PlateManager;

// Restaurant 1's plate base: dish ids from the restaurant-1 catalogue, the cooked main item laid
// at scale 1 with its in-plate picture, and two unmatched taps throw the plate away.
class Table1_Plate : public RestaurantPlate {
 public:
  Table1_Plate() : RestaurantPlate(0) {}

  void visitFields(engine::FieldVisitor& v) override;

  engine::Ref<Table1_PlateManager> plateManager;

 protected:
  PlateManager* manager() const override;
  // The tap of the concrete plates: nothing without the main item; the hint closes once the
  // plate's tutorial key is 1; then the plate goes to the customers.
  void servePlateTap(const std::string& tutorialKey);
  // One second, then the plate goes to the customers as a tap would send it. Nothing starts it.
  engine::Routine waitAndServe() { return serveAfterASecond(); }
};
