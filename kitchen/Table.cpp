/*
 * Runs one level from its first frame to its result and relays calls between the kitchen's
 * managers. playGame() copies the job from GameEconomy and opens with a tutorial or a customer
 * wave; a send picks an order, hands it to the customer manager and schedules an end check 2 s
 * later. Departures come back through sendNextCustomer() and payments through
 * getAndSetTargetesThing(), and the end check weighs their counters against the job's targets.
 * isGameCompleted, sideTargetStatus and isTimeOut record how the level is ending; they are set
 * before the customers are cleared, so late events find the state already changed.
 */
#include "kitchen/Table.h"

#include <algorithm>

#include "data/AchievmentAndMissionHandler.h"
#include "data/GameConstants.h"
#include "data/GameEconomy.h"
#include "data/GamePreferences.h"
#include "data/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Image.h"
#include "kitchen/CustomerManager.h"
#include "kitchen/Dustbin.h"
#include "kitchen/ItemManager.h"
#include "kitchen/LevelCodes.h"
#include "kitchen/MakerManager.h"
#include "kitchen/PlateManager.h"
#include "kitchen/PowerUp.h"
#include "kitchen/ReadyToServeItemHolderManager.h"
#include "kitchen/StoveManager.h"
#include "kitchen/Tutorial.h"
#include "kitchen/UiMAnager.h"

PANQUETTE_REGISTER_COMPONENT(Table);
PANQUETTE_REGISTER_METHOD(Table, changeScene);
PANQUETTE_REGISTER_METHOD(Table, resetBoosts);
PANQUETTE_REGISTER_METHOD(Table, clickOnAdButton);

namespace {

const std::string kDialogueCounterKey = GameConstants::dialogueCounter;
const std::string kCallRateDialogueKey = "callRateDialogue";

// The level's interface; null (with a log line) when the scene has none.
UiMAnager* ui(const engine::Ref<UiMAnager>& uiManager, const char* what) {
  UiMAnager* u = uiManager.get();
  if (!u) engine::logDebug("Table: no interface for ", what);
  return u;
}

}  // namespace

// --- Relays --------------------------------------------------------------------------------------

void Table::UpgradeAllItems() {
  if (stoveManager) stoveManager->upgradeStoves();
  if (itemManager) itemManager->upgradeItems();
  if (plateManager) plateManager->upgradePlates();
  if (readyToServeItemHolderManager) readyToServeItemHolderManager->upgradeHolders();
  if (makerManager) makerManager->upgradeMakers();
}

void Table::sendReadyToServeItemOnPosition(engine::GameObject* readyToServeItem) {
  if (readyToServeItemHolderManager) {
    readyToServeItemHolderManager->sendReadyToServeItemOnPosition(readyToServeItem);
  }
}

void Table::assignMeatToStove(engine::GameObject* item) {
  if (stoveManager) stoveManager->placeItemOnStove(item);
}

void Table::placeMeatInPLate(engine::GameObject* item) {
  if (plateManager) plateManager->placeCookingItemInPlate(item);
}

// Without a customer manager the answer is the same 10 that stands for nobody waiting, so callers
// need no extra case.
int Table::isAnyCustomerWaiting() { return customerManager ? customerManager->isAnyCustomerWaiting() : 10; }

void Table::giveCupCakeToCustomer(engine::GameObject* cupCakeClone, int waitingCustomerNumber,
                                  std::function<void(bool)> landed) {
  // The callback is moved into the customer manager, which then has to answer it. Without a
  // manager the cupcake is destroyed here and `landed` gets false, so the caller still learns the
  // outcome; the callback may be empty and is tested first.
  if (customerManager) {
    customerManager->giveCupCakeToCustomer(cupCakeClone, waitingCustomerNumber, std::move(landed));
    return;
  }
  engine::logDebug("Table: no customer queue for the cupcake");
  if (cupCakeClone) cupCakeClone->destroy();
  if (landed) landed(false);
}

void Table::trashItem(engine::GameObject* item) {
  if (dustbin) dustbin->trashItem(item);
}

void Table::glassFilled() {}

void Table::autoServePowerUpisActive() {
  if (plateManager) plateManager->autoServePowerUpisActive();
  if (customerManager) customerManager->autoServePowerUpisActive();
  serveReadyItems();
}

void Table::serveReadyItems() {
  if (plateManager) plateManager->serveReadyItems();
}

void Table::sendIDForTutorial(const std::string& id) {
  engine::logDebug("Sending id for tutorial from Table.");
  if (Tutorial* tutorial = Tutorial::instance.get()) tutorial->sendIDForTutorial(id);
}

void Table::showCoins() {
  if (UiMAnager* u = ui(uiManager, "showCoins")) u->showCoins();
}

void Table::showGems() {
  if (UiMAnager* u = ui(uiManager, "showGems")) u->showGems();
}

int Table::adComboCoins(int coins) {
  UiMAnager* u = ui(uiManager, "adComboCoins");
  return u ? u->adComboCoins(coins) : 0;
}

void Table::clickedOnItemForServing(engine::GameObject* plateClicked) {
  if (customerManager) customerManager->clickedOnItem(plateClicked);
}

void Table::placeItemsInPlate(engine::GameObject* item) {
  if (plateManager) plateManager->adAdOn(item);
}

void Table::placeCucumberInCucumberPlate(engine::GameObject* cucumber) {
  if (plateManager) plateManager->placeCucumberInCucumberPlate(cucumber);
}

void Table::placeCucumberInPlate(engine::GameObject* cucumber) {
  if (plateManager) plateManager->placeCucumberInPlate(cucumber);
}

void Table::placeItemInIceCream(engine::GameObject* item) {
  if (readyToServeItemHolderManager) readyToServeItemHolderManager->placeItemInIceCream(item);
}

void Table::placeItemInPie(engine::GameObject* item) {
  if (readyToServeItemHolderManager) readyToServeItemHolderManager->placeItemInPie(item);
}

void Table::changeScene(const std::string& sceneName) {
  if (UiMAnager* u = ui(uiManager, "changeScene")) u->loadScene(sceneName);
}

void Table::resetBoosts() {
  if (powerUps) powerUps->resetPowerUps();
}

void Table::clickOnAdButton() {
  if (SoundManager* sound = SoundManager::_instance.get()) sound->buttonSound(1.0f);
}

// Every call reports the coins to both achievements, even a 0 when there is no interface, so
// calling it twice reports twice. levelCompleted() reads the number from the interface directly.
int Table::getComboCoins() {
  UiMAnager* u = ui(uiManager, "getComboCoins");
  const int coins = u ? u->getComboCoins() : 0;
  if (AchievmentAndMissionHandler* achievements = AchievmentAndMissionHandler::instance.get()) {
    achievements->CUSTOMER_SATISFACTION(coins);
    achievements->REWARDED_CHEF(coins);
  }
  return coins;
}

void Table::activePowerUp(int number) {
  switch (number) {
    case level_codes::NoAngryCustomers:
      if (customerManager) customerManager->activeHappyCustomerPowerUp();
      break;
    case level_codes::NoBurning:
      if (stoveManager) stoveManager->noBurntPowerUp();
      break;
    case level_codes::InstantCooking:
      if (stoveManager) stoveManager->activeInstantCooking();
      if (itemManager) {
        itemManager->instantCookPowerUp();
        itemManager->activeInstantCooking();
      }
      if (makerManager) makerManager->activeInstantMaking();
      break;
    case level_codes::DoubleCoins:
      // Only payments booked from now on are doubled, because getAndSetTargetesThing() reads the
      // flag at each booking. Combo coins are added undoubled in levelCompleted().
      doubleCoinsOn = true;
      break;
    default:
      break;
  }
}

// --- Level start ---------------------------------------------------------------------------------

void Table::start() { playGame(); }

void Table::playGame() {
  engine::logDebug("playGame ftn is called...");
  isGameCompleted = false;

  GameEconomy* economy = GameEconomy::instance.get();
  if (!economy) {
    engine::logError("Table: no economy, so no job to play; the level does not start");
    return;
  }
  levelNumber = economy->levelNumber;
  subLevelNumber = economy->subLevelNumber;
  targetLTime = economy->targetTime;
  targetLDishes = economy->targetDishes;
  targetLThumbsUp = economy->targetThumbsUp;
  targetLCoins = economy->targetCoins;
  targetLKeys = economy->targetKeys;
  gpNumber = economy->gpNumber;
  targetLCustomerTime = economy->targetCustomerTime;
  totalCustomersOfLevel = economy->totalCustomerOfLevel;
  sideTarget = economy->sideTarget;

  if (SoundManager* sound = SoundManager::_instance.get()) {
    // The lower bound must be tested before the cast, since a negative number would turn into a
    // huge index. A kitchen without a track keeps the current music.
    if (gpNumber >= 0 && gpNumber < static_cast<int>(sound->gamePlayMusic.size())) {
      sound->changeTrack(sound->gamePlayMusic[static_cast<std::size_t>(gpNumber)]);
    }
  }

  unlockItemNumber = economy->unlockItemNumbers;
  for (int n : unlockItemNumber) {
    engine::GameObject* station = n >= 0 && n < static_cast<int>(unlockItemsbyLevel.size())
                                      ? unlockItemsbyLevel[static_cast<std::size_t>(n)].get()
                                      : nullptr;
    // A bad entry is skipped and the remaining stations still unlock. It stays in
    // unlockItemNumber, though, so it still counts in commonThingsOnCustomerSend().
    if (!station) {
      engine::logError("Table: level ", levelNumber, " unlocks item ", n,
                       ", which is not in this kitchen's list of ", unlockItemsbyLevel.size(),
                       " stations; skipped");
      continue;
    }
    // The unlock is stored under a key made from the station object's name. UpgradeAllItems() runs
    // after this loop, so the stations read their state with the new unlocks already in place.
    economy->setPreffrenceValue(GameConstants::unlockItemKey(station->name()), 1);
    station->setActive(true);
  }

  if (customerManager) customerManager->setTotalTimeOfCustomer(targetLCustomerTime);

  const auto [task, target] = level_codes::goalOf(targetLCoins, targetLDishes, targetLThumbsUp);
  // A negative task means that no goal was found: currentTask then keeps its earlier value and the
  // interface gets no target.
  if (task >= 0) {
    currentTask = task;
    if (UiMAnager* u = ui(uiManager, "setTotalTarget")) u->setTotalTarget(task, target, sideTarget);
  }

  // The job's time alone picks the mode. With targetLTime 90 the interface gets (0, 90) and the
  // level runs on the clock; with targetLTime 0 and 12 customers it gets (1, 12) and the level
  // runs on the count.
  if (targetLTime > 0) {
    warningNumber = 0;
    if (UiMAnager* u = ui(uiManager, "the clock")) u->setTargetIconAndTextForCustomerOrTime(0, targetLTime);
  } else {
    warningNumber = 1;
    if (UiMAnager* u = ui(uiManager, "the customer count")) {
      u->setTargetIconAndTextForCustomerOrTime(1, totalCustomersOfLevel);
    }
  }

  const bool unlockTutorialLevel = std::find(unlockItemTutorialLevels.begin(), unlockItemTutorialLevels.end(),
                                             levelNumber) != unlockItemTutorialLevels.end();
  // Tested first, so a listed level takes this opening on every job, even if it is also the
  // tutorialLevel; the first-level tutorial is limited to job 0.
  if (unlockTutorialLevel) {
    isUnlockItemTutorial = true;
    startRoutine(startTutorial());
  } else if (levelNumber == tutorialLevel && subLevelNumber == 0) {
    engine::logDebug("is first level for tutorial.");
    isFirstLevelTutorial = true;
    startRoutine(startTutorial());
  } else {
    startRoutine(startSendingCustomer());
  }

  // Must come after the branch above, because it reads isUnlockItemTutorial.
  doOffClicksOfObjectsForTutorial();
  if (powerUps) powerUps->activeAnyPowerUpAvailable();
  UpgradeAllItems();
}

void Table::doOffClicksOfObjectsForTutorial() {
  engine::logDebug("doOffClicksOfObjectsForTutorial() is called. ");
  Tutorial* tutorial = Tutorial::instance.get();
  if (!tutorial) return;
  const auto& prefs = GamePreferences::of(world());
  for (int level : GameConstants::levelNumberForTutorial) {
    // The list entry only decides whether this level qualifies; the status below is read for
    // levelNumber, so it is the same on each pass. With isUnlockItemTutorial set, the first entry
    // already matches.
    if (!((levelNumber == level && subLevelNumber == 0) || isUnlockItemTutorial)) continue;
    const int status = prefs.getInt(GameConstants::firstLevelStatusKey(levelNumber), 0);
    if (status != 0) continue;
    engine::logDebug("Player pref for level::", status);
    for (const auto& object : tutorial->objectsForTutorial) {
      if (!object) continue;
      engine::logDebug(" turning off the raycast of objs::", object->name());
      if (auto* image = object->getComponent<engine::Image>()) image->setRaycastTarget(false);
    }
    // One pass blocks them all; the other entries would only repeat it.
    return;
  }
}

// --- Sending customers ---------------------------------------------------------------------------

engine::Routine Table::startTutorial() {
  co_await engine::wait(3.0);
  // Makes a single send. Further customers follow as earlier ones leave, through
  // sendNextCustomer().
  commonThingsOnCustomerSend();
}

void Table::startSendCustomers() { startRoutine(startSendingCustomer()); }

engine::Routine Table::startSendingCustomer() {
  if (Tutorial* tutorial = Tutorial::instance.get()) tutorial->enablingClick();
  co_await engine::wait(3.0);
  // Must be set before the first send below: otherwise commonThingsOnCustomerSend() could take its
  // wave branch and start another wave instead of sending a customer.
  isFourCustomersSent = true;
  if (targetLTime >= 1) {
    if (UiMAnager* u = ui(uiManager, "runClock")) u->runClock();
  }
  commonThingsOnCustomerSend();
  co_await engine::wait(5.0);
  commonThingsOnCustomerSend();
  co_await engine::wait(7.0);
  commonThingsOnCustomerSend();
  co_await engine::wait(9.0);
  commonThingsOnCustomerSend();
}

// Serves the tutorial, the wave and departures alike. The tutorial sends one customer per unlocked
// item, but no more than the first order has dishes; the next call starts the wave. With 2
// unlocked items and a first order of 3 dishes, calls one and two each send a customer and the
// third starts the wave. In the first-level tutorial the wave branch is closed, so customers keep
// coming one at a time.
void Table::commonThingsOnCustomerSend() {
  std::size_t firstOrderDishes = 0;
  if (GameEconomy* economy = GameEconomy::instance.get()) {
    if (!economy->levelDataList.empty() && economy->levelDataList.front()) {
      firstOrderDishes = economy->levelDataList.front()->size();
    }
  }
  // Clamped because a negative counter cast to size_t would become huge and fail both comparisons
  // below.
  const auto counter = static_cast<std::size_t>(std::max(unlockItemCounter, 0));
  if (counter < unlockItemNumber.size() && counter < firstOrderDishes) {
    unlockItemCounter += 1;
    sendCutomer();
  } else if (!isFourCustomersSent && !isFirstLevelTutorial) {
    isUnlockItemTutorial = false;
    startSendCustomers();
  } else {
    sendCutomer();
  }
}

void Table::sendCutomer() {
  // Counts attempts, not customers, so it may pass the total. An attempt past the total sends
  // nobody but still schedules the end check, which is how a count level ends: with 6 customers,
  // the sixth departure raises customersInOut to 6, makes one more attempt, and the check 2 s
  // later finds 6 >= 6.
  customerCounter += 1;
  if (customerCounter <= totalCustomersOfLevel) {
    if (UiMAnager* u = ui(uiManager, "descreaseCustomerCounter")) u->descreaseCustomerCounter();
    prePareOrder();
    if (customerManager) customerManager->sendCustomerWithOrder(idsOfOrders, currentTask);
  }
  startRoutine(commonThingsOnGameComplete(2.0f));
}

void Table::prePareOrder() {
  GameEconomy* economy = GameEconomy::instance.get();
  if (!economy || customerCounter < 1) {
    engine::logDebug("Table: no order for send ", customerCounter, "; the previous order is kept");
    return;
  }
  const auto index = static_cast<std::size_t>(customerCounter - 1);
  // customerCounter starts at 1 for the first customer, so send 3 reads entry 2. If that entry is
  // absent or null, idsOfOrders keeps the previous order and the customer is sent with it.
  if (index < economy->levelDataList.size() && economy->levelDataList[index]) {
    idsOfOrders = *economy->levelDataList[index];
  }
}

void Table::sendNextCustomer() {
  // After a run-out clock or a broken side target, customers leaving are neither counted nor
  // replaced; doGameComplete() or waitForCustomerGone() settles the level instead.
  if (isTimeOut || sideTargetStatus) return;
  customersInOut += 1;
  commonThingsOnCustomerSend();
}

int Table::prepareExtraCustomers() {
  // Rewinds both counters to just before the last customers, so the new wave's timed sends bring
  // exactly those again and the count end comes once they have left; this holds whatever the
  // opening was (a tutorial opening does not leave the counters four apart).
  const int total = std::max(totalCustomersOfLevel, 0);
  // With 10 customers both counters go back to 6, so sends 7 to 10 reuse entries 6 to 9 and the
  // fourth departure brings the count to 10 again. With 3 customers both go to 0, and the wave's
  // fourth send only starts an end check. The caller still has to clear isGameCompleted and start
  // the wave.
  const int extra = std::min(4, total);
  customerCounter = total - extra;
  customersInOut = total - extra;
  return extra;
}

// --- The end of the level ------------------------------------------------------------------------

engine::Routine Table::commonThingsOnGameComplete(float time) {
  if (time > 0.0f) {
    co_await engine::wait(time);
  } else {
    co_await engine::nextFrame();
  }
  // A run-out clock is decided only by its own check (delay 0, 5 s after the clock), once the
  // customers have walked out; the checks of earlier sends look at the count alone.
  const bool timeOutDecides = isTimeOut && time <= 0.0f;
  // The flags are read after the wait, so of several pending checks the first to decide the level
  // wins and the others do nothing. If the clock stops a 6-customer level after 4 departures, the
  // count stays at 4, and only the zero-delay check can end it.
  if ((customersInOut >= totalCustomersOfLevel || timeOutDecides) && !isGameCompleted && !sideTargetStatus) {
    if (UiMAnager* u = ui(uiManager, "stopTimer")) u->stopTimer();
    commonThingsOnGameComplete();
  }
}

void Table::commonThingsOnGameComplete() {
  showGems();
  showCoins();
  UiMAnager* u = ui(uiManager, "the level end");
  if (u) {
    u->disableTopUI();
    u->stopTimer();
  }
  if (Tutorial* tutorial = Tutorial::instance.get()) tutorial->offTutorial();
  if (u) u->isWarningDialogueClicked = false;

  // The interface work above also runs for a level that is already decided; the decision below is
  // made once.
  if (isGameCompleted || sideTargetStatus) return;

  // Reaching the target exactly is enough: 12 dishes served against a target of 12 completes the
  // level. For the coin task only currentCoins counts, so combo coins cannot make up a shortfall.
  if (currentTask == 2) {
    if (thumbsUp >= targetLThumbsUp) {
      levelCompleted();
    } else {
      doLevelFailOrShowWarningdialogue();
    }
  } else if (currentTask == 1) {
    if (serveDishes >= targetLDishes) {
      levelCompleted();
    } else {
      doLevelFailOrShowWarningdialogue();
    }
  } else if (currentTask == 0) {
    if (currentCoins >= targetLCoins) {
      levelCompleted();
    } else {
      doLevelFailOrShowWarningdialogue();
    }
  }

  if (powerUps) powerUps->resetPowerUps();
  // Set before the customers are cleared, so a payment arriving from then on is refused and
  // pending end checks find the level over.
  isGameCompleted = true;
  if (customerManager) customerManager->resetCustomer();
}

void Table::doLevelFailOrShowWarningdialogue() {
  UiMAnager* u = ui(uiManager, "the failed task");
  if (!u) return;
  // The continue offer is shown only while warningDialogueCounter is not above 0; otherwise the
  // level fails at once. Without an interface neither happens.
  if (sideTargetStatus || u->warningDialogueCounter > 0) {
    u->failLevel();
  } else {
    u->showWarningDialogue();
  }
}

void Table::levelCompleted() {
  // Guards the banking below. Nothing in this class clears isSucceeded, so one Table banks a
  // success only once.
  if (isSucceeded) {
    engine::logError("Table: level ", levelNumber, " was already completed; nothing is banked twice");
    return;
  }
  isSucceeded = true;
  UiMAnager* u = ui(uiManager, "levelCompleted");
  GameEconomy* economy = GameEconomy::instance.get();
  const int comboCoins = u ? u->getComboCoins() : 0;
  // With 120 coins earned and 15 from combos, 135 are banked; any booster doubling is already
  // inside currentCoins.
  if (economy) economy->SET_GET_TOTAL_COINS_OF_GAME(currentCoins + comboCoins);

  auto& prefs = GamePreferences::of(world());
  const int dialogueCounter = prefs.getInt(kDialogueCounterKey, 0);
  // Starting from 0, five successes raise the counter to 5 and the sixth opens the rate dialog in
  // place of completeLevel(). The counter then restarts at 1, so four ordinary successes come
  // before the next dialog. If the rate preference is no longer 0 at that point, the counter moves
  // on to 6 and this method only raises it further.
  if (dialogueCounter == 5 && prefs.getInt(kCallRateDialogueKey, 0) == 0) {
    if (u) u->callRateDialogue();
    prefs.setInt(kDialogueCounterKey, 1);
    return;
  }
  if (u) {
    // Hides the second child of the HUD's first child, found by position, so reordering those
    // objects in the scene hides a different element.
    if (engine::GameObject* hud = u->gamePlayUI.get()) {
      if (engine::GameObject* first = hud->child(0)) {
        if (engine::GameObject* element = first->child(1)) element->setActive(false);
      }
    }
    u->completeLevel();
  }
  prefs.setInt(kDialogueCounterKey, dialogueCounter + 1);
}

void Table::timeEndOfLevel() {
  if (isGameCompleted || sideTargetStatus) {
    engine::logDebug("Table: the clock ran out after the level was decided; ignored");
    return;
  }
  // Set before the customers are sent off, so sendNextCustomer() ignores their departures.
  // Payments are still booked during the 5 s wait, because getAndSetTargetesThing() does not look
  // at this flag.
  isTimeOut = true;
  if (customerManager) customerManager->resetCustomer();
  startRoutine(doGameComplete());
}

engine::Routine Table::doGameComplete() {
  co_await engine::wait(5.0);
  startRoutine(commonThingsOnGameComplete(0.0f));
}

void Table::setSideTargetStatus(int sideTargetNumber) {
  if (isGameCompleted || isSucceeded || sideTargetStatus) return;
  // A job without a side target has nothing to break; a broken one stays broken, so another
  // event number changes nothing either way.
  if (sideTarget == 0 || sideTargetNumber != sideTarget) return;
  // Takes effect at once, while isGameCompleted follows only 4 s later; in between, this flag
  // alone stops end checks, payments and new customers.
  sideTargetStatus = true;
  if (customerManager) customerManager->resetCustomer();
  startRoutine(waitForCustomerGone());
}

engine::Routine Table::waitForCustomerGone() {
  co_await engine::wait(4.0);
  if (powerUps) powerUps->resetPowerUps();
  // Decided: later end checks and a late clock end find the level over.
  isGameCompleted = true;
  // Calls failLevel() directly, so a broken side target never leads to the continue offer.
  if (UiMAnager* u = ui(uiManager, "the side-target failure")) {
    u->disableTopUI();
    u->failLevel();
  }
}

void Table::getAndSetTargetesThing(int rewardOfItems, int dishesServed, bool isAngery) {
  if (isGameCompleted || sideTargetStatus) {
    engine::logDebug("Table: a payment of ", rewardOfItems, " after the level was decided is not booked");
    return;
  }
  // Coins add up whatever the task is, since levelCompleted() banks them; a reward of 30 books 60
  // with the booster on. The dish and thumbs-up counters move only when they are the task.
  currentCoins += doubleCoinsOn ? rewardOfItems * 2 : rewardOfItems;
  showCoins();
  showGems();
  UiMAnager* u = ui(uiManager, "updateTargetedBar");
  if (currentTask == 2) {
    // One thumbs-up per payment, however many dishes it covers. An angry customer's coins are
    // still booked above.
    if (!isAngery) thumbsUp += 1;
    if (u) u->updateTargetedBar(thumbsUp);
  } else if (currentTask == 1) {
    serveDishes += dishesServed;
    if (u) u->updateTargetedBar(serveDishes);
  } else if (currentTask == 0) {
    if (u) u->updateTargetedBar(currentCoins);
  }
}

// Progress counters and end flags are visited along with the manager links, so a visitor sees the
// running state as well as the setup. A new member is visited only if it is added here.
void Table::visitFields(engine::FieldVisitor& v) {
  v("plateManager", plateManager);
  v("stoveManager", stoveManager);
  v("customerManager", customerManager);
  v("itemManager", itemManager);
  v("readyToServeItemHolderManager", readyToServeItemHolderManager);
  v("uiManager", uiManager);
  v("makerManager", makerManager);
  v("dustbin", dustbin);
  v("AnimationButton", AnimationButton);
  v("unlockItemsbyLevel", unlockItemsbyLevel);
  v("powerUps", powerUps);
  v("idsOfOrders", idsOfOrders);
  v("serveDishes", serveDishes);
  v("thumbsUp", thumbsUp);
  v("currentCoins", currentCoins);
  v("totalCustomersOfLevel", totalCustomersOfLevel);
  v("customerCounter", customerCounter);
  v("customersInOut", customersInOut);
  v("levelNumber", levelNumber);
  v("tutorialLevel", tutorialLevel);
  v("unlockItemTutorialLevels", unlockItemTutorialLevels);
  v("subLevelNumber", subLevelNumber);
  v("targetLTime", targetLTime);
  v("targetLDishes", targetLDishes);
  v("targetLThumbsUp", targetLThumbsUp);
  v("targetLCoins", targetLCoins);
  v("targetLKeys", targetLKeys);
  v("targetLCustomerTime", targetLCustomerTime);
  v("sideTarget", sideTarget);
  v("warningNumber", warningNumber);
  v("gpNumber", gpNumber);
  v("unlockItemNumber", unlockItemNumber);
  v("unlockItemCounter", unlockItemCounter);
  v("currentTask", currentTask);
  v("isTimeOut", isTimeOut);
  v("isGameCompleted", isGameCompleted);
  v("isUnlockItemTutorial", isUnlockItemTutorial);
  v("isFirstLevelTutorial", isFirstLevelTutorial);
  v("isFourCustomersSent", isFourCustomersSent);
  v("isSucceeded", isSucceeded);
  v("doubleCoinsOn", doubleCoinsOn);
  v("sideTargetStatus", sideTargetStatus);
}
