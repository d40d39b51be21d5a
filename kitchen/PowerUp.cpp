/*
 * Turns the booster switches stored in the preferences into active boosters. For each switch that
 * is on, it clears the switch, spends one booster from the stock, sets the matching flag, informs
 * the Table and flies an icon to a display slot. The booster number ties together the key list,
 * the flags and the icons, so their orders must agree. Auto-serve takes a separate path that uses
 * neither the switches nor the slots.
 */
#include "kitchen/PowerUp.h"

#include <array>
#include <string>

#include "data/GameConstants.h"
#include "data/GameEconomy.h"
#include "data/GamePreferences.h"
#include "data/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Image.h"
#include "kitchen/AutoServeCustomerBoost.h"
#include "kitchen/Table.h"

PANQUETTE_REGISTER_COMPONENT(PowerUp);

namespace {

// Holds references, not copies, so the strings it is built from must outlive the list below.
struct Booster {
  const std::string& flagKey;
  const std::string& stockKey;
};

// By booster number: 0 calm customers, 1 no burning, 2 instant cooking, 3 double coins.
const std::array<Booster, 4>& boosters() {
  static const std::array<Booster, 4> list = {{
      {GameConstants::noAngryCustomer, GameConstants::numberOfCustomerBoosts},
      {GameConstants::noBurnStove, GameConstants::numberOfNoBurnBoosts},
      {GameConstants::instantCooking, GameConstants::numberOfInstantCookBoosts},
      {GameConstants::doubleCoins, GameConstants::numberOfDoubleCoinsBoosts},
  }};
  return list;
}

}  // namespace

void PowerUp::activeAnyPowerUpAvailable() {
  // All slots are freed first, so the icons fill the bar from the left of the list. If only
  // boosters 1 and 3 are applied, their icons fly to positions[0] and positions[1].
  positionStatus.assign(positions.size(), false);
  auto& prefs = GamePreferences::of(world());
  GameEconomy* economy = GameEconomy::instance.get();
  // Indexed by booster number, in the same order as boosters().
  std::array<bool*, 4> applied = {&isHappyCustomers, &isBurntSave, &isInstantCooking, &isDoubleCoins};
  for (int number = 0; number < 4; ++number) {
    const Booster& booster = boosters()[static_cast<std::size_t>(number)];
    *applied[static_cast<std::size_t>(number)] = false;
    // A key that was never stored reads as 0 and counts as off. The flag was set to false just
    // before, so a skipped booster keeps nothing from an earlier level.
    if (prefs.getInt(booster.flagKey, 0) != 1) continue;
    // The switch is used up by this level whether or not a booster was there to spend.
    prefs.setInt(booster.flagKey, 0);
    // A missing economy is treated like an empty stock: nothing is applied without being paid for.
    if (!economy || !economy->trySpend(booster.stockKey, 1)) {
      engine::logError("PowerUp: booster ", number, " was switched on with none in stock; not applied");
      continue;
    }
    *applied[static_cast<std::size_t>(number)] = true;
    activePowerUp(number);
  }
}

void PowerUp::activePowerUp(int powerUpNumber) {
  // positionStatus is not a visited field, so it can still be empty when this is called on its
  // own. Resizing keeps the marks of slots already taken.
  if (positionStatus.size() != positions.size()) positionStatus.resize(positions.size(), false);
  std::size_t slot = 0;
  for (std::size_t i = 0; i < positionStatus.size(); ++i) {
    if (!positionStatus[i]) {
      // The slot is claimed before the icon moves, so the next booster gets the following one.
      positionStatus[i] = true;
      slot = i;
      break;
    }
  }
  if (table) table->activePowerUp(powerUpNumber);

  // A number outside the icon list gives no icon; the Table has been told by then and the sound
  // still plays.
  engine::Image* icon = powerUpNumber >= 0 && powerUpNumber < static_cast<int>(powerUpImages.size())
                            ? powerUpImages[static_cast<std::size_t>(powerUpNumber)].get()
                            : nullptr;
  if (icon) icon->gameObject().setActive(true);
  if (SoundManager* sound = SoundManager::_instance.get()) sound->powerUpActiveSound(1.0f);
  // With no slot object to aim at, the icon stays visible where it is.
  if (!icon || slot >= positions.size() || !positions[slot]) return;
  if (auto* tweens = world().system<engine::TweenSystem>()) {
    tweens->move(icon->gameObject(), positions[slot]->position(), 1.0f, engine::TweenSpace::World);
  }
}

// Leaves the four booster flags as they are; activeAnyPowerUpAvailable sets them anew.
void PowerUp::resetPowerUps() {
  positionStatus.assign(positions.size(), false);
  auto& prefs = GamePreferences::of(world());
  for (const Booster& booster : boosters()) prefs.setInt(booster.flagKey, 0);
}

void PowerUp::autoServePowerUpisActive() {
  if (table) table->autoServePowerUpisActive();
}

void PowerUp::clickOnAutoServePowerUp() {
  if (autoServe && autoServe->Particles) autoServe->Particles->setActive(true);
}

void PowerUp::diableAutoServe() {
  if (!autoServe) return;
  autoServe->unBoostItem();
  if (autoServe->Particles) autoServe->Particles->setActive(false);
}

// positionStatus is left out because it is rebuilt from the size of positions.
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
