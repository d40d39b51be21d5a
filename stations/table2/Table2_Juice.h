#pragma once

#include <string>
#include <vector>

#include "kitchen/ReadyToServeItems.h"

class Table2;
class Table2_ReadyToServeItemHolder;

// A juice glass standing in its holder: filled by the jug, served by a tap, and back empty in its
// holder once it reached its customer, asking for a refill.
class Table2_Juice : public ReadyToServeItems {
 public:
  // A full glass goes to the customers; an empty or filling one plays its tap clip.
  void onTap(const engine::TapEvent& event) override;
  // Back in its holder, empty, and asks for a refill.
  void onServingAction() override;
  void findId() override;
  // Pictures by the jug's level, then asks to be filled.
  void upgradeItem() override;
  // Serves the glass while auto-serve is on. Nothing calls it.
  void serveDrinkAuto();

  void visitFields(engine::FieldVisitor& v) override;

  engine::Ref<Table2> table;
  engine::Ref<Table2_ReadyToServeItemHolder> readyToserveItemHolder;  // the holder it stands in
  engine::Ref<engine::GameObject> positionOfJug;                      // where the jug pours from
  bool isFilled = false;
  std::vector<std::string> fillImages;  // the juice picture by the jug's level

 private:
  void askForFill();
};
