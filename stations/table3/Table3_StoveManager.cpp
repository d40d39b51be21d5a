/*
 * Routes an item to the first stove in list order that can take it: an empanada to a fryer, a soup
 * mixture to a soup stove, and corn, tomato or chicken into a soup that accepts add-ons. The scan
 * ends at the first match, so one call fills at most one stove. An item that reaches the end of
 * the scan is destroyed unless it is a chicken.
 */
#include "stations/table3/Table3_StoveManager.h"

#include "data/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/core/ComponentRegistry.h"
#include "kitchen/CookingItem.h"
#include "kitchen/StationSupport.h"
#include "stations/table3/Table3_Chicken.h"
#include "stations/table3/Table3_Corn.h"
#include "stations/table3/Table3_Empanada.h"
#include "stations/table3/Table3_EmpanadaFryer.h"
#include "stations/table3/Table3_Soup.h"
#include "stations/table3/Table3_SoupStove.h"
#include "stations/table3/Table3_Tomato.h"

PANQUETTE_REGISTER_COMPONENT(Table3_StoveManager);

using station_support::isKind;

namespace {

bool isSoupAddOn(const engine::GameObject& item) {
  return isKind<Table3_Tomato>(item) || isKind<Table3_Corn>(item) || isKind<Table3_Chicken>(item);
}

}  // namespace

void Table3_StoveManager::placeItemOnStove(engine::GameObject* item) {
  if (station_support::isGone(item, "Table3_StoveManager::placeItemOnStove")) return;
  auto* cooking = item->getComponent<CookingItem>();
  // An item that already cooks, or an add-on already in a soup, goes nowhere else.
  if (cooking && cooking->occupiesStove) {
    engine::logDebug("Item ", item->name(), " already lies on a stove; left where it is");
    return;
  }
  for (const auto& entry : stoves) {
    Stove* stove = entry.get();
    if (!stove) continue;
    // The kind test sits in the same condition, so an item that is no empanada skips this branch
    // even at a fryer.
    if (auto* fryer = dynamic_cast<Table3_EmpanadaFryer*>(stove); fryer && isKind<Table3_Empanada>(*item)) {
      if (!fryer->isFree || fryer->isLocked) continue;
      station_support::playEffect(&SoundManager::itemTapSound);
      fryer->getItem(item);
      return;
    }
    auto* soup = dynamic_cast<Table3_SoupStove*>(stove);
    if (!soup) continue;
    if (isKind<Table3_Soup>(*item)) {
      // Being free is not enough here: the mixture flag must be clear as well.
      if (!soup->isFree || soup->isLocked || soup->isMixtureAdded) continue;
      station_support::playEffect(&SoundManager::itemTapSound);
      soup->getItem(item);
      return;
    }
    if (isSoupAddOn(*item) && soup->canAdOnAdded()) {
      station_support::playEffect(&SoundManager::itemTapSound);
      soup->addAdonInSoup(item);
      return;
    }
  }
  // A chicken waits on its holder for the next cooked mixture; anything else is a copy no stove
  // wants.
  if (isKind<Table3_Chicken>(*item)) return;
  // Also reached when the suitable stoves are all busy or locked, so an empanada sent while no
  // fryer is free ends here.
  item->destroy();
}
