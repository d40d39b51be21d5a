/*
 * Supplies the record that sets this booster apart from the others: its name, unlock test,
 * constants and pack price. Level 10 stays locked and 11 opens it.
 */
#include "meta/SaveBurnBoost.h"

#include "data/GameConstants.h"
#include "data/GameEconomy.h"
#include "engine/core/ComponentRegistry.h"

PANQUETTE_REGISTER_COMPONENT(SaveBurnBoost);

const Boosts::BoostMember* SaveBurnBoost::member() const {
  // Static, so the returned pointer outlives the call.
  static const BoostMember kMember{"no burnt items",
                                   [](int level) { return level > 10; },
                                   GameConstants::numberOfNoBurnBoosts,
                                   GameConstants::noBurnBoostFirstUse,
                                   GameConstants::noBurnStove,
                                   &GameEconomy::priceOfNoBurntBoostPack};
  return &kMember;
}
