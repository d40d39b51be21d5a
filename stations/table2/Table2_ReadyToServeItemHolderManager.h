#pragma once

#include "kitchen/ReadyToServeItemHolderManager.h"

class Table2;
class Table2_Juice;

// Restaurant 2's holder manager: the generic routing for the vegetable cups, and the jug's round of
// the glasses (which glass it fills next, or home).
class Table2_ReadyToServeItemHolderManager : public ReadyToServeItemHolderManager {
 public:
  // The jug fills the glass (through the level controller).
  void fillGlass(Table2_Juice* glass);
  // The jug has filled a glass: the first unlocked glass holder whose glass is empty is next;
  // none: the jug goes home.
  void glassFilled() override;

  void visitFields(engine::FieldVisitor& v) override;

  engine::Ref<Table2> table;
};
