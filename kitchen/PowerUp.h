#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Image;
}
class AutoServeCustomerBoost;
class Table;

// The head-up display's booster bar: at level start it spends one of each booster switched on
// before the level, flies its icon into a slot and applies it; at the end it clears the switches.
class PowerUp : public engine::Component {
 public:
  // Applies every booster whose switch is on, in the order 0 to 3.
  void activeAnyPowerUpAvailable();
  // Flies one booster's icon to the next free slot and tells the controller to apply it.
  void activePowerUp(int powerUpNumber);
  // Frees the slots and clears the four booster switches.
  void resetPowerUps();
  // The auto-serve booster, through the controller.
  void autoServePowerUpisActive();
  // Shows the auto-serve button's effect.
  void clickOnAutoServePowerUp();
  // Switches auto-serve off.
  void diableAutoServe();

  void visitFields(engine::FieldVisitor& v) override;

  engine::Ref<Table> table;
  std::vector<engine::Ref<engine::GameObject>> positions;  // the display slots, in order
  engine::Ref<AutoServeCustomerBoost> autoServe;
  std::vector<bool> positionStatus;  // slot taken, one per entry of positions
  bool isHappyCustomers = false;
  bool isBurntSave = false;
  bool isInstantCooking = false;
  bool isDoubleCoins = false;
  engine::Ref<engine::GameObject> informationDialogue;
  engine::Ref<engine::GameObject> boostDialogue;
  std::vector<engine::Ref<engine::Image>> powerUpImages;  // icons by booster number 0 to 3
};
