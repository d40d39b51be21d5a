#pragma once

#include "kitchen/Table.h"

class Table2_Jug;
class Table2_Juice;

// The level controller of the restaurant-2 kitchen: the jug and the glasses' round go through it.
class Table2 : public Table {
 public:
  // The jug first, then the stations; the cucumber and its tray come and go together.
  void UpgradeAllItems() override;
  // The jug filled a glass: the holder manager picks the next glass or sends the jug home.
  void glassFilled() override;

  void fillGlass(Table2_Juice* glass);
  void placeJugOnOrignalPlace();

  void visitFields(engine::FieldVisitor& v) override;

  engine::Ref<Table2_Jug> tableJug;

 private:
  // A cucumber without its tray (or a tray without its cucumber) could never make a dish: when
  // either is unlocked, both are.
  void unlockCucumberWithTray();
};
