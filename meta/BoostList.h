#pragma once

#include <string>

// What the map's pre-level booster dialog offers the map's hub: every booster button of its list
// re-reads its stock, or shows its recommendation badge for a level-job key ("17-2").
class BoostList {
 public:
  virtual ~BoostList() = default;
  virtual void updateBoosts() = 0;
  virtual void showRecomendIfNeeded(const std::string& levelJobKey) = 0;
};
