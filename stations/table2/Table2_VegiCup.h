#pragma once

#include "kitchen/ReadyToServeItems.h"

class Table2;
class Table2_ReadyToServeItemHolder;

// A vegetable cup from its maker, waiting on a holder to be served.
class Table2_VegiCup : public ReadyToServeItems {
 public:
  void onTap(const engine::TapEvent& event) override;
  // Frees its holder and goes.
  void onServingAction() override;
  void findId() override;
  void upgradeItem() override;
  // Serves the cup while auto-serve is on. Nothing calls it.
  void serveDrinkAuto();

  void visitFields(engine::FieldVisitor& v) override;

  engine::Ref<Table2> table;
  engine::Ref<Table2_ReadyToServeItemHolder> readyToserveItemHolder;  // set when it is placed
};
