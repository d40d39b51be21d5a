#pragma once

#include "upgrades/UpgradeItems.h"

// Base of the restaurant-4 upgrade buttons: the restaurant's badge levels.
class Table4_Upgrades : public UpgradeItems {
 public:
  void levelNumberForRecommendation() override { levelNumbersForUpgrade = {10, 15}; }
};
