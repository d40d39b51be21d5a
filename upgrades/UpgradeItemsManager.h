#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "upgrades/UpgradeItems.h"

// The register of every upgrade button of the level map, of all four restaurants: forwards taps to
// the map's hub, recolours the price plates of affordable steps of the current restaurant
// (GameEconomy::gpNumber) and answers the map's questions about them.
class UpgradeItemsManager : public engine::Component {
 public:
  // The map's hub; must implement UpgradeClickReceiver.
  engine::Ref<engine::Component> levelAndUpgradeManager;
  std::vector<engine::Ref<UpgradeItems>> upgradeItems;
  int totalCoins = 0;

  void visitFields(engine::FieldVisitor& v) override;

  void clickOnItemForUpgrade(engine::GameObject& item);
  // Recolours every button's price plate; the argument is the button that just refreshed.
  void recommendOption(UpgradeItems& refreshed);
  // True when no button of the current restaurant is left to buy.
  bool checkIsAllItemsUpgraded();
  bool isAnyRecomendationAvailabe();
  // Before a kitchen loads: refreshes every button, then the current restaurant's order pictures.
  void upgradeAllITemStatus();
  bool shouldUpgradeButtonShow();
  void loadSprites();
  void updateAllUpgrades();

 private:
  static int currentRestaurant();
  static int coinBalance();
  bool affordableHere(const UpgradeItems& item, int balance) const;
};
