/*
 * Turns a finished soup into a dish on its plate: scalePlate adds up the prices of the mixture and
 * its add-on, records the add-on's name and then has findId work out the dish. Upgrading opens the
 * plate only far enough into the game, but sets its name in either case.
 */
#include "stations/table3/Table3_SoupPlate.h"

#include "data/GameConstants.h"
#include "data/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/core/ComponentRegistry.h"
#include "kitchen/StationSupport.h"
#include "kitchen/TappingItems.h"
#include "stations/ShelfSteps.h"
#include "stations/StationSteps.h"
#include "stations/table3/Table3_PlateManager.h"
#include "stations/table3/Table3_Support.h"

PANQUETTE_REGISTER_COMPONENT(Table3_SoupPlate);

namespace support = station_steps;

namespace {
constexpr int kFirstOpenAfter = 52;
}  // namespace

void Table3_SoupPlate::onTap(const engine::TapEvent&) { serveTap(true); }

void Table3_SoupPlate::upgradeItems() {
  // Completed level 52 is enough, 51 is not.
  if (table3_support::completedLevel(*this, plateManager ? plateManager->table.get() : nullptr) >=
      kFirstOpenAfter) {
    shelf_steps::switchOnPlate(*this, GameConstants::unlockTable3SoupPlates, GameConstants::table3SoupPlate);
  }
  nameOfItem = GameConstants::table3SoupPlate;
}

void Table3_SoupPlate::scalePlate(engine::GameObject* soup) {
  if (station_support::isGone(soup, "Table3_SoupPlate::scalePlate")) return;
  station_support::playEffect(&SoundManager::placePlateSound);
  // Prices are added to what the plate already holds: a mixture at 10 with an add-on at 4 raises
  // it by 14.
  if (auto* mixture = soup->getComponent<TappingItems>()) priceOfServingItem += mixture->priceOfItem;
  // The hidden add-on names the soup.
  for (const auto& child : soup->children()) {
    if (auto* addOn = child->getComponent<TappingItems>()) {
      orderNames.push_back(addOn->nameOfItem);
      priceOfServingItem += addOn->priceOfItem;
    }
  }
  if (engine::GameObject* container = parentOfItems.get()) table3_support::squash(*container);
  // Called after the loop, when the add-on's name is already in orderNames.
  findId();
}
