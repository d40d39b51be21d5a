#pragma once

#include "meta/Boosts.h"

// The double coins booster: open once the stored "LevelNumber" is above 16.
class DoubleCoinsBoost : public Boosts {
 protected:
  const BoostMember* member() const override;
};
