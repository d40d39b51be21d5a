#include "stations/table4/Table4_CookingItem.h"

#include "data/GameEconomy.h"
#include "data/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/ui/Animator.h"
#include "kitchen/StationSupport.h"
#include "stations/StationSteps.h"
#include "stations/table4/Table4_ItemManager.h"

PANQUETTE_REGISTER_COMPONENT(Table4_CookingItem);

namespace support = station_steps;

void Table4_CookingItem::onTap(const engine::TapEvent&) {
  // Flying to the bin: the item belongs to the dustbin now.
  if (isBeingTrashed) return;
  ItemManager* manager = itemManager.get();
  if (isClickable && !isBurnt && !isCooked) {
    engine::logDebug("stoping the plate tutorial last phase.");
    if (!HastutorialRun) {
      HastutorialRun = true;
      support::closeHint();
    }
    makeCopyForTheStoves();
  } else if (isCooked) {
    if (!HastutorialRun) support::closeHint();
    if (manager) manager->placeMeatInPlate(&gameObject());
  } else if (isBurnt) {
    station_support::playEffect(&SoundManager::trashSound);
    doFreeStove();
    if (manager) {
      GameEconomy* economy = support::economy("the bin event of a burnt item");
      if (economy) manager->itemIsInBin(economy->binStatusNumber);
      manager->trashItem(&gameObject());
    }
  }
  if (!manager) engine::logError(gameObject().name(), ": no item manager; the tap goes nowhere");
  support::playClickClip(gameObject());
}

void Table4_CookingItem::makeCopyForTheStoves() {
  engine::GameObject& shelf = gameObject();
  shelf.setLocalScale({1.0f, 1.0f});
  if (auto* animator = getComponent<engine::Animator>()) animator->stop();

  engine::GameObject& copy = world().instantiate(shelf, shelf.parent());
  copy.setPosition(shelf.position());
  copy.setLocalRotation(0.0f);
  itemClone = engine::Ref<engine::GameObject>(&copy);
  auto* cooking = copy.getComponent<Table4_CookingItem>();
  if (cooking) {
    cooking->isClickable = false;
    cooking->HastutorialRun = false;
  }

  // The copy shows its raw picture, with the cooked one waiting (transparent) in its first child.
  engine::GameObject* overlay = copy.child(0);
  if (const std::string* cooked = support::spriteAt(imagesTransforamtion, 1, *this, "imagesTransforamtion")) {
    support::showSprite(overlay, *cooked, true);
  }
  if (const std::string* raw = support::spriteAt(imagesTransforamtion, 0, *this, "imagesTransforamtion")) {
    support::showSprite(&copy, *raw, true);
  }
  copy.setLocalScale({0.7f, 0.7f});
  support::setFire(&copy, true);
  support::setFire(overlay, true);

  setPrice();
  if (ItemManager* manager = itemManager.get()) {
    manager->assignMeatToStove(&copy);
  } else {
    copy.destroy();
  }
}

void Table4_CookingItem::visitFields(engine::FieldVisitor& v) {
  CookingItem::visitFields(v);
  v("itemManager", itemManager);
}
