#pragma once

#include "stations/table3/Table3_ReadyToServeItemHolder.h"

// Where a pie waits for its toppings and its customer.
class Table3_PieHolder : public Table3_ReadyToServeItemHolder {
 public:
  void visitFields(engine::FieldVisitor& v) override;

  engine::Ref<engine::GameObject> itemInHolder;  // the object last placed on the holder
};
