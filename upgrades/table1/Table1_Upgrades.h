#pragma once

#include "upgrades/UpgradeItems.h"

// Base of the restaurant-1 upgrade buttons: the restaurant's badge levels.
class Table1_Upgrades : public UpgradeItems {
 public:
  void levelNumberForRecommendation() override { levelNumbersForUpgrade = {10, 15}; }
};
