/*
 * Forwards a cooking item's tap to the shared shelf step, with the item manager and a message
 * about the plate tutorial.
 */
#include "stations/table4/Table4_CookingItem.h"

#include "engine/core/ComponentRegistry.h"
#include "stations/ShelfSteps.h"
#include "stations/table4/Table4_ItemManager.h"

PANQUETTE_REGISTER_COMPONENT(Table4_CookingItem);

void Table4_CookingItem::onTap(const engine::TapEvent&) {
  shelf_steps::cookingItemTap(*this, itemManager.get(), "stoping the plate tutorial last phase.");
}

void Table4_CookingItem::visitFields(engine::FieldVisitor& v) {
  CookingItem::visitFields(v);
  v("itemManager", itemManager);
}
