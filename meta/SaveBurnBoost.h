#pragma once

#include "meta/Boosts.h"

// The no burnt items booster: open once the stored "LevelNumber" is above 10.
class SaveBurnBoost : public Boosts {
 protected:
  const BoostMember* member() const override;
};
