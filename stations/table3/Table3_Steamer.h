#pragma once

#include <string>
#include <vector>

#include "kitchen/Maker.h"

class Table3_Chicken;

// The chicken steamer: a tap steams a batch of chickens (steamer level + 1) and hands them to the
// chicken holder beside it.
class Table3_Steamer : public Maker {
 public:
  void startMaker() override;
  void upgradeItem() override;
  void onTap(const engine::TapEvent& event) override;
  // timeToMake for the next cycle; startMaker works the same value out itself.
  void setTime();

  void visitFields(engine::FieldVisitor& v) override;

  std::vector<std::string> closeSprite;  // closed-steamer pictures by level
  engine::Ref<Table3_Chicken> chicken;   // the template lying on the steamer; batches copy it
  std::string closedSprite;              // the closed picture of the current level
  std::string openSprite;                // the open picture of the current level

 private:
  static void endOfCycle(Maker& machine);
};
