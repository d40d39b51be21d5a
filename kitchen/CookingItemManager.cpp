/*
 * Exposes a list of cooking items to field visitors; its start and update handlers do nothing.
 */
#include "kitchen/CookingItemManager.h"

#include "engine/core/ComponentRegistry.h"
#include "kitchen/CookingItem.h"

PANQUETTE_REGISTER_COMPONENT(CookingItemManager);

void CookingItemManager::start() {}

void CookingItemManager::update() {}

void CookingItemManager::visitFields(engine::FieldVisitor& v) { v("cookingItems", cookingItems); }
