/*
 * Supplies what the fryer adds to the shared stove: its times, its unlock count, the no-burn
 * levels with their tutorial ids, the landing sound and the place where the empanada hangs.
 */
#include "stations/table3/Table3_EmpanadaFryer.h"

#include "data/GameConstants.h"
#include "data/GameEconomy.h"
#include "data/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/core/ComponentRegistry.h"
#include "kitchen/StationSupport.h"
#include "stations/StationSteps.h"
#include "stations/table3/Table3_Support.h"

PANQUETTE_REGISTER_COMPONENT(Table3_EmpanadaFryer);

namespace support = station_steps;

namespace {
const std::vector<int> kNoBurnLevels = {51, 58, 65};
// The same three levels as in kNoBurnLevels, but kept apart: a level changed in one list does not
// change in the other.
const table3_support::LevelId kTutorialIds[] = {{51, "T3_A1"}, {58, "T3_A2"}, {65, "T3_A3"}};
}  // namespace

void Table3_EmpanadaFryer::setTimes() {
  // Both times come from one economy read; without an economy neither is set here.
  if (GameEconomy* economy = support::economy("the fryer's times")) {
    setTimesFrom(economy->TIMER_OF_COOKING_TABLE_3_EMPANADA_FRYER(),
                 economy->TIMER_OF_BURNING_TABLE_3_EMPANADA_FRYER());
  }
}

void Table3_EmpanadaFryer::upgradeItems() {
  fryerLevel = support::preference(*this, GameConstants::unlockTable3EmpanadaFryer);
  // The fryer upgrade sells fryers: a fryer opens at its count like every other stove.
  unlockByCount(GameConstants::unlockTable3EmpanadaFryer);
  markNoBurnLevel(kNoBurnLevels);
}

void Table3_EmpanadaFryer::playTutorial() {
  table3_support::sendLevelId(kTutorialIds, support::economyLevel(nullptr));
}

void Table3_EmpanadaFryer::playLandingSound() { station_support::playEffect(&SoundManager::boilingSound); }

// The empanada hangs in the oil; the timer stays where the scene put it.
void Table3_EmpanadaFryer::layItem(engine::GameObject& item) {
  // The spot comes first and the new parent keeps the world position, so the empanada stays put
  // whether it hangs in the oil or, with no oil object set, on the fryer itself.
  if (engine::GameObject* spot = positionOfItem.get()) item.setPosition(spot->position());
  engine::GameObject* oil = parentOfITem.get();
  item.setParent(oil ? oil : &gameObject(), /*keepWorldPosition=*/true);
}

void Table3_EmpanadaFryer::visitFields(engine::FieldVisitor& v) {
  Table3_Stove::visitFields(v);
  v("parentOfITem", parentOfITem);
}
