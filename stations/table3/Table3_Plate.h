#pragma once

#include "stations/RestaurantPlate.h"

class Table3_PlateManager;

// Restaurant 3's plate base: the restaurant's dish catalogue, its plate manager, the way a cooked
// main item is laid on the plate and the unmatched-tap rule.
class Table3_Plate : public RestaurantPlate {
 public:
  Table3_Plate() : RestaurantPlate(2) {}

  void visitFields(engine::FieldVisitor& v) override;

  engine::Ref<Table3_PlateManager> plateManager;

 protected:
  PlateManager* manager() const override;
  // The concrete plates' tap: nothing while empty; closes the hint when `closesHint`; serves.
  void serveTap(bool closesHint) { serveFilled(closesHint); }
};
