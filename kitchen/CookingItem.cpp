/*
 * Locks a copied ingredient against taps and releases it from its stove. Item and stove point at
 * each other, so the release checks the stove's side of the link before clearing it, then drops
 * the item's own side.
 */
#include "kitchen/CookingItem.h"

#include "engine/base/Log.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Animator.h"
#include "kitchen/Stove.h"

PANQUETTE_REGISTER_COMPONENT(CookingItem);

void CookingItem::disableTouch() { isClickable = false; }

void CookingItem::enaableTouch() { isClickable = true; }

void CookingItem::doFreeStove() {
  if (Stove* stove = occupiesStove.get()) {
    // A stale link (the stove already took another item) must not free that other item's stove.
    engine::GameObject* onStove = stove->itemOnStove.get();
    // A stove that is already empty passes too; only a different item on it blocks the call.
    if (onStove == nullptr || onStove == &gameObject()) {
      stove->doFreeStoves();
    } else {
      engine::logDebug("Item ", gameObject().name(), " is no longer on stove ", stove->gameObject().name());
    }
    if (auto* animator = getComponent<engine::Animator>()) animator->stop();
    occupiesStove.reset();
  }
  // Runs without a stove as well, so this call also undoes an earlier disableTouch.
  isClickable = true;
}

void CookingItem::visitFields(engine::FieldVisitor& v) {
  Item::visitFields(v);
  v("occupiesStove", occupiesStove);
  v("itemClone", itemClone);
  v("imagesTransforamtion", imagesTransforamtion);
  v("Upgraded0mages", Upgraded0mages);
  v("Upgraded1Images", Upgraded1Images);
  v("upgraded2Images", upgraded2Images);
  v("isCooked", isCooked);
  v("isBurnt", isBurnt);
  v("HastutorialRun", HastutorialRun);
  v("unlockedNumber", unlockedNumber);
}
