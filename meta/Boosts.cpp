/*
 * Runs one booster button, from its set-up to the on/off preference that records the player's
 * choice. A tap either switches the booster off, shows the unlock message, opens the purchase
 * dialog or switches the booster on, depending on isBuy, unlocked and the stored stock. After a
 * purchase the dialog calls boostItem itself, so both ways of switching on end in the same code.
 * The subclass's member() supplies the preference keys and the price; without it the set-up and
 * the taps do nothing.
 */
#include "meta/Boosts.h"

#include "data/GameConstants.h"
#include "data/GameEconomy.h"
#include "engine/base/Log.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "kitchen/Tutorial.h"
#include "meta/BoostsManager.h"
#include "meta/MenuSounds.h"

PANQUETTE_REGISTER_COMPONENT(Boosts);
PANQUETTE_REGISTER_METHOD(Boosts, clickOnBoost);

namespace {
void showChild(engine::GameObject& button, std::size_t index, bool shown) {
  if (engine::GameObject* child = button.child(index)) child->setActive(shown);
}
}  // namespace

// Returns 0 when there is no booster description or no economy, which a tap on an unlocked button
// treats as an empty stock.
int Boosts::stock() const {
  const BoostMember* m = member();
  const GameEconomy* economy = GameEconomy::instance.get();
  return m && economy ? economy->getPreffrenceValue(m->stockKey) : 0;
}

void Boosts::writeSwitch(int value) {
  const BoostMember* m = member();
  if (GameEconomy* economy = GameEconomy::instance.get(); m && economy)
    economy->setPreffrenceValue(m->switchKey, value);
}

void Boosts::setUp() {
  const BoostMember* m = member();
  GameEconomy* economy = GameEconomy::instance.get();
  if (!m) return;
  if (!economy) {
    engine::logError("Boosts: no economy; the ", m->name, " booster stays as the scene has it");
    return;
  }
  numberOfBoostsAvailable = stock();
  if (textForNumberOfBoosts)
    textForNumberOfBoosts->setText(numberOfBoostsAvailable == 0 ? "+"
                                                                : std::to_string(numberOfBoostsAvailable));
  if (m->unlockedAt(economy->getPreffrenceValue(GameConstants::levelNumber))) {
    // The first-use key is written as soon as the booster is first seen unlocked. isFirstTry thus
    // lasts until the next set-up, which finds 1 stored and clears it, whether or not the offer
    // was taken.
    if (economy->getPreffrenceValue(m->firstUseKey) == 0) {
      economy->setPreffrenceValue(m->firstUseKey, 1);
      isFirstTry = true;
      handPending_ = true;
    } else {
      isFirstTry = false;
    }
    if (auto* look = gameObject().getComponent<engine::Image>()) {
      look->setColor({1.0f, 1.0f, 1.0f, 1.0f});
      if (!changeImage.empty()) look->setSprite(changeImage);
    }
    unlocked = true;
    showChild(gameObject(), 1, true);
  } else {
    unlocked = false;
  }
  // The description holds a pointer to a GameEconomy field, so each booster reads its own price
  // from the shared economy object.
  priceOfBoost = economy->*(m->price);
  // The stored switch and isBuy are reset together, so a choice made before an earlier level does
  // not carry over to this map visit.
  writeSwitch(0);
  isBuy = false;
}

void Boosts::pointHandIfFirstUse() {
  if (!handPending_) return;
  // Cleared before the tutorial is looked up, so the hand is sent at most once per set-up, even if
  // no tutorial exists at that moment.
  handPending_ = false;
  if (Tutorial* tutorial = Tutorial::instance.get()) tutorial->MoveHandOnPositionAndClick(&gameObject());
}

void Boosts::clickOnBoost() {
  if (!member()) return;
  menu_sounds::play(&SoundManager::buttonSound);
  if (Tutorial* tutorial = Tutorial::instance.get()) tutorial->offTutorial();
  // Tested before the lock and the stock, so a booster that is on can always be switched off by a
  // tap.
  if (isBuy) {
    unBoostItem();
    return;
  }
  BoostsManager* manager = boostsManager.get();
  if (!unlocked) {
    if (manager) manager->showInformation(unlockReqString);
    return;
  }
  // The stock as stored now: a unit just bought or given counts, so the dialog never sells twice.
  numberOfBoostsAvailable = stock();
  if (numberOfBoostsAvailable <= 0) {
    if (manager) {
      manager->clickOnBoosts(&gameObject(), isFirstTry);
    } else {
      engine::logError("Boosts: ", gameObject().path(), " has no booster dialog");
    }
    return;
  }
  boostItem();
}

// Changes only the switch and the button's look; the stock is left alone, and the caller must have
// made sure that there is a unit.
void Boosts::boostItem() {
  if (!member()) return;
  writeSwitch(1);
  boostItemCommon();
}

void Boosts::unBoostItem() {
  if (!member()) return;
  // Read before the common part, which writes this field into the stock label.
  numberOfBoostsAvailable = stock();
  writeSwitch(0);
  unBoostItemCommon();
}

void Boosts::updateBoosts() {
  if (!member()) return;
  numberOfBoostsAvailable = stock();
  if (textForNumberOfBoosts) textForNumberOfBoosts->setText(std::to_string(numberOfBoostsAvailable));
}

// The two children swap: the mark for "on" appears and the stock label goes; unBoostItemCommon
// reverses this.
void Boosts::boostItemCommon() {
  isBuy = true;
  showChild(gameObject(), 0, true);
  showChild(gameObject(), 1, false);
}

void Boosts::unBoostItemCommon() {
  isBuy = false;
  if (textForNumberOfBoosts) textForNumberOfBoosts->setText(std::to_string(numberOfBoostsAvailable));
  showChild(gameObject(), 0, false);
  showChild(gameObject(), 1, true);
}

// Entries must match the whole key: "17-2" does not match "17-20". With no matching entry the
// badge is hidden, which also clears one left from the previous job.
void Boosts::showRecomendIfNeeded(const std::string& key) {
  if (!Recomended) return;
  bool recommended = false;
  for (const auto& entry : recomendedLevels) recommended = recommended || entry == key;
  Recomended->setActive(recommended);
}

void Boosts::visitFields(engine::FieldVisitor& v) {
  v("boostsManager", boostsManager);
  v("Recomended", Recomended);
  v("changeImage", changeImage);
  v("textForNumberOfBoosts", textForNumberOfBoosts);
  v("priceOfBoost", priceOfBoost);
  v("boostNumber", boostNumber);
  v("numberOfBoostsAvailable", numberOfBoostsAvailable);
  v("unlocked", unlocked);
  v("isBuy", isBuy);
  v("isFirstTry", isFirstTry);
  v("textForStatemt", textForStatemt);
  v("unlockReqString", unlockReqString);
  v("recomendedLevels", recomendedLevels);
}
