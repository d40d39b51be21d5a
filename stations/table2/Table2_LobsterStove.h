#pragma once

#include "stations/table2/Table2_Stove.h"

// The lobster stove; its pan shows once the stove is open.
class Table2_LobsterStove : public Table2_Stove {
 public:
  // A plain call of the base chain.
  void getItem(engine::GameObject* item) override;
  void setTimes() override;
  // Opens with the stored lobster-stove count and marks the no-burn levels.
  void upgradeItems() override;
  // The lobster chain's cooked step on its teaching levels.
  void playTutorial() override;

  void visitFields(engine::FieldVisitor& v) override;

  engine::Ref<engine::GameObject> pan;  // shown once the stove is open
};
