/*
 * Takes in an ice cream: links it back to this holder, sets its price, lets the generic holder
 * place it and then sends the level's hint id. The holder's own upgrade waits for the ice-cream
 * oven's level.
 */
#include "stations/table3/Table3_Ice_Cream_CupHolder.h"

#include "data/GameConstants.h"
#include "data/GameEconomy.h"
#include "engine/core/ComponentRegistry.h"
#include "kitchen/StationSupport.h"
#include "stations/StationSteps.h"
#include "stations/table3/Table3_Ice_Cream.h"
#include "stations/table3/Table3_Support.h"

PANQUETTE_REGISTER_COMPONENT(Table3_Ice_Cream_CupHolder);

namespace support = station_steps;

namespace {
const table3_support::LevelId kPlacedIds[] = {
    {56, "T3_C1_Click"}, {61, "T3_C2"}, {69, "T3_C3"}, {75, "T3_C4"}};
}  // namespace

void Table3_Ice_Cream_CupHolder::placeItemOnPosition(engine::GameObject* item) {
  if (station_support::isGone(item, "Table3_Ice_Cream_CupHolder::placeItemOnPosition")) return;
  itemInHolder = engine::Ref<engine::GameObject>(item);
  if (auto* iceCream = item->getComponent<Table3_Ice_Cream>()) {
    // The link is set before the base step, so the ice cream already knows its holder when it is
    // placed; serving it later frees the holder through this link.
    iceCream->readyToserveItemHolder = engine::Ref<Table3_ReadyToServeItemHolder>(this);
    if (GameEconomy* economy = support::economy("the ice cream's price")) {
      iceCream->priceOfServingItem = economy->PRICE_OF_TABLE_3_ICE_CREAM();
    }
  }
  ReadyToServeItemHolder::placeItemOnPosition(item);
  table3_support::sendLevelId(kPlacedIds, support::economyLevel(nullptr));
}

void Table3_Ice_Cream_CupHolder::upgradeHolders() {
  // With unlockNumber 2 and the oven at level 1, 1 < 2 returns and the holder is left as it is;
  // from oven level 2 on, the generic upgrade runs.
  if (support::preference(*this, GameConstants::upgradeTable3IceCreamMaker) < unlockNumber) return;
  ReadyToServeItemHolder::upgradeHolders();
}

void Table3_Ice_Cream_CupHolder::visitFields(engine::FieldVisitor& v) {
  Table3_ReadyToServeItemHolder::visitFields(v);
  v("itemInHolder", itemInHolder);
}
