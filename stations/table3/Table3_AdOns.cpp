/*
 * Turns a tap on a shelf add-on into a copy that handOn delivers, and gives derived add-ons shared
 * helpers for their level and price.
 */
#include "stations/table3/Table3_AdOns.h"

#include "data/GameEconomy.h"
#include "data/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/core/ComponentRegistry.h"
#include "kitchen/StationSupport.h"
#include "stations/ShelfSteps.h"
#include "stations/StationSteps.h"
#include "stations/table3/Table3_ItemManager.h"

PANQUETTE_REGISTER_COMPONENT(Table3_AdOns);

namespace support = station_steps;

void Table3_AdOns::onTap(const engine::TapEvent&) {
  engine::GameObject* copy = shelf_steps::addOnCopy(*this);
  // No copy means the tap is over: no sound is played and nothing is handed on.
  if (!copy) return;
  station_support::playEffect(&SoundManager::itemTapSound);
  if (!itemManager) {
    engine::logError(gameObject().name(), ": no item manager; the add-on goes nowhere");
    copy->destroy();
    return;
  }
  handOn(*copy);
}

// Uses itemManager unchecked, relying on onTap having tested it first.
void Table3_AdOns::handOn(engine::GameObject& copy) { itemManager->placeItemInPlate(&copy); }

void Table3_AdOns::upgradeAdOn(const std::string& levelKey, int price, const std::string& ingredientId) {
  shelf_steps::upgradeAddOn(*this, levelKey, price, ingredientId);
}

// Returning the current price lets a caller store the result either way without losing a price
// already set.
int Table3_AdOns::priceOr(int (*read)(const GameEconomy&)) const {
  GameEconomy* economy = support::economy("an add-on's price");
  return economy ? read(*economy) : priceOfItem;
}

void Table3_AdOns::visitFields(engine::FieldVisitor& v) {
  AdOns::visitFields(v);
  v("itemManager", itemManager);
}
