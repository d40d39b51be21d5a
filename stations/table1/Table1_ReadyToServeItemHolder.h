/*
 * Gives the cake and juice holders a common type that a dish can link to, with references to
 * restaurant 1's own controller and manager.
 */
#pragma once

#include "kitchen/ReadyToServeItemHolder.h"

class Table1;
class Table1_ReadyToServeItemHolderManager;

// Restaurant 1's holder base.
class Table1_ReadyToServeItemHolder : public ReadyToServeItemHolder {
 public:
  void visitFields(engine::FieldVisitor& v) override;

  engine::Ref<Table1> table;
  engine::Ref<Table1_ReadyToServeItemHolderManager> readyToServeItemHolderManager;
};
