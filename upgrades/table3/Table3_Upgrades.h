#pragma once

#include "upgrades/UpgradeItems.h"

// Base of the restaurant-3 upgrade buttons: the restaurant's badge levels.
class Table3_Upgrades : public UpgradeItems {
 public:
  void levelNumberForRecommendation() override { levelNumbersForUpgrade = {60, 70}; }
};
