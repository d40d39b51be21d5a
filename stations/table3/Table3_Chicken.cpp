/*
 * Lets a waiting chicken be tapped into a soup and cuts its tie to the holder once it is there.
 * The holder sets table3_ChickenHolder, aquireNumber and hasArrived; onTap relies on them, and
 * releaseHolder undoes the link and the arrival.
 */
#include "stations/table3/Table3_Chicken.h"

#include "data/GameConstants.h"
#include "data/GameEconomy.h"
#include "engine/base/Log.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Animator.h"
#include "stations/StationSteps.h"
#include "stations/table3/Table3_ChickenHolder.h"
#include "stations/table3/Table3_ItemManager.h"

PANQUETTE_REGISTER_COMPONENT(Table3_Chicken);

namespace support = station_steps;

void Table3_Chicken::onTap(const engine::TapEvent&) {
  if (isBeingTrashed) return;
  // A chicken still flying, or one already released from its holder, fails this test and only
  // clicks.
  if (isClickable && !isBurnt && !isCooked && hasArrived && table3_ChickenHolder) {
    // The hint is closed once per chicken, on its first valid tap.
    if (!HastutorialRun) {
      HastutorialRun = true;
      support::closeHint();
    }
    // Scale and animation are settled before the manager takes over the object.
    gameObject().setLocalScale({1.0f, 1.0f});
    if (auto* animator = getComponent<engine::Animator>()) animator->stop();
    setPrice();
    if (engine::GameObject* particles = unlockParticles.get()) particles->setActive(false);
    if (ItemManager* manager = itemManager.get()) {
      manager->assignMeatToStove(&gameObject());
    } else {
      engine::logError(gameObject().name(), ": no item manager; the chicken stays");
    }
  }
  support::playClickClip(gameObject());
}

void Table3_Chicken::upgradeItems() {
  upgradeFromLevel(GameConstants::upgradeTable3ChickenSteamer, GameConstants::table3Chicken, true);
}

void Table3_Chicken::setPrice() {
  if (GameEconomy* economy = support::economy("the chicken's price"))
    priceOfItem = economy->PRICE_OF_TABLE_3_CHICKEN();
}

void Table3_Chicken::releaseHolder() {
  // The place is given back while the holder reference is still set. Clearing the reference
  // afterwards also makes the holder's arrived ignore this chicken.
  if (Table3_ChickenHolder* holder = table3_ChickenHolder.get()) holder->releasePosition(aquireNumber);
  // In the soup it belongs to the stove, not the holder any more.
  table3_ChickenHolder.reset();
  hasArrived = false;
}

void Table3_Chicken::visitFields(engine::FieldVisitor& v) {
  Table3_CookingItem::visitFields(v);
  v("table3_ChickenHolder", table3_ChickenHolder);
  v("aquireNumber", aquireNumber);
}
