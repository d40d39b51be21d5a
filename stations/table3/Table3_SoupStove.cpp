/*
 * Cooks a soup in two phases on one stove. takeItem lays the mixture, and stopsAtCooked ends that
 * first cooking and marks the mixture as ready. addAdonInSoup then occupies the stove, hides the
 * add-on inside the mixture and starts a second cooking, which can go on to burning.
 * isMixtureAdded, isMixtureCooked and addOn_ record the phase, and doFreeStoves clears them for
 * the next soup.
 */
#include "stations/table3/Table3_SoupStove.h"

#include "data/GameConstants.h"
#include "data/GameEconomy.h"
#include "data/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Image.h"
#include "kitchen/CookingItem.h"
#include "kitchen/StationSupport.h"
#include "stations/StationSteps.h"
#include "stations/table3/Table3_Chicken.h"
#include "stations/table3/Table3_StoveManager.h"
#include "stations/table3/Table3_Support.h"

PANQUETTE_REGISTER_COMPONENT(Table3_SoupStove);

namespace support = station_steps;

namespace {

const std::vector<int> kNoBurnLevels = {51, 53, 55, 56, 58, 59, 61, 63, 65, 67, 69, 71, 73, 75};
constexpr int kFirstOpenAfter = 52;  // highest completed level from which the soup line opens

void setLiquid(engine::GameObject* object) {
  if (auto* image = object ? object->getComponent<engine::Image>() : nullptr) image->setEffect("liquid");
}

}  // namespace

void Table3_SoupStove::setTimes() {
  if (GameEconomy* economy = support::economy("the soup stove's times")) {
    setTimesFrom(economy->TIMER_OF_COOKING_TABLE_3_SOUP_STOVE(),
                 economy->TIMER_OF_BURNING_TABLE_3_SOUP_STOVE());
  }
}

void Table3_SoupStove::upgradeItems() {
  if (table3_support::completedLevel(*this, stoveManager ? stoveManager->table.get() : nullptr) >=
      kFirstOpenAfter) {
    unlockByCount(GameConstants::unlockTable3SoupStoves);
  }
  markNoBurnLevel(kNoBurnLevels);
}

void Table3_SoupStove::playTutorial() {
  // Level 53 sends its hint only while the chicken's tutorial preference is 1; levels 63 and 73
  // send theirs on each call.
  switch (support::economyLevel(nullptr)) {
    case 53:
      if (support::preference(*this, GameConstants::table3ChickenClickToturial) == 1) {
        station_support::sendTutorialId("T3_B1");
      }
      break;
    case 63:
      station_support::sendTutorialId("T3_B2");
      break;
    case 73:
      station_support::sendTutorialId("T3_B3");
      break;
    default:
      break;
  }
}

void Table3_SoupStove::takeItem(engine::GameObject& item) {
  // The stove stays free: the mixture waits for its add-on.
  isMixtureAdded = true;
  // Together with the reset of addOn_, this keeps a new mixture from passing canAdOnAdded until
  // its own cooking is done.
  isMixtureCooked = false;
  hasDoneCook = false;
  addOn_.reset();
  setLiquid(&item);
  setLiquid(item.child(0));
}

bool Table3_SoupStove::canAdOnAdded() {
  // isFree is still true while the cooked mixture waits and turns false once an add-on goes in, so
  // a second add-on is refused.
  return isFree && !isLocked && isMixtureAdded && itemOnStove && isMixtureCooked;
}

void Table3_SoupStove::addAdonInSoup(engine::GameObject* adOn) {
  if (station_support::isGone(adOn, "Table3_SoupStove::addAdonInSoup") || !canAdOnAdded()) return;
  engine::GameObject& mixture = *itemOnStove;
  setTimes();
  station_support::playEffect(&SoundManager::boilingSound);
  isFree = false;
  if (auto* chicken = adOn->getComponent<Table3_Chicken>()) chicken->releaseHolder();

  auto* added = adOn->getComponent<CookingItem>();
  if (added) {
    // The add-on's pictures replace the mixture's: index 0 goes on the mixture, index 1 on its
    // first child, and burntPicture later uses index 2. Where no picture is found, the present one
    // stays.
    if (const std::string* raw =
            support::spriteAt(added->imagesTransforamtion, 0, *added, "imagesTransforamtion")) {
      support::showSprite(&mixture, *raw, false);
    }
    if (const std::string* done =
            support::spriteAt(added->imagesTransforamtion, 1, *added, "imagesTransforamtion")) {
      support::showSprite(mixture.child(0), *done, false);
    }
    if (auto* soup = mixture.getComponent<CookingItem>()) soup->itemInPlateImage = added->itemInPlateImage;
    // In the soup it is part of the mixture, never a thing of its own to tap or route.
    added->isClickable = false;
    added->occupiesStove = engine::Ref<Stove>(this);
  }
  // The add-on is moved to the spot first and then parented with its world position kept, so the
  // change of parent doesn't shift it.
  if (engine::GameObject* spot = positionOfItem.get()) adOn->setPosition(spot->position());
  adOn->setParent(&mixture, /*keepWorldPosition=*/true);
  adOn->setLocalScale({1.0f, 1.0f});
  adOn->setActive(false);
  // Must be set before the chain starts: stopsAtCooked tells the second phase from the first by
  // this link, and without it the soup would stop at cooked again.
  addOn_ = engine::Ref<engine::GameObject>(adOn);

  showTimerPictures(0);
  hasDoneCook = false;
  squashThenCook(beginChain());
}

bool Table3_SoupStove::stopsAtCooked() {
  if (addOn_) return false;
  // The mixture alone never burns; it waits for its add-on without limit.
  isMixtureCooked = true;
  return true;
}

const std::string* Table3_SoupStove::burntPicture(CookingItem& item) {
  auto* added = addOn_ ? addOn_->getComponent<CookingItem>() : nullptr;
  // With no add-on, or one that has no CookingItem, the base class chooses the burnt picture.
  if (!added) return ChainStove::burntPicture(item);
  return support::spriteAt(added->imagesTransforamtion, 2, *added, "imagesTransforamtion");
}

void Table3_SoupStove::doFreeStoves() {
  isMixtureAdded = false;
  isMixtureCooked = false;
  addOn_.reset();
  Table3_Stove::doFreeStoves();
}

void Table3_SoupStove::visitFields(engine::FieldVisitor& v) {
  Table3_Stove::visitFields(v);
  v("isMixtureAdded", isMixtureAdded);
  v("isMixtureCooked", isMixtureCooked);
}
