#pragma once

#include "stations/table2/Table2_Stove.h"

// The octopus stove.
class Table2_OctopusStove : public Table2_Stove {
 public:
  // A plain call of the base chain.
  void getItem(engine::GameObject* item) override;
  void setTimes() override;
  // Opens with the stored octopus-stove count and marks the no-burn levels.
  void upgradeItems() override;
  // The octopus chain's cooked step on its teaching levels.
  void playTutorial() override;
};
