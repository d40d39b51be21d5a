/*
 * Sends taps on a main cooking item to the shared shelf step with this restaurant's item manager,
 * and gives the concrete items one upgrade pass in which only the level key and ingredient id
 * differ.
 */
#include "stations/table1/Table1_CookingItem.h"

#include "engine/core/ComponentRegistry.h"
#include "stations/ShelfSteps.h"
#include "stations/table1/Table1_ItemManager.h"

PANQUETTE_REGISTER_COMPONENT(Table1_CookingItem);

void Table1_CookingItem::onTap(const engine::TapEvent&) {
  shelf_steps::cookingItemTap(*this, itemManager.get());
}

void Table1_CookingItem::doFreeStove() { CookingItem::doFreeStove(); }

void Table1_CookingItem::upgradeMainItem(const std::string& levelKey, const std::string& ingredientId) {
  shelf_steps::upgradeCookingItem(*this, levelKey, ingredientId);
}

void Table1_CookingItem::visitFields(engine::FieldVisitor& v) {
  CookingItem::visitFields(v);
  v("itemManager", itemManager);
}
