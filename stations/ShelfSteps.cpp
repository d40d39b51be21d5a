/*
 * Moves food from the shelf over the stove to the plate, and from there to the customers or the
 * bin. A raw tap sends a copy to the stoves, a tap on the cooked copy hands it to the item
 * manager, and layMainItem puts it on a plate and sets isMainItemPlaced, without which plate taps
 * serve nothing. The names gathered in orderNames are what findPlateDish turns into a dish id. The
 * upgrade steps and switchOnPlate fill in the pictures and names that these taps use, so they
 * belong before the first tap.
 */
#include "stations/ShelfSteps.h"

#include "data/GameEconomy.h"
#include "data/ProductsGame.h"
#include "data/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "kitchen/AdOns.h"
#include "kitchen/CookingItem.h"
#include "kitchen/ItemManager.h"
#include "kitchen/Plate.h"
#include "kitchen/PlateManager.h"
#include "kitchen/StationSupport.h"
#include "stations/StationSteps.h"

namespace shelf_steps {
namespace {

namespace support = station_steps;

// A raw tap: a copy of the shelf item, raw picture on top of its (transparent) cooked one, goes
// to the stove manager, which puts it on a free stove of its kind or destroys it.
void makeCopyForTheStoves(CookingItem& shelfItem, ItemManager* manager, StoveCopy dress) {
  engine::GameObject& shelf = shelfItem.gameObject();
  // The shelf item may be in the middle of an animation; resetting the scale and stopping the
  // animator first keeps that state out of the copy.
  shelf.setLocalScale({1.0f, 1.0f});
  if (auto* animator = shelf.getComponent<engine::Animator>()) animator->stop();

  engine::GameObject& copy = shelfItem.world().instantiate(shelf, shelf.parent());
  copy.setPosition(shelf.position());
  copy.setLocalRotation(0.0f);
  shelfItem.itemClone = engine::Ref<engine::GameObject>(&copy);
  if (auto* cooking = copy.getComponent<CookingItem>()) {
    // With isClickable off, a tap on the copy while it is still raw cannot match the raw branch of
    // cookingItemTap and make another copy.
    cooking->isClickable = false;
    // cookingItemTap has just made sure this flag is true on the shelf item; clearing it on the
    // copy lets the tap on the cooked copy close the hint too.
    cooking->HastutorialRun = false;
    if (engine::GameObject* particles = cooking->unlockParticles.get();
        particles && dress.hideUnlockParticles)
      particles->setActive(false);
  }

  engine::GameObject* overlay = copy.child(0);
  const auto& pictures = shelfItem.imagesTransforamtion;
  // Entry 1 is the cooked picture and goes on the child; entry 0 is the raw one and goes on the
  // copy itself.
  if (const std::string* cooked = support::spriteAt(pictures, 1, shelfItem, "imagesTransforamtion")) {
    support::showSprite(overlay, *cooked, true);
  }
  if (const std::string* raw = support::spriteAt(pictures, 0, shelfItem, "imagesTransforamtion")) {
    support::showSprite(&copy, *raw, true);
  }
  copy.setLocalScale({0.7f, 0.7f});
  auto* image = copy.getComponent<engine::Image>();
  // By default both pictures get the fire effect; under fireOnlyIfFrying a copy whose image does
  // not already carry "fire" is left without it.
  if (!dress.fireOnlyIfFrying || (image && image->effect() == "fire")) {
    support::setFire(&copy, true);
    support::setFire(overlay, true);
  }

  shelfItem.setPrice();
  // From here the copy belongs to the manager; without one it is destroyed, and cookingItemTap
  // logs the missing manager.
  if (manager) {
    manager->assignMeatToStove(&copy);
  } else {
    copy.destroy();
  }
}

}  // namespace

void cookingItemTap(CookingItem& item, ItemManager* manager, const char* rawTapLog, StoveCopy dress) {
  // Flying to the bin: the item belongs to the dustbin now.
  if (item.isBeingTrashed) return;
  // The branches are tested in order: raw needs isClickable, cooked does not, and an item marked
  // both cooked and burnt counts as cooked. A copy still raw on its stove matches none of them and
  // just plays the click.
  if (item.isClickable && !item.isBurnt && !item.isCooked) {
    if (rawTapLog) engine::logDebug(rawTapLog);
    // On a shelf item the first raw tap closes the hint; the flag keeps later raw taps from
    // closing one that belongs to another step.
    if (!item.HastutorialRun) {
      item.HastutorialRun = true;
      support::closeHint();
    }
    makeCopyForTheStoves(item, manager, dress);
  } else if (item.isCooked) {
    if (!item.HastutorialRun) support::closeHint();
    if (manager) manager->placeMeatInPlate(&item.gameObject());
  } else if (item.isBurnt) {
    station_support::playEffect(&SoundManager::trashSound);
    // The stove is released before the item goes to the bin, so it does not stay taken by an item
    // that is leaving.
    item.doFreeStove();
    if (manager) {
      if (GameEconomy* economy = support::economy("the bin event of a burnt item"))
        manager->itemIsInBin(economy->binStatusNumber);
      manager->trashItem(&item.gameObject());
    }
  }
  if (!manager) engine::logError(item.gameObject().name(), ": no item manager; the tap goes nowhere");
  support::playClickClip(item.gameObject());
}

void upgradeCookingPictures(CookingItem& item, int level) {
  // The level is stored as given; the clamping happens in the picture lookups and does not reach
  // upgradeNumber.
  item.upgradeNumber = level;
  if (const std::string* raw = support::spriteForLevel(item.itemUpgradeRaw, level, item, "itemUpgradeRaw")) {
    if (auto* image = item.getComponent<engine::Image>()) image->setSprite(*raw);
  }
  if (const std::string* inPlate =
          support::spriteForLevel(item.itemUpgradeInPlate, level, item, "itemUpgradeInPlate")) {
    item.itemInPlateImage = *inPlate;
  }
  // The chosen set replaces imagesTransforamtion, from which a raw tap takes its raw and cooked
  // pictures, so copies made afterwards show the new level.
  if (level == 2) {
    support::copySprites(item.imagesTransforamtion, item.upgraded2Images, item, "upgraded2Images");
  } else if (level == 1) {
    support::copySprites(item.imagesTransforamtion, item.Upgraded1Images, item, "Upgraded1Images");
  } else {
    support::copySprites(item.imagesTransforamtion, item.Upgraded0mages, item, "Upgraded0mages");
  }
}

void upgradeCookingItem(CookingItem& item, const std::string& levelKey, const std::string& ingredientId,
                        bool unlockRule) {
  if (unlockRule) item.DoActiveItems();
  // The pictures step also stores upgradeNumber, so setPrice runs with the new level in place.
  upgradeCookingPictures(item, support::preference(item, levelKey));
  item.setPrice();
  item.nameOfItem = ingredientId;
}

engine::GameObject* addOnCopy(AdOns& addOn) {
  // Null tells the caller that the tap was refused; the hint stays open and no click plays.
  if (!addOn.isClickable || addOn.isBeingTrashed) return nullptr;
  support::closeHint();
  support::playClickClip(addOn.gameObject());

  engine::GameObject& shelf = addOn.gameObject();
  engine::GameObject& copy = addOn.world().instantiate(shelf, shelf.parent());
  copy.setPosition(shelf.position());
  copy.setLocalRotation(0.0f);
  if (auto* laid = copy.getComponent<AdOns>()) {
    // The copy is a full add-on, so without this a tap on it would make yet another copy.
    laid->isClickable = false;
    if (engine::GameObject* particles = laid->unlockParticles.get()) particles->setActive(false);
  }
  if (auto* image = copy.getComponent<engine::Image>()) {
    image->setSprite(addOn.itemInPlateImage);
    image->setNativeSize();
    // The laid picture lets taps through to whatever lies beneath it.
    image->setRaycastTarget(false);
  }
  addOn.setPrice();
  // The caller now has to place the copy or destroy it, as addOnTap does.
  return &copy;
}

void addOnTap(AdOns& addOn, ItemManager* manager) {
  engine::GameObject* copy = addOnCopy(addOn);
  if (!copy) return;
  if (manager) {
    manager->placeItemInPlate(copy);
  } else {
    engine::logError(addOn.gameObject().name(), ": no item manager; the add-on goes nowhere");
    copy->destroy();
  }
}

void upgradeAddOn(AdOns& addOn, const std::string& levelKey, int price, const std::string& ingredientId,
                  bool alwaysShown) {
  if (!alwaysShown) addOn.DoActiveItems();
  const int level = support::preference(addOn, levelKey);
  // The level serves as both the number to store and the picture entry; callers of showAddOnLevel
  // whose pictures follow another count can pass the two separately.
  showAddOnLevel(addOn, level, level, addOn.itemUpgradeInPlate, "itemUpgradeInPlate");
  addOn.priceOfItem = price;
  addOn.nameOfItem = ingredientId;
}

void showAddOnLevel(AdOns& addOn, int level, int picture, const std::vector<std::string>& inPlate,
                    const char* inPlateName) {
  addOn.upgradeNumber = level;
  if (const std::string* raw =
          support::spriteForLevel(addOn.itemUpgradeRaw, picture, addOn, "itemUpgradeRaw")) {
    if (auto* image = addOn.getComponent<engine::Image>()) image->setSprite(*raw);
  }
  if (const std::string* onDish = support::spriteForLevel(inPlate, picture, addOn, inPlateName)) {
    addOn.itemInPlateImage = *onDish;
  }
}

void layMainItem(Plate& plate, engine::GameObject* item, bool keepScale) {
  if (station_support::isGone(item, "placeMainItemInPlate")) return;
  station_support::playEffect(&SoundManager::itemTapSound);
  auto* cooking = item->getComponent<CookingItem>();
  // The stove is freed while the item is being taken off it, before the item gets its new parent.
  if (cooking) cooking->doFreeStove();
  // The name added is the plate's own, not the item's, so switchOnPlate must have set it before
  // the first item is laid.
  plate.orderNames.push_back(plate.nameOfItem);
  plate.isMainItemPlaced = true;

  engine::GameObject* picture = item->child(0);
  if (engine::GameObject* spot = plate.positionOfItems.get()) {
    item->setPosition(spot->position());
    // The child is placed separately, since it may have an offset of its own and would otherwise
    // sit beside the spot.
    if (picture) picture->setPosition(spot->position());
  }
  if (auto* image = item->getComponent<engine::Image>()) image->setRaycastTarget(false);
  // The item's picture covers the plate: a tap on it must reach the plate, not the item.
  if (auto* image = picture ? picture->getComponent<engine::Image>() : nullptr)
    image->setRaycastTarget(false);
  if (cooking && picture && !cooking->itemInPlateImage.empty()) {
    support::showSprite(picture, cooking->itemInPlateImage, false);
  }
  if (engine::GameObject* container = plate.parentOfItems.get()) {
    // Keeping the world position preserves the spot set above while the parent changes.
    item->setParent(container, /*keepWorldPosition=*/true);
    // Index 1 is the second place: the item is drawn over the container's first child and under
    // those that follow.
    item->setSiblingIndex(1);
  } else {
    engine::logError("Plate ", plate.gameObject().name(),
                     " has no parentOfItems; the item stays where it is");
  }
  if (!keepScale) {
    item->setLocalScale({1.0f, 1.0f});
    if (auto* image = picture ? picture->getComponent<engine::Image>() : nullptr) image->setNativeSize();
  }
  // The item brings its fire effect from the stove, so it is switched off on both pictures.
  support::setFire(item, false);
  support::setFire(picture, false);
  // scalePlate comes last, when the item already has its final parent, picture and base scale.
  plate.scalePlate(item);
}

void plateTap(Plate& plate, PlateManager* manager) {
  // Unlike serveFilledPlate, which ignores a refused tap silently, this one answers it with the
  // click sound.
  if (!plate.isClickable || !plate.isMainItemPlaced) {
    support::playClickClip(plate.gameObject());
    return;
  }
  if (manager) manager->clickedOnPlate(&plate.gameObject());
}

void serveFilledPlate(Plate& plate, PlateManager* manager, bool closesHint) {
  if (!plate.isMainItemPlaced || !plate.isClickable) return;
  if (closesHint) support::closeHint();
  if (manager) {
    manager->clickedOnPlate(&plate.gameObject());
  } else {
    engine::logError("Plate ", plate.gameObject().name(), ": no plate manager to serve it");
  }
}

void countUnmatchedTap(Plate& plate, PlateManager* manager) {
  // applyDoubleTapRule decides whether this tap throws the plate away. The callback holds the
  // plate by reference, so it must run while the plate exists.
  plate.applyDoubleTapRule([&plate, manager] {
    if (!manager) {
      engine::logError("Plate ", plate.gameObject().name(), ": no plate manager to throw it away");
      return;
    }
    manager->trashItem(&plate.gameObject());
    if (GameEconomy* economy = support::economy("the bin event of a plate")) {
      manager->itemIsInBin(economy->binStatusNumber);
    }
  });
}

void findPlateDish(Plate& plate, int restaurant) {
  if (ProductsGame* catalogue = ProductsGame::instance.get()) {
    switch (restaurant) {
      case 0:
        plate.idOfProduct = catalogue->findIdsOfTable1(plate.orderNames);
        break;
      case 1:
        plate.idOfProduct = catalogue->findIdsOfTable2(plate.orderNames);
        break;
      case 2:
        plate.idOfProduct = catalogue->findIdsOfTable3(plate.orderNames);
        break;
      // Restaurant 3 uses this case, and so does a number outside 0 to 3.
      default:
        plate.idOfProduct = catalogue->findIdsOfTable4(plate.orderNames);
        break;
    }
  } else {
    engine::logError("Plate ", plate.gameObject().name(), ": no dish catalogue; the dish id stays ",
                     plate.idOfProduct);
  }
}

void switchOnPlate(Plate& plate, const std::string& unlockKey, const std::string& plateId) {
  // With unlockedNumber 2, a stored count of 2 or more unlocks the plate; a count of 1 leaves
  // isLocked as it was and does not lock it again.
  if (support::preference(plate, unlockKey) >= plate.unlockedNumber) {
    plate.isLocked = false;
    // A plate placed directly under the root has no stand of its own, and the root is not to be
    // switched by a plate.
    if (engine::GameObject* stand = plate.gameObject().parent(); stand && !stand->isRoot())
      stand->setActive(true);
  }
  // Set for locked plates too; layMainItem later adds this name to the order.
  plate.nameOfItem = plateId;
}

}  // namespace shelf_steps
