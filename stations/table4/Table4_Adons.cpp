/*
 * Passes a topping's tap and its upgrade to the shared shelf steps, giving the tap this
 * restaurant's item manager. That reference is visited after the base topping's fields.
 */
#include "stations/table4/Table4_Adons.h"

#include "engine/core/ComponentRegistry.h"
#include "stations/ShelfSteps.h"
#include "stations/table4/Table4_ItemManager.h"

PANQUETTE_REGISTER_COMPONENT(Table4_Adons);

void Table4_Adons::onTap(const engine::TapEvent&) { shelf_steps::addOnTap(*this, itemManager.get()); }

void Table4_Adons::upgradeTopping(const std::string& levelKey, int price, const std::string& ingredientId) {
  shelf_steps::upgradeAddOn(*this, levelKey, price, ingredientId);
}

void Table4_Adons::visitFields(engine::FieldVisitor& v) {
  AdOns::visitFields(v);
  v("itemManager", itemManager);
}
