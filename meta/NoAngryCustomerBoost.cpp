/*
 * Supplies the record that sets this booster apart from the others: its name, unlock test,
 * constants and pack price. Level 13 stays locked and 14 opens it.
 */
#include "meta/NoAngryCustomerBoost.h"

#include "data/GameConstants.h"
#include "data/GameEconomy.h"
#include "engine/core/ComponentRegistry.h"

PANQUETTE_REGISTER_COMPONENT(NoAngryCustomerBoost);

const Boosts::BoostMember* NoAngryCustomerBoost::member() const {
  // Static, so the returned pointer stays valid after the call.
  static const BoostMember kMember{"no angry customers",
                                   [](int level) { return level >= 14; },
                                   GameConstants::numberOfCustomerBoosts,
                                   GameConstants::noAngryCustomerBoostFirstUse,
                                   GameConstants::noAngryCustomer,
                                   &GameEconomy::priceOfNoAngryBoostPack};
  return &kMember;
}
