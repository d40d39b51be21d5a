#pragma once

#include "stations/table1/Table1_Stove.h"

// The tikka stove: no burning on levels 11, 14 and 17; it teaches the tikka dishes.
class Table1_TikkaStove : public Table1_Stove {
 public:
  void setTimes() override;
  // Unlocks by the tikka stove count; also reads whether this level lets food burn.
  void upgradeItems() override;
  // The tutorial id of the level's tikka dish, once an item is cooked.
  void playTutorial() override;
  // Reads the no-burn levels from the level controller's level number.
  void start() override;
};
