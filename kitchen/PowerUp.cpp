#include "kitchen/PowerUp.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "kitchen/AutoServeCustomerBoost.h"
#include "kitchen/Table.h"

PANQUETTE_REGISTER_COMPONENT(PowerUp);

void PowerUp::activeAnyPowerUpAvailable() {
  // filled in with the level flow
}

void PowerUp::activePowerUp(int) {
  // filled in with the level flow
}

void PowerUp::resetPowerUps() {
  // filled in with the level flow
}

void PowerUp::autoServePowerUpisActive() {
  // filled in with the level flow
}

void PowerUp::clickOnAutoServePowerUp() {
  // filled in with the level flow
}

void PowerUp::diableAutoServe() {
  // filled in with the level flow
}

void PowerUp::visitFields(engine::FieldVisitor& v) {
  v("table", table);
  v("positions", positions);
  v("autoServe", autoServe);
  v("isHappyCustomers", isHappyCustomers);
  v("isBurntSave", isBurntSave);
  v("isInstantCooking", isInstantCooking);
  v("isDoubleCoins", isDoubleCoins);
  v("informationDialogue", informationDialogue);
  v("boostDialogue", boostDialogue);
  v("powerUpImages", powerUpImages);
}
