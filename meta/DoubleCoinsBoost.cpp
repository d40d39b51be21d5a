/*
 * Supplies the double coins values that the Boosts base class works with.
 */
#include "meta/DoubleCoinsBoost.h"

#include "data/GameConstants.h"
#include "data/GameEconomy.h"
#include "engine/core/ComponentRegistry.h"

PANQUETTE_REGISTER_COMPONENT(DoubleCoinsBoost);

const Boosts::BoostMember* DoubleCoinsBoost::member() const {
  // Static, so the returned pointer stays valid and all instances share one table. The level test
  // is strict: 16 is still closed, 17 is open.
  static const BoostMember kMember{"double coins",
                                   [](int level) { return level > 16; },
                                   GameConstants::numberOfDoubleCoinsBoosts,
                                   GameConstants::doubleCoinsBoostFirstUse,
                                   GameConstants::doubleCoins,
                                   &GameEconomy::priceOfDoubeleCoinsBoostPack};
  return &kMember;
}
