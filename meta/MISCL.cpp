/*
 * Handles two animation events: one plays a sound through menu_sounds, the other sets the customer
 * state on the Animator of the same object, or does nothing without one.
 */
#include "meta/MISCL.h"

#include "data/GameConstants.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Animator.h"
#include "meta/MenuSounds.h"

PANQUETTE_REGISTER_COMPONENT(MISCL);
PANQUETTE_REGISTER_METHOD(MISCL, ButtonPopSound);
PANQUETTE_REGISTER_METHOD(MISCL, changeConditionOfCustomerToNormal);

void MISCL::ButtonPopSound() { menu_sounds::play(&SoundManager::levelButtonAppearSound); }

void MISCL::changeConditionOfCustomerToNormal() {
  if (auto* animator = gameObject().getComponent<engine::Animator>())
    animator->setInteger(GameConstants::customerState, GameConstants::normalAnimCustomer);
}
