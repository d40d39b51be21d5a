/*
 * Connects restaurant 3's cooking items to the shared shelf steps, passing along its own item
 * manager and tap options.
 */
#include "stations/table3/Table3_CookingItem.h"

#include "engine/core/ComponentRegistry.h"
#include "stations/ShelfSteps.h"
#include "stations/table3/Table3_ItemManager.h"

PANQUETTE_REGISTER_COMPONENT(Table3_CookingItem);

void Table3_CookingItem::onTap(const engine::TapEvent&) {
  shelf_steps::cookingItemTap(*this, itemManager.get(), nullptr,
                              {.hideUnlockParticles = true, .fireOnlyIfFrying = true});
}

void Table3_CookingItem::doFreeStove() { CookingItem::doFreeStove(); }

// Derived items call this with their own level key and ingredient id; unlockRule is passed
// straight on, and the chicken sets it to true.
void Table3_CookingItem::upgradeFromLevel(const std::string& levelKey, const std::string& ingredientId,
                                          bool unlockRule) {
  shelf_steps::upgradeCookingItem(*this, levelKey, ingredientId, unlockRule);
}

void Table3_CookingItem::visitFields(engine::FieldVisitor& v) {
  CookingItem::visitFields(v);
  v("itemManager", itemManager);
}
