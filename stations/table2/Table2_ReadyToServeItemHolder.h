#pragma once

#include "kitchen/ReadyToServeItemHolder.h"

class Table2_Juice;
class Table2_ReadyToServeItemHolderManager;

// Restaurant 2's holder base.
class Table2_ReadyToServeItemHolder : public ReadyToServeItemHolder {
 public:
  // Asks the manager to have the jug fill the glass. Nothing calls it.
  void fillGlass(Table2_Juice* glass);

  void visitFields(engine::FieldVisitor& v) override;

  engine::Ref<Table2_ReadyToServeItemHolderManager> readyToServeItemHolderManager;
};
