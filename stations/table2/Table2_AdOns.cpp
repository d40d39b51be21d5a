/*
 * Shares the tap and the level pass among restaurant 2's add-ons. The pass reads two stored
 * levels: the add-on's own level picks its pictures, and the main dish's level picks the list that
 * the in-plate picture comes from.
 */
#include "stations/table2/Table2_AdOns.h"

#include "engine/base/Log.h"
#include "engine/core/ComponentRegistry.h"
#include "stations/ShelfSteps.h"
#include "stations/StationSteps.h"
#include "stations/table2/Table2_ItemManager.h"

PANQUETTE_REGISTER_COMPONENT(Table2_AdOns);

namespace support = station_steps;

void Table2_AdOns::onTap(const engine::TapEvent&) { shelf_steps::addOnTap(*this, itemManager.get()); }

// A main dish at a level other than 1 or 2, such as 0, uses itemUpgradeInPlate.
const std::vector<std::string>& Table2_AdOns::inPlateSpritesFor(int mainLevel) const {
  if (mainLevel == 1) return upgrade1InPlateSprites;
  if (mainLevel == 2) return upgrade2InPateSprites;
  return itemUpgradeInPlate;
}

void Table2_AdOns::upgradeAddOn(const std::string& levelKey, const std::string& mainDishKey, int price,
                                const std::string& ingredientId, int firstLevel) {
  DoActiveItems();
  int level = support::preference(*this, levelKey);
  const int mainLevel = support::preference(*this, mainDishKey);
  // A positive firstLevel is the lowest level allowed, and pictures are counted from it. With
  // firstLevel 1, a stored 0 becomes level 1 and picture 0, and a stored 3 gives picture 2. With
  // firstLevel 0 the picture index equals the level.
  if (firstLevel > 0) {
    engine::logDebug(gameObject().name(), " -- Numberrr", level);
    if (level < firstLevel) level = firstLevel;
  }
  shelf_steps::showAddOnLevel(*this, level, level - firstLevel, inPlateSpritesFor(mainLevel),
                              "the in-plate pictures");
  priceOfItem = price;
  nameOfItem = ingredientId;
}

void Table2_AdOns::visitFields(engine::FieldVisitor& v) {
  AdOns::visitFields(v);
  v("itemManager", itemManager);
  v("upgrade1InPlateSprites", upgrade1InPlateSprites);
  v("upgrade2InPateSprites", upgrade2InPateSprites);
}
