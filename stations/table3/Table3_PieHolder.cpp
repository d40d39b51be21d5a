/*
 * Puts a pie on its holder: links the two, sets the pie's price from the economy, runs the base
 * placement and then sends the hint id for the current level. Opening has two conditions, the
 * pie-maker upgrade level and the completed level, and the base class opens the holder only when
 * both are met.
 */
#include "stations/table3/Table3_PieHolder.h"

#include "data/GameConstants.h"
#include "data/GameEconomy.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "kitchen/StationSupport.h"
#include "stations/StationSteps.h"
#include "stations/table3/Table3_Pie.h"
#include "stations/table3/Table3_Support.h"

PANQUETTE_REGISTER_COMPONENT(Table3_PieHolder);

namespace support = station_steps;

namespace {
const table3_support::LevelId kPlacedIds[] = {
    {55, "T3_D1_Click"}, {59, "T3_D2"}, {67, "T3_D3"}, {71, "T3_D4"}};
constexpr int kOpensAfter = 53;  // the pie holder opens only past this completed level
}  // namespace

void Table3_PieHolder::placeItemOnPosition(engine::GameObject* item) {
  if (station_support::isGone(item, "Table3_PieHolder::placeItemOnPosition")) return;
  itemInHolder = engine::Ref<engine::GameObject>(item);
  if (auto* pie = item->getComponent<Table3_Pie>()) {
    // The pie keeps a link back to its holder. An item without a Table3_Pie is still placed, but
    // gets neither link nor price.
    pie->readyToserveItemHolder = engine::Ref<Table3_ReadyToServeItemHolder>(this);
    if (GameEconomy* economy = support::economy("the pie's price"))
      pie->priceOfServingItem = economy->PRICE_OF_TABLE_3_PIE();
  }
  ReadyToServeItemHolder::placeItemOnPosition(item);
  table3_support::sendLevelId(kPlacedIds, support::economyLevel(nullptr));
}

void Table3_PieHolder::upgradeHolders() {
  if (support::preference(*this, GameConstants::upgradeTable3PieMaker) < unlockNumber) return;
  // Completed level 53 still returns here; 54 is the first that goes on.
  if (table3_support::completedLevel(*this, nullptr) <= kOpensAfter) return;
  if (auto* image = getComponent<engine::Image>()) image->setEnabled(true);
  ReadyToServeItemHolder::upgradeHolders();
}

void Table3_PieHolder::visitFields(engine::FieldVisitor& v) {
  Table3_ReadyToServeItemHolder::visitFields(v);
  v("itemInHolder", itemInHolder);
}
