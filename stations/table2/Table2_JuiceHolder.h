#pragma once

#include "stations/table2/Table2_ReadyToServeItemHolder.h"

// The stand of one juice glass. The glass never leaves it for good.
class Table2_JuiceHolder : public Table2_ReadyToServeItemHolder {
 public:
  void placeItemOnPosition(engine::GameObject* item) override;
  // Shown once the jug's level reaches the holder's number; its glass then asks to be filled.
  void upgradeHolders() override;

  void visitFields(engine::FieldVisitor& v) override;

  engine::Ref<Table2_Juice> glass;
};
