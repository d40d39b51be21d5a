#pragma once

#include "stations/table3/Table3_ReadyToServeItemHolder.h"

// Where a pie waits for its toppings and its customer. It opens once the player is past level 53.
class Table3_PieHolder : public Table3_ReadyToServeItemHolder {
 public:
  using ReadyToServeItemHolder::placeItemOnPosition;
  void placeItemOnPosition(engine::GameObject* item) override;
  void upgradeHolders() override;

  void visitFields(engine::FieldVisitor& v) override;

  engine::Ref<engine::GameObject> itemInHolder;  // the object last placed on the holder
};
