#pragma once

#include "kitchen/ReadyToServeItems.h"

class Table1;
class Table1_ReadyToServeItemHolder;

// A cake from the cake maker, waiting on a holder until it is tapped and served.
class Table1_Cake : public ReadyToServeItems {
 public:
  void onTap(const engine::TapEvent& event) override;
  void onServingAction() override;
  void findId() override;
  // Pictures of the cake maker's level.
  void upgradeItem() override;
  // Serves itself while it sits on a holder under auto-serve. Nothing calls it.
  void serveDrinkAuto();
  // Destroys the cake. Nothing calls it.
  void deleteObject() { gameObject().destroy(); }

  void visitFields(engine::FieldVisitor& v) override;

  engine::Ref<Table1> table;
  engine::Ref<Table1_ReadyToServeItemHolder> readyToserveItemHolder;  // set when it is placed
};
