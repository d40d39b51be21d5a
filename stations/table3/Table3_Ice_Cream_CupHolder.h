#pragma once

#include "stations/table3/Table3_ReadyToServeItemHolder.h"

// Where an ice cream waits for its topping and its customer.
class Table3_Ice_Cream_CupHolder : public Table3_ReadyToServeItemHolder {
 public:
  using ReadyToServeItemHolder::placeItemOnPosition;
  void placeItemOnPosition(engine::GameObject* item) override;
  void upgradeHolders() override;

  void visitFields(engine::FieldVisitor& v) override;

  engine::Ref<engine::GameObject> itemInHolder;  // the object last placed on the holder
};
