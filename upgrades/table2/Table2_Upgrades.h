#pragma once

#include "upgrades/UpgradeItems.h"

// Base of the restaurant-2 upgrade buttons: the restaurant's badge levels.
class Table2_Upgrades : public UpgradeItems {
 public:
  void levelNumberForRecommendation() override { levelNumbersForUpgrade = {28, 35}; }
};
