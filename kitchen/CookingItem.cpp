#include "kitchen/CookingItem.h"

#include "engine/core/ComponentRegistry.h"
#include "kitchen/Stove.h"

PANQUETTE_REGISTER_COMPONENT(CookingItem);

void CookingItem::disableTouch() {
  // filled in with the station framework
}

void CookingItem::enaableTouch() {
  // filled in with the station framework
}

void CookingItem::doFreeStove() {
  // filled in with the station framework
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
