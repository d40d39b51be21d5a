#pragma once

#include <string>

#include "kitchen/Plate.h"

class Table3_PlateManager;

// Restaurant 3's plate base: the restaurant's dish catalogue, its plate manager, the way a cooked
// main item is laid on the plate and the unmatched-tap rule.
class Table3_Plate : public Plate {
 public:
  // An empty or unclickable plate only plays "Click Item"; a filled one goes to the customers.
  void onTap(const engine::TapEvent& event) override;
  // Restaurant plates are always served by a tap.
  void autoServePowerUpisActive() override;
  void findId() override;
  void increaseDoubleTapCounter() override;
  void placeMainItemInPlate(engine::GameObject* item) override;

  void visitFields(engine::FieldVisitor& v) override;

  engine::Ref<Table3_PlateManager> plateManager;

 protected:
  // The concrete plates' tap: nothing while empty; closes the hint when `closesHint`; serves.
  void serveTap(bool closesHint);
};
