/*
 * Holds the state of one upgrade button and draws it on the linked scene objects. A subclass fills
 * unlockedNumber, the price and the flags from stored data, then ends in lockUpgradeHandling or
 * changeStatusOfUpgradeItem, which switch the pictures and the price plate. The latter also sets
 * the badge and the click, and finishes by letting the manager choose the price plates again. A
 * tap goes the other way: clickOnUpgrade only passes the object to the manager, and nothing is
 * bought here.
 */
#include "upgrades/UpgradeItems.h"

#include "data/GameConstants.h"
#include "data/GameEconomy.h"
#include "data/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "upgrades/UpgradeItemsManager.h"

PANQUETTE_REGISTER_COMPONENT(UpgradeItems);
PANQUETTE_REGISTER_METHOD(UpgradeItems, clickOnUpgrade);

// The visitor knows the fields by these strings and not by the member names, so renaming a member
// must leave its string as it is.
void UpgradeItems::visitFields(engine::FieldVisitor& v) {
  v("upgradeItemsManager", upgradeItemsManager);
  v("upgradeImages", upgradeImages);
  v("advantageImage", advantageImage);
  v("quantityImage", quantityImage);
  v("differentButtons", differentButtons);
  v("finishUpgradeImage", finishUpgradeImage);
  v("priceInfo", priceInfo);
  v("coinsInfoText", coinsInfoText);
  v("boxImage", boxImage);
  v("levelNumbersForUpgrade", levelNumbersForUpgrade);
  v("priceOfUpgrade", priceOfUpgrade);
  v("requiredGems", requiredGems);
  v("tableNumber", tableNumber);
  v("unlockedNumber", unlockedNumber);
  v("quantityFrom", quantityFrom);
  v("quantityTo", quantityTo);
  v("advantageFrom", advantageFrom);
  v("advantageTo", advantageTo);
  v("effectFactor", effectFactor);
  v("unlockLevelNumber", unlockLevelNumber);
  v("isUpgradedComplete", isUpgradedComplete);
  v("isUnlocked", isUnlocked);
  v("isRecommendationAvailable", isRecommendationAvailable);
  v("nameOfItem", nameOfItem);
}

// Gives 0 without an economy, which keeps a button locked if its unlock level is above 0.
int UpgradeItems::playerLevel() {
  GameEconomy* economy = GameEconomy::instance.get();
  return economy ? economy->getPreffrenceValue(GameConstants::levelNumber) : 0;
}

// The result points into the list, so it has to be used before the list changes. Null means there
// is no such entry, and the callers then keep the picture they have.
const std::string* UpgradeItems::pictureAt(const std::vector<std::string>& list, int index, const char* what,
                                           const std::string& owner) {
  if (index < 0 || static_cast<std::size_t>(index) >= list.size()) {
    engine::logError("upgrade button ", owner, ": ", what, " has no entry ", index);
    return nullptr;
  }
  return &list[static_cast<std::size_t>(index)];
}

// The badge is found by position: with three children in the holder it is child 2, so an object
// added after it would be switched in its place.
engine::GameObject* UpgradeItems::badge() const {
  engine::GameObject* holder = gameObject().child(0);
  if (!holder || holder->childCount() == 0) return nullptr;
  return holder->child(holder->childCount() - 1);
}

void UpgradeItems::showBadge(bool show) const {
  if (engine::GameObject* b = badge()) b->setActive(show);
}

void UpgradeItems::recommendItem(bool show) {
  isRecommendationAvailable = show;
  showBadge(show);
}

void UpgradeItems::lockUpgradeHandling() {
  if (engine::GameObject* plate = priceInfo.get()) {
    if (auto* look = plate->getComponent<engine::Image>()) {
      if (const std::string* s = pictureAt(differentButtons, 0, "differentButtons", gameObject().name())) {
        look->setSprite(*s);
      }
    }
    for (const auto& child : plate->children()) child->setActive(false);
  }
  if (auto* own = getComponent<engine::Image>()) own->setEnabled(false);
  isUnlocked = false;
}

bool UpgradeItems::upgradeClickedItem() {
  engine::logDebug("My Log : ", unlockedNumber);
  return false;
}

void UpgradeItems::changeStatusOfUpgradeItem(int status) {
  // Has to come first: the threshold test further down reads the levels filled in here.
  levelNumberForRecommendation();
  const std::string& owner = gameObject().name();
  if (engine::GameObject* plate = priceInfo.get()) {
    if (auto* look = plate->getComponent<engine::Image>()) {
      if (const std::string* s = pictureAt(differentButtons, 1, "differentButtons", owner))
        look->setSprite(*s);
    }
  }
  if (engine::Image* box = boxImage.get()) box->gameObject().setActive(false);
  if (engine::GameObject* plate = priceInfo.get()) {
    for (const auto& child : plate->children()) child->setActive(true);
  }
  auto* own = getComponent<engine::Image>();
  if (own) {
    own->setEnabled(true);
    if (const std::string* s = pictureAt(upgradeImages, unlockedNumber - 1, "upgradeImages", owner)) {
      own->setSprite(*s);
    }
  }
  auto* click = getComponent<engine::Button>();
  if (status != 0) {
    recommendItem(false);
    if (engine::GameObject* plate = priceInfo.get()) plate->setActive(false);
    if (engine::Image* finish = finishUpgradeImage.get()) finish->gameObject().setActive(true);
    if (engine::Text* text = coinsInfoText.get()) text->gameObject().setActive(false);
    if (click) click->setInteractable(false);
    isUpgradedComplete = true;
  } else {
    const int step = unlockedNumber - 1;
    // With levels {4, 9} and unlockedNumber 2, step is 1 and the badge appears from player level
    // 9. Below that level nothing here hides it, so a badge already shown, as offerStep does for a
    // guided step, stays.
    if (step >= 0 && static_cast<std::size_t>(step) < levelNumbersForUpgrade.size() &&
        playerLevel() >= levelNumbersForUpgrade[static_cast<std::size_t>(step)]) {
      recommendItem(true);
    }
    if (engine::GameObject* plate = priceInfo.get()) plate->setActive(true);
    if (engine::Image* finish = finishUpgradeImage.get()) finish->gameObject().setActive(false);
    if (engine::Text* text = coinsInfoText.get()) {
      text->gameObject().setActive(true);
      text->setText(std::to_string(priceOfUpgrade));
    }
    isUpgradedComplete = false;
  }
  // Comes after the sprite is set, since the native size is that of the sprite.
  if (own) own->setNativeSize();
  // Comes last because the manager reads the price and flags settled above, and puts plate picture
  // 2 over picture 1 where the step is affordable.
  if (UpgradeItemsManager* manager = upgradeItemsManager.get()) manager->recommendOption(*this);
}

void UpgradeItems::clickOnUpgrade() {
  if (SoundManager* sound = SoundManager::_instance.get()) sound->buttonSound(1.0f);
  if (UpgradeItemsManager* manager = upgradeItemsManager.get()) {
    manager->clickOnItemForUpgrade(gameObject());
  } else {
    engine::logError("upgrade button ", gameObject().name(), " has no upgrade manager");
  }
}

void UpgradeItems::changeUpgradeImages(const std::string& picture) {
  if (auto* own = getComponent<engine::Image>()) own->setSprite(picture);
  // The entries change before the refresh, because an unlocked button draws
  // upgradeImages[unlockedNumber - 1] and would otherwise bring the old picture back.
  for (auto& entry : upgradeImages) entry = picture;
  updateStatusOfUpgrade();
}
