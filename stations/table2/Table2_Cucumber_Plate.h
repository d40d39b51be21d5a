#pragma once

#include <vector>

#include "stations/table2/Table2_Plate.h"

// The tray of cucumber slices, one slice per place. Its tap is the plate default (it never holds a
// main item, so it only plays its tap clip).
class Table2_Cucumber_Plate : public Table2_Plate {
 public:
  // Shows the tray by its unlock mark.
  void upgradeItems() override;
  // Lays a slice on the tray at place placeNumber.
  void placeCucumberInPlate(engine::GameObject* item, int placeNumber);
  // Shown exactly when "Unlock_Item_Status" + its object name is 1; the first time with its sound.
  void DoActiveItems() override;
  // Place placeNumber is free again.
  void freeTray(int placeNumber);

  void awake() override;
  void visitFields(engine::FieldVisitor& v) override;

  std::vector<engine::Ref<engine::GameObject>> positions;  // the places' spots
  bool isCalled = false;                                   // the tray's tutorial id was sent

  // Runtime only, sized from positions when the tray wakes: one entry per place, the place is free.
  std::vector<bool> isfree;
};
