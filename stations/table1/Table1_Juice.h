#pragma once

#include <string>
#include <vector>

#include "kitchen/ReadyToServeItems.h"

class Table1;
class Table1_ReadyToServeItemHolder;

// A juice from the juicer, waiting on a holder until it is tapped and served; serving it starts
// the juicer again when it is idle.
class Table1_Juice : public ReadyToServeItems {
 public:
  void onTap(const engine::TapEvent& event) override;
  void onServingAction() override;
  void findId() override;
  // Pictures of the juicer's level.
  void upgradeItem() override;
  // Serves itself while it sits on a holder under auto-serve. Nothing calls it.
  void serveDrinkAuto();
  // Destroys the juice. Nothing calls it.
  void deleteObject() { gameObject().destroy(); }

  void visitFields(engine::FieldVisitor& v) override;

  engine::Ref<Table1> table;
  engine::Ref<Table1_ReadyToServeItemHolder> readyToserveItemHolder;  // set when it is placed
  std::vector<std::string> fillImages;                                // fill picture per level
};
