#pragma once

#include "stations/table1/Table1_Stove.h"

// The steak stove: no burning on levels 11, 15 and 17; it teaches the steak dishes.
class Table1_SteakStove : public Table1_Stove {
 public:
  void setTimes() override;
  // Unlocks by the steak stove count; also reads whether this level lets food burn.
  void upgradeItems() override;
  // The tutorial id of the level's steak dish, once an item is cooked.
  void playTutorial() override;
  // Reads the no-burn levels from the level controller's level number.
  void start() override;
};
