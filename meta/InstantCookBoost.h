#pragma once

#include "meta/Boosts.h"

// The instant cooking booster: open once the stored "LevelNumber" is above 8.
class InstantCookBoost : public Boosts {
 protected:
  const BoostMember* member() const override;
};
