#pragma once

#include <string_view>
#include <vector>

#include "upgrades/UpgradeRow.h"

// The balance of every upgrade button of the four restaurants, one row per button class.
class UpgradeCatalogue {
 public:
  static const std::vector<UpgradeRow>& rows();
  // The row of a button class; an empty row (logged) for an unknown name.
  static const UpgradeRow& row(std::string_view className);
};
