#pragma once

#include <string>
#include <vector>

#include "kitchen/ReadyToServeItems.h"

class Table4;
class Table4_ReadyToServeItemHolder;

// A cup of coffee from the coffee machine, waiting on a holder until it is tapped and served.
class Table4_Coffee : public ReadyToServeItems {
 public:
  // A cup on its holder goes to the customers; the template, or a cup not yet made, only plays its
  // tap clip.
  void onTap(const engine::TapEvent& event) override;
  // It reached its customer: the holder takes the next cup and the machine starts if idle.
  void onServingAction() override;
  void findId() override;
  // Pictures of the machine's level.
  void upgradeItem() override;
  // Serves itself while it sits on a holder under auto-serve. Nothing calls it.
  void serveDrinkAuto();
  // Destroys the cup. Nothing calls it.
  void deleteObject();

  void visitFields(engine::FieldVisitor& v) override;

  engine::Ref<Table4> table;
  engine::Ref<Table4_ReadyToServeItemHolder> readyToserveItemHolder;  // set when it is placed
  std::vector<std::string> fillImages;                                // fill picture per level
};
