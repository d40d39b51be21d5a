/*
 * Runs the booster purchase dialog and the unlock message, and passes map-wide calls on to the
 * booster buttons. A tap on an empty booster fills in the offer and stores its number, price and
 * okStatus; the confirmation later acts on those stored values, closes the dialog, spends the
 * gems, adds the unit and switches the booster on. okStatus decides what a confirmation does: 1
 * buys, anything else opens the shop. The closing callback reads it too, to decide whether the
 * target screen comes back.
 */
#include "meta/BoostsManager.h"

#include "data/GameConstants.h"
#include "data/GameEconomy.h"
#include "data/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/services/AudioSource.h"
#include "engine/ui/Text.h"
#include "kitchen/Tutorial.h"
#include "meta/Boosts.h"
#include "meta/LevelAndUpgradeManager.h"
#include "meta/MenuSounds.h"
#include "meta/UpgradesAndLevelUI.h"

PANQUETTE_REGISTER_COMPONENT(BoostsManager);
PANQUETTE_REGISTER_METHOD(BoostsManager, clickOnOkButton);
PANQUETTE_REGISTER_METHOD(BoostsManager, clickOnCrossButtonOfBoost);
PANQUETTE_REGISTER_METHOD(BoostsManager, showInformation);
PANQUETTE_REGISTER_METHOD(BoostsManager, increaseBoostNumber);
PANQUETTE_REGISTER_METHOD(BoostsManager, updateBoosts);
PANQUETTE_REGISTER_METHOD(BoostsManager, updateBoosterText);
PANQUETTE_REGISTER_METHOD(BoostsManager, showRecomendBoost);

namespace {
// Registered by hand because the method takes an object while the caller supplies a path as text.
// A path starting with "/" is looked up from the world, another one from this component's object,
// and an empty one gives null, which clickOnCrossButtn ignores. The constant exists so that the
// registration runs during static initialisation.
const bool registeredCross = engine::ComponentRegistry::addMethod(
    std::type_index(typeid(BoostsManager)), "clickOnCrossButtn",
    [](engine::Component& c, const std::string& path) {
      auto& manager = static_cast<BoostsManager&>(c);
      engine::GameObject* dialog = path.empty()          ? nullptr
                                   : path.front() == '/' ? manager.world().find(path)
                                                         : manager.gameObject().find(path);
      if (!dialog) engine::logError("BoostsManager: no dialog at ", path);
      manager.clickOnCrossButtn(dialog);
    });

void setShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->setActive(shown);
}
void setText(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (text) text->setText(value);
}
}  // namespace

// Null when the hub is not set or has no screens; callers check the result before using it.
UpgradesAndLevelUI* BoostsManager::screens() const {
  LevelAndUpgradeManager* hub = levelAndUpgradeManager.get();
  return hub ? hub->screens() : nullptr;
}

void BoostsManager::start() {
  for (auto& boost : boosts) {
    if (boost) boost->setUp();
  }
}

void BoostsManager::open(engine::GameObject& dialog) {
  MenuDialogs::showWithHolder(&dialog);
  dialogs_.animate(dialog, MenuDialogs::Phase::Opening, {1.2f, 1.2f}, {1.0f, 1.0f}, 0.2f);
}

// Prepares the offer before the dialog opens: boostedItem, boostNumberSelected, boostsReqCoins and
// okStatus must all describe the same booster, because clickOnOkButton uses them without looking
// at the button again.
void BoostsManager::clickOnBoosts(engine::GameObject* boostedButton, bool firstTry) {
  engine::GameObject* dialog = bootsDialogue.get();
  Boosts* boost = boostedButton ? boostedButton->getComponent<Boosts>() : nullptr;
  if (!dialog || !boost) {
    engine::logError("BoostsManager: no booster dialog or no booster to offer");
    return;
  }
  // Tested before any field is written, so a tap on another booster while the dialog is up cannot
  // change what is being bought.
  if (!dialogs_.canOpen(dialog)) {
    engine::logDebug("BoostsManager: the booster dialog is already open");
    return;
  }
  if (UpgradesAndLevelUI* ui = screens()) ui->hideTargetScreen();
  boostedItem = boostedButton;
  const GameEconomy* economy = GameEconomy::instance.get();
  // This balance only shapes the dialog; the confirmation checks the gems again when it spends
  // them.
  totalGems = economy ? economy->SET_GET_TOTAL_GEMS_OF_GAME() : 0;
  boostNumberSelected = boost->boostNumber;
  if (firstTry) {
    setShown(getFreeButton, true);
    if (Tutorial* tutorial = Tutorial::instance.get())
      tutorial->MoveHandOnPositionAndClick(buyGemsButton.get());
    // A first-use offer is an ordinary purchase at price 0, so the confirmation needs no separate
    // path for it.
    boostsReqCoins = 0;
    okStatus = 1;
  } else {
    boostsReqCoins = boost->priceOfBoost;
    setText(priceText, std::to_string(boostsReqCoins));
    if (totalGems < boostsReqCoins) {
      // With a price of 50 and 30 gems the text reads "Need 20", and okStatus 2 makes the
      // confirmation open the shop.
      moreGemsRequired = boostsReqCoins - totalGems;
      setText(textOfInformation, "Need " + std::to_string(moreGemsRequired));
      setShown(moreGemsRequiredObject, true);
      setShown(buyGemsButton, true);
      setShown(buyBoostButton, false);
      okStatus = 2;
    } else {
      okStatus = 1;
      setText(textOfInformation, "");
      if (priceText) priceText->gameObject().setActive(true);
      setShown(moreGemsRequiredObject, false);
      setShown(buyGemsButton, false);
      setShown(buyBoostButton, true);
    }
    setShown(getFreeButton, false);
  }
  setShown(dialogueInformationPart, true);
  setText(textForStatment, boost->textForStatemt);
  open(*dialog);
}

void BoostsManager::clickOnOkButton() {
  engine::GameObject* dialog = bootsDialogue.get();
  if (!dialog || !dialogs_.canClose(dialog)) {
    engine::logDebug("BoostsManager: the booster dialog is not open; the confirmation does nothing");
    return;
  }
  if (Tutorial* tutorial = Tutorial::instance.get()) tutorial->offTutorial();
  // Closing comes first for all outcomes, so the dialog also goes away when the shop opens or
  // nothing can be bought.
  clickOnCrossButtn(dialog);
  UpgradesAndLevelUI* ui = screens();
  if (okStatus != 1) {
    if (ui) ui->openShopDialogue();
    return;
  }
  GameEconomy* economy = GameEconomy::instance.get();
  if (!economy) {
    engine::logError("BoostsManager: no economy; nothing is bought");
    return;
  }
  // The spend is the last check before the unit is added: stock is increased only after it
  // succeeds.
  if (!economy->trySpend(GameConstants::totalGems, boostsReqCoins)) {
    engine::logError("BoostsManager: ", boostsReqCoins, " gems are no longer there; the shop opens instead");
    // Keeps the closing callback, if it runs after this, from bringing the target screen back
    // beside the shop.
    okStatus = 2;
    if (ui) ui->openShopDialogue();
    return;
  }
  // The unit goes into the stock before boostItem switches the booster on, so the switch is never
  // set ahead of the unit it stands for.
  increaseBoostNumber();
  if (ui) ui->showGems();
  if (SoundManager* sound = SoundManager::_instance.get(); sound && sound->soundAudioSource)
    sound->soundAudioSource->playOneShot(sound->powerUpActive, 1.0f);
  // If the button is gone by now, the unit stays in the stock and is simply not switched on.
  if (Boosts* boost = boostedItem ? boostedItem->getComponent<Boosts>() : nullptr) boost->boostItem();
}

void BoostsManager::clickOnCrossButtonOfBoost() {
  // Cancelling returns to the target screen even when okStatus is 2, the case in which the closing
  // callback would otherwise leave it hidden.
  shouldTargetScreenShow = true;
  clickOnCrossButtn(bootsDialogue.get());
}

// Closes whichever dialog it is given, so both dialogs share the sounds and the clean-up; null or
// a dialog that cannot close now is ignored.
void BoostsManager::clickOnCrossButtn(engine::GameObject* dialogue) {
  if (!dialogue || !dialogs_.canClose(dialogue)) return;
  menu_sounds::play(&SoundManager::buttonSound);
  menu_sounds::play(&SoundManager::popDownSound);
  // The callback may run after this object or the dialog is gone, so it holds references it can
  // test instead of raw pointers.
  engine::Ref<BoostsManager> self(this);
  engine::Ref<engine::GameObject> closing(dialogue);
  dialogs_.animate(*dialogue, MenuDialogs::Phase::Closing, {1.2f, 1.2f}, {1.0f, 1.0f}, 0.2f, [self, closing] {
    if (!self || !closing) return;
    closing->setActive(false);
    setShown(self->getFreeButton, false);
    setShown(self->dialogueInformationPart, false);
    if (self->priceText) self->priceText->gameObject().setActive(false);
    // The flag is used up here, so one cancel brings the target screen back once and does not
    // affect the next closing.
    if (self->okStatus == 1 || self->shouldTargetScreenShow) {
      self->shouldTargetScreenShow = false;
      if (UpgradesAndLevelUI* ui = self->screens()) ui->showTargetScreen();
    }
    // The dialog's parent is hidden only if it is named "Dialogues"; any other parent may hold
    // more than dialogs and stays active.
    if (engine::GameObject* holder = closing->parent(); holder && holder->name() == "Dialogues")
      holder->setActive(false);
  });
}

void BoostsManager::showInformation(const std::string& message) {
  // Makes the closing callback bring back the target screen, which is hidden below while the
  // message shows.
  okStatus = 1;
  engine::GameObject* dialog = dialogueInformation.get();
  if (!dialog || !dialogs_.canOpen(dialog)) return;
  if (UpgradesAndLevelUI* ui = screens()) ui->hideTargetScreen();
  setText(informationOfunlockItem, message);
  open(*dialog);
}

// Picks the stock by the number clickOnBoosts stored, from 1 to 4, and adds one unit: 3 adds to
// the no-customer-angry stock. A new booster needs its own case here, as any other number is
// logged and adds nothing.
void BoostsManager::increaseBoostNumber() {
  GameEconomy* economy = GameEconomy::instance.get();
  if (!economy) return;
  switch (boostNumberSelected) {
    case 1:
      economy->SET_GET_TOTAL_BOOST_INSTANT_COOK(1);
      break;
    case 2:
      economy->SET_GET_TOTAL_BOOST_NO_BURN(1);
      break;
    case 3:
      economy->SET_GET_TOTAL_BOOST_NO_CUSTOMER_ANGRY(1);
      break;
    case 4:
      economy->SET_GET_TOTAL_BOOST_DOUBLE_COINS(1);
      break;
    default:
      engine::logError("BoostsManager: booster number ", boostNumberSelected,
                       " names no stock; nothing is added");
      break;
  }
}

void BoostsManager::updateBoosts() {
  for (auto& boost : boosts) {
    if (boost) boost->updateBoosts();
  }
}

// Badges are recalculated on each call, while the hand moves only for boosters whose first use is
// still pending; later calls for other jobs change the badges alone.
void BoostsManager::showRecomendBoost(const std::string& key) {
  for (auto& boost : boosts) {
    if (!boost) continue;
    boost->showRecomendIfNeeded(key);
    boost->pointHandIfFirstUse();
  }
}

// dialogs_ is not listed, so a new field that has to be visited must be added here by hand.
void BoostsManager::visitFields(engine::FieldVisitor& v) {
  v("levelAndUpgradeManager", levelAndUpgradeManager);
  v("boosts", boosts);
  v("bootsDialogue", bootsDialogue);
  v("dialogueInformationPart", dialogueInformationPart);
  v("dialogueInformation", dialogueInformation);
  v("moreGemsRequiredObject", moreGemsRequiredObject);
  v("boostedItem", boostedItem);
  v("buyGemsButton", buyGemsButton);
  v("buyBoostButton", buyBoostButton);
  v("getFreeButton", getFreeButton);
  v("textForStatment", textForStatment);
  v("textOfInformation", textOfInformation);
  v("informationOfunlockItem", informationOfunlockItem);
  v("priceText", priceText);
  v("totalGems", totalGems);
  v("boostsReqCoins", boostsReqCoins);
  v("moreGemsRequired", moreGemsRequired);
  v("okStatus", okStatus);
  v("shouldTargetScreenShow", shouldTargetScreenShow);
  v("boostNumberSelected", boostNumberSelected);
}
