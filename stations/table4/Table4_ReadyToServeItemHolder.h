/*
 * Adds a table and a holder manager reference to the shared holder; both types are only forward
 * declared here.
 */
#pragma once

#include "kitchen/ReadyToServeItemHolder.h"

class Table4;
class Table4_ReadyToServeItemHolderManager;

// Restaurant 4's holder base.
class Table4_ReadyToServeItemHolder : public ReadyToServeItemHolder {
 public:
  void visitFields(engine::FieldVisitor& v) override;

  engine::Ref<Table4> table;
  engine::Ref<Table4_ReadyToServeItemHolderManager> readyToServeItemHolderManager;
};
