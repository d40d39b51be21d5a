#pragma once

#include "kitchen/ReadyToServeItemHolderManager.h"

class Table3;

// Restaurant 3's holder manager: the generic holder and topping rules, with its controller.
class Table3_ReadyToServeItemHolderManager : public ReadyToServeItemHolderManager {
 public:
  void visitFields(engine::FieldVisitor& v) override;

  engine::Ref<Table3> table;
};
