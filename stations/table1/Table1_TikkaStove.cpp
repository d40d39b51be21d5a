/*
 * Sets up the tikka stove from the economy and the level number: cooking and burning times,
 * unlocking, the levels without burning, and the tutorial id to send. The level number is reached
 * through the stove manager's table.
 */
#include "stations/table1/Table1_TikkaStove.h"

#include "data/GameConstants.h"
#include "data/GameEconomy.h"
#include "engine/core/ComponentRegistry.h"
#include "kitchen/StationSupport.h"
#include "stations/StationSteps.h"
#include "stations/table1/Table1_StoveManager.h"

PANQUETTE_REGISTER_COMPONENT(Table1_TikkaStove);

namespace {
// One list for both start and upgradeItems, so the two checks cannot disagree.
const std::vector<int> kNoBurnLevels = {11, 14, 17};
}  // namespace

void Table1_TikkaStove::start() { markNoBurnLevel(kNoBurnLevels); }

void Table1_TikkaStove::setTimes() {
  GameEconomy* economy = station_steps::economy("the tikka stove's times");
  // Without an economy both times keep their earlier values.
  if (!economy) return;
  // Instant cooking zeroes only the cooking time, not the burning time.
  timeOfStoveForCook =
      isInstantCook ? 0.0f : static_cast<float>(economy->TIMER_OF_COOKING_TABLE_1_TIKKA_STOVE());
  timeOfStoveForBurn = static_cast<float>(economy->TIMER_OF_BURNING_TABLE_1_TIKKA_STOVE());
}

void Table1_TikkaStove::upgradeItems() {
  unlockByCount(GameConstants::unlockTable1TikkaStoves);
  // Also here: the level controller sets its level before this pass, whatever the frame order.
  markNoBurnLevel(kNoBurnLevels);
}

void Table1_TikkaStove::playTutorial() {
  // With no stove manager a null table is passed on. Level 14, for example, sends T1_B2; a level
  // without a case sends nothing.
  switch (station_steps::economyLevel(stoveManager ? stoveManager->table.get() : nullptr)) {
    case 11:
      station_support::sendTutorialId("T1_B1");
      break;
    case 14:
      station_support::sendTutorialId("T1_B2");
      break;
    case 17:
      station_support::sendTutorialId("T1_B3");
      break;
    default:
      break;
  }
}
