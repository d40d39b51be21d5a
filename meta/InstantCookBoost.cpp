/*
 * Supplies the shared booster code with the settings that make it the instant cooking booster.
 */
#include "meta/InstantCookBoost.h"

#include "data/GameConstants.h"
#include "data/GameEconomy.h"
#include "engine/core/ComponentRegistry.h"

PANQUETTE_REGISTER_COMPONENT(InstantCookBoost);

const Boosts::BoostMember* InstantCookBoost::member() const {
  // Built on the first call and kept until the program ends, so the returned pointer stays valid.
  static const BoostMember kMember{"instant cooking",
                                   [](int level) { return level > 8; },
                                   GameConstants::numberOfInstantCookBoosts,
                                   GameConstants::instantCookBoostFirstUse,
                                   GameConstants::instantCooking,
                                   &GameEconomy::priceOfInstantBoostPack};
  return &kMember;
}
