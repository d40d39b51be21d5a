#pragma once

#include "kitchen/ReadyToServeItems.h"

class Table3;
class Table3_ReadyToServeItemHolder;

// A juice from the juicer; serving one starts the juicer again.
class Table3_Juice : public ReadyToServeItems {
 public:
  void onTap(const engine::TapEvent& event) override;
  void onServingAction() override;
  void findId() override;
  void upgradeItem() override;

  void visitFields(engine::FieldVisitor& v) override;

  engine::Ref<Table3> table;
  engine::Ref<Table3_ReadyToServeItemHolder> readyToserveItemHolder;  // the holder it sits on
};
