/*
 * Connects restaurant 2's main cooking items to the shared shelf steps: a tap goes there with the
 * linked item manager, and the level pass with the key and id that the derived item supplies.
 */
#include "stations/table2/Table2_CookingItem.h"

#include "engine/core/ComponentRegistry.h"
#include "stations/ShelfSteps.h"
#include "stations/table2/Table2_ItemManager.h"

PANQUETTE_REGISTER_COMPONENT(Table2_CookingItem);

void Table2_CookingItem::onTap(const engine::TapEvent&) {
  shelf_steps::cookingItemTap(*this, itemManager.get());
}

void Table2_CookingItem::doFreeStove() { CookingItem::doFreeStove(); }

void Table2_CookingItem::upgradeFrom(const std::string& levelKey, const std::string& ingredientId) {
  shelf_steps::upgradeCookingItem(*this, levelKey, ingredientId);
}

// The base fields are visited first, then the manager link.
void Table2_CookingItem::visitFields(engine::FieldVisitor& v) {
  CookingItem::visitFields(v);
  v("itemManager", itemManager);
}
