/*
 * Works over a list of upgrade buttons: it passes taps to the map hub, picks the price plate
 * pictures and answers whether something is left to buy or recommended. The answers rest on fields
 * the buttons set in updateStatusOfUpgrade, so the public questions refresh buttons before reading
 * them. Empty entries in the list are skipped.
 */
#include "upgrades/UpgradeItemsManager.h"

#include "data/GameEconomy.h"
#include "data/ProductsGame.h"
#include "engine/base/Log.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "upgrades/UpgradeClickReceiver.h"

PANQUETTE_REGISTER_COMPONENT(UpgradeItemsManager);
PANQUETTE_REGISTER_METHOD(UpgradeItemsManager, loadSprites);
PANQUETTE_REGISTER_METHOD(UpgradeItemsManager, updateAllUpgrades);

void UpgradeItemsManager::visitFields(engine::FieldVisitor& v) {
  v("levelAndUpgradeManager", levelAndUpgradeManager);
  v("upgradeItems", upgradeItems);
  v("totalCoins", totalCoins);
}

// Without an economy the -1 matches no button whose table number is 0 or more.
int UpgradeItemsManager::currentRestaurant() {
  GameEconomy* economy = GameEconomy::instance.get();
  return economy ? economy->gpNumber : -1;
}

int UpgradeItemsManager::coinBalance() {
  GameEconomy* economy = GameEconomy::instance.get();
  return economy ? economy->SET_GET_TOTAL_COINS_OF_GAME() : 0;
}

// A price equal to the balance is affordable. A button of another restaurant does not count,
// however many coins there are.
bool UpgradeItemsManager::affordableHere(const UpgradeItems& item, int balance) const {
  return balance >= item.priceOfUpgrade && !item.isUpgradedComplete && item.isUnlocked &&
         item.tableNumber == currentRestaurant();
}

void UpgradeItemsManager::clickOnItemForUpgrade(engine::GameObject& item) {
  // The cast gives null both for an unset reference and for a component that is not an
  // UpgradeClickReceiver.
  auto* hub = dynamic_cast<UpgradeClickReceiver*>(levelAndUpgradeManager.get());
  if (!hub) {
    engine::logError("upgrade manager: no map hub to open the upgrade of ", item.name());
    return;
  }
  hub->clickOnItemForUpgrade(item);
}

// The button passed in is not used: the balance is shared, so the plates of the whole list are
// chosen again. No button is refreshed here, which keeps the call from changeStatusOfUpgradeItem
// from looping.
void UpgradeItemsManager::recommendOption(UpgradeItems&) {
  for (const auto& ref : upgradeItems) {
    UpgradeItems* item = ref.get();
    if (!item) continue;
    totalCoins = coinBalance();
    engine::GameObject* plate = item->priceInfo.get();
    engine::Image* look = plate ? plate->getComponent<engine::Image>() : nullptr;
    std::size_t index = 0;
    if (affordableHere(*item, totalCoins)) {
      index = 2;
    } else if (item->isUnlocked) {
      index = 1;
    } else {
      continue;
    }
    if (look && index < item->differentButtons.size()) look->setSprite(item->differentButtons[index]);
  }
}

bool UpgradeItemsManager::checkIsAllItemsUpgraded() {
  const int current = currentRestaurant();
  for (const auto& ref : upgradeItems) {
    UpgradeItems* item = ref.get();
    if (!item) continue;
    item->updateStatusOfUpgrade();
    if (!item->isUpgradedComplete && item->tableNumber == current) {
      engine::logDebug("Availables");
      // Stops at the first unfinished button of this restaurant, so those after it in the list
      // have not been refreshed.
      return false;
    }
  }
  return true;
}

bool UpgradeItemsManager::isAnyRecomendationAvailabe() {
  updateAllUpgrades();
  for (const auto& ref : upgradeItems) {
    UpgradeItems* item = ref.get();
    if (!item) continue;
    totalCoins = coinBalance();
    // The badge flag counts for a button of any restaurant, the price test only for the current
    // one.
    if (affordableHere(*item, totalCoins) || item->isRecommendationAvailable) return true;
  }
  return false;
}

void UpgradeItemsManager::upgradeAllITemStatus() {
  updateAllUpgrades();
  loadSprites();
}

bool UpgradeItemsManager::shouldUpgradeButtonShow() {
  engine::logDebug("shouldUpgradeBtnShow() is called.");
  updateAllUpgrades();
  const int current = currentRestaurant();
  for (const auto& ref : upgradeItems) {
    if (UpgradeItems* item = ref.get(); item && item->tableNumber == current && !item->isUpgradedComplete) {
      return true;
    }
  }
  return false;
}

void UpgradeItemsManager::loadSprites() {
  ProductsGame* products = ProductsGame::instance.get();
  GameEconomy* economy = GameEconomy::instance.get();
  if (!products || !economy) {
    engine::logError("upgrade manager: order pictures not rebuilt, the dish catalogue or economy is missing");
    return;
  }
  products->loadTableStuff(economy->gpNumber);
}

// An unlocked button's refresh ends in its manager's recommendOption, which walks the list again:
// 10 unlocked buttons make 10 walks over 10 entries.
void UpgradeItemsManager::updateAllUpgrades() {
  for (const auto& ref : upgradeItems) {
    if (UpgradeItems* item = ref.get()) item->updateStatusOfUpgrade();
  }
}
