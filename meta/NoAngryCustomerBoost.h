#pragma once

#include "meta/Boosts.h"

// The no angry customers booster: open once the stored "LevelNumber" is 14 or above.
class NoAngryCustomerBoost : public Boosts {
 protected:
  const BoostMember* member() const override;
};
