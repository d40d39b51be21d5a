#pragma once

#include "stations/table4/Table4_Stove.h"

// The egg stove: the egg's cooking and burning times, its unlock by the stove upgrade, the no-burn
// tutorial levels and the tutorial id of each egg level.
class Table4_EggStove : public Table4_Stove {
 public:
  void setTimes() override;
  void upgradeItems() override;
  void playTutorial() override;
};
