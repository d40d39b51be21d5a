/*
 * Runs the offer to go on with a level that has run out of time or customers. show sets up the
 * dialog and its price, and the player leaves it by refusing, which fails the level, by buying,
 * which leads to the shop, or by a grant or booster, which reach continueLevel. An advert's end is
 * passed to the UiMAnager. The state lives in the UiMAnager and in the dialog's phase, and each
 * way of closing first claims the dialog, so that one offer is not answered twice.
 */
#include "kitchen/ContinueOffer.h"

#include <string>
#include <utility>

#include "data/GameConstants.h"
#include "data/GameEconomy.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/services/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/DialogController.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "kitchen/GameComplete.h"
#include "kitchen/InterfaceSounds.h"
#include "kitchen/LevelCodes.h"
#include "kitchen/RewardedAdvert.h"
#include "kitchen/Table.h"
#include "kitchen/TimerOrCustomer.h"
#include "kitchen/UiMAnager.h"
#include "services/ads/AdsManager.h"

namespace {

constexpr engine::DialogTween kOpenTween{1.2f, 1.0f, 0.3f};
constexpr engine::DialogTween kCloseTween{1.1f, 1.0f, 0.3f};
// The shown gem price is drawn from [30, 40).
constexpr int kLowestPrice = 30;
constexpr int kPriceAfterHighest = 40;
// The continue grants as many customers as TimerOrCustomer::decreaseCustomer shows.
constexpr int kExtraCustomers = 4;

// Gives null for a missing object or an index out of range, so calls can be nested without checks
// in between.
engine::GameObject* childAt(engine::GameObject* object, std::size_t index) {
  return object && index < object->childCount() ? object->child(index) : nullptr;
}

void setActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (object) object->setActive(active);
}

}  // namespace

ContinueOffer::ContinueOffer(UiMAnager& ui, engine::DialogController& dialogs) : ui_(ui), dialogs_(dialogs) {}

// The button gets no click handler here. If the holder object is missing, ui_._button keeps its
// value.
void ContinueOffer::addInertButton() {
  engine::GameObject* holder = childAt(childAt(ui_.warningDialogue.get(), kBodyChild), kInertButtonChild);
  if (holder) ui_._button = &holder->addComponent<engine::Button>();
}

void ContinueOffer::show() {
  engine::logDebug("Warning panel is showed..");
  ui_.showGemsAndCoins();
  // The counter is only read here: at 0 or 1 the offer opens, from 2 on the level fails without
  // one.
  if (ui_.warningDialogueCounter > 1) {
    if (ui_.gameComplete) ui_.gameComplete->levelFailed();
    return;
  }
  // buy reads this once the dialog has closed and opens the shop only when it is 1.
  ui_.shopStatus = 1;
  auto* random = ui_.world().service<engine::Random>();
  // Without a random service the price is the lowest, 30.
  ui_.randomGemNumber = random ? random->range(kLowestPrice, kPriceAfterHighest) : kLowestPrice;
  if (ui_.priceOfWarningDialogue) ui_.priceOfWarningDialogue->setText(std::to_string(ui_.randomGemNumber));

  // grant repeats this test to choose what to add, so warningNumber must not change while the
  // offer is open, or the player gets something other than the text promised. Without a table the
  // offer is for time.
  const bool customers = ui_.table && ui_.table->warningNumber != 0;
  const std::size_t picture = customers ? level_codes::CountsCustomers : level_codes::CountsSeconds;
  if (ui_.imageOfAlertDialogue && picture < ui_.iconOfAlertDialogue.size()) {
    ui_.imageOfAlertDialogue->setSprite(ui_.iconOfAlertDialogue[picture]);
  }
  if (ui_.warningHeading) ui_.warningHeading->setText(customers ? "Out of Customers!" : "Out of Time!");
  if (ui_.warningdialogueText) {
    ui_.warningdialogueText->setText(customers ? "Want 4 Customers More?" : "Want 40 Seconds More?");
  }

  engine::GameObject* dialog = ui_.warningDialogue.get();
  engine::GameObject* body = childAt(dialog, kBodyChild);
  if (engine::GameObject* hidden = childAt(body, kFreeControlChild)) hidden->setActive(false);
  if (engine::GameObject* shown = childAt(body, kAdvertControlChild)) shown->setActive(true);
  interface_sounds::popUp();
  dialogs_.open(dialog, kOpenTween, true);
}

void ContinueOffer::refuse() {
  // A failed claim stops here, before any sound, closing or level failure.
  if (!dialogs_.claimAndResume(ui_.warningDialogue.get(), "refuse")) return;
  interface_sounds::button();
  interface_sounds::popUp();
  // The callback may run after the manager is gone. Only owner is checked before members are used,
  // so this object must live as long as its UiMAnager.
  engine::Ref<UiMAnager> owner(&ui_);
  closeThen([owner, this] {
    if (!owner) return;
    dialogs_.markClosed(ui_.warningDialogue.get());
    if (ui_.gameComplete) ui_.gameComplete->levelFailed();
  });
}

// Does not claim the dialog, so the offer stays as it is while the advert runs; OnClickReward
// takes over at the end.
void ContinueOffer::watchAdvert() {
  if (ui_.warningDialogue && !isOpen()) return;
  AdsManager* ads = AdsManager::Instance.get();
  if (!ads || !ads->CheckRewardIsAvailable()) {
    showNoRewardNotice();
    return;
  }
  // The advert's end may come after the kitchen is gone.
  engine::Ref<UiMAnager> owner(&ui_);
  // Only owner is captured, and the string the advert passes is not used.
  ads->ShowRewardAd([owner](const std::string&) {
    if (owner) owner->OnClickReward();
  });
}

// The level goes on only after the closing animation, with customers or time as the offer stated.
void ContinueOffer::grant() {
  if (!take()) return;
  engine::Ref<UiMAnager> owner(&ui_);
  closeThen([owner, this] {
    if (!owner) return;
    dialogs_.markClosed(ui_.warningDialogue.get());
    setActive(ui_.gamePlayUI, true);
    continueLevel(ui_.table && ui_.table->warningNumber != 0);
  });
}

// Takes no gems and does not continue the level itself; it closes the offer and hands over to the
// shop.
void ContinueOffer::buy() {
  if (!take()) return;
  engine::Ref<UiMAnager> owner(&ui_);
  closeThen([owner, this] {
    if (!owner) return;
    dialogs_.markClosed(ui_.warningDialogue.get());
    engine::logDebug("shopStatus is ::", ui_.shopStatus);
    engine::logDebug("randomGemNumber is ::", ui_.randomGemNumber);
    if (ui_.shopStatus == 1) ui_.openShopDialogue();
  });
}

void ContinueOffer::useBooster(bool extraCustomers) {
  if (!isOpen()) return;
  const std::string& firstTryKey =
      extraCustomers ? GameConstants::firstTryExtraCustomer : GameConstants::firstTryExtraTime;
  auto* prefs = ui_.world().service<engine::PreferenceStore>();
  GameEconomy* economy = GameEconomy::instance.get();
  // Any value other than 1 means the free try is still to be had.
  const bool freeTry = !prefs || prefs->getInt(firstTryKey, 0) != 1;
  const int stock = !economy         ? 0
                    : extraCustomers ? economy->SET_GET_EXTRA_CUSTOMERS()
                                     : economy->SET_GET_EXTRA_TIME();
  // This comes before the dialog is claimed, so an empty stock leaves the offer open for another
  // choice.
  if (!freeTry && stock < 1) {
    engine::logError("UiMAnager: no ", extraCustomers ? "extra-customers" : "extra-time",
                     " booster in stock; the continue is not granted");
    return;
  }
  engine::GameObject* dialog = ui_.warningDialogue.get();
  if (dialog && !dialogs_.beginClosing(*dialog, "booster")) return;

  // Unlike grant, the level goes on at once, without waiting for the dialog to close.
  ui_.world().setTimeScale(1.0f);
  setActive(ui_.gamePlayUI, true);
  continueLevel(extraCustomers);
  if (dialog) ui_.closeExitDialogue(*dialog);

  // The free try sets its key and leaves the stock alone: with a stock of 2, the first use keeps 2
  // and the next leaves 1.
  if (freeTry) {
    if (prefs) prefs->setInt(firstTryKey, 1);
  } else if (economy) {
    economy->SUBTRACT_TOTAL_BOOST_EXTRA_CUSTOMER_OR_TIME(
        extraCustomers ? level_codes::ExtraCustomers : level_codes::ExtraTime, 1);
  }
}

// Shows the price already drawn by show, not a new one, and uses the picture for seconds.
void ContinueOffer::showFreeVariant() {
  if (ui_.priceOfWarningDialogue) ui_.priceOfWarningDialogue->setText(std::to_string(ui_.randomGemNumber));
  if (ui_.imageOfAlertDialogue && !ui_.iconOfAlertDialogue.empty())
    ui_.imageOfAlertDialogue->setSprite(ui_.iconOfAlertDialogue[level_codes::CountsSeconds]);
  setActive(ui_.freeButton, true);
  if (ui_.proceedbtnogwarningfialogue) ui_.proceedbtnogwarningfialogue->setText("FREE");
  setActive(ui_.remainingImg, false);
}

bool ContinueOffer::isOpen() const {
  engine::GameObject* dialog = ui_.warningDialogue.get();
  // With no dialog in the scene there is nothing to be closed, so the offer counts as open and the
  // continue still works.
  if (!dialog) return true;
  const engine::DialogPhase phase = dialogs_.phase(dialog);
  if (phase == engine::DialogPhase::Closing || phase == engine::DialogPhase::Closed) {
    engine::logDebug("UiMAnager: the continue offer is not open; ignored");
    return false;
  }
  return true;
}

// The shared gate of grant and buy: true goes to the call that claims the offer, and the caller
// then has to close the dialog.
bool ContinueOffer::take() {
  engine::logDebug("buy bt clicked of warning dialogue.");
  if (ui_.isWarningDialogueClicked || !isOpen()) return false;
  if (engine::GameObject* dialog = ui_.warningDialogue.get();
      dialog && !dialogs_.beginClosing(*dialog, "continue"))
    return false;
  // Set only after the claim has succeeded, so a failed one leaves the flag as it was. While it is
  // set, grant and buy do nothing.
  ui_.isWarningDialogueClicked = true;
  ui_.world().setTimeScale(1.0f);
  engine::logDebug("in the if Block.");
  interface_sounds::button();
  interface_sounds::popUp();
  return true;
}

// Without a dialog the follow-up runs at once, so the callers' next step is not lost.
void ContinueOffer::closeThen(std::function<void()> then) {
  if (engine::GameObject* dialog = ui_.warningDialogue.get()) {
    dialogs_.animate(*dialog, kCloseTween, std::move(then));
  } else {
    then();
  }
}

void ContinueOffer::continueLevel(bool extraCustomers) {
  Table* table = ui_.table.get();
  if (!table) {
    engine::logError("UiMAnager: no level controller; the continue does nothing");
    return;
  }
  if (extraCustomers) {
    const int coming = table->prepareExtraCustomers();
    if (ui_.timerOrCustomer) {
      ui_.timerOrCustomer->decreaseCustomer();
      // decreaseCustomer shows 4, so the display is corrected when the table has another number
      // coming, such as 3.
      if (coming != kExtraCustomers) ui_.timerOrCustomer->setCustomersLeft(coming);
    }
  } else {
    if (ui_.timerOrCustomer) ui_.timerOrCustomer->addSecondsTime();
    // Only the time branch resets these two counts here.
    table->customersInOut = 0;
    table->customerCounter = 0;
  }
  // Both end-of-level flags are cleared, and customers are sent again in between.
  table->isTimeOut = false;
  table->startSendCustomers();
  table->isGameCompleted = false;
}

void ContinueOffer::showNoRewardNotice() {
  // Without the prefab the player sees no notice and only the log records it.
  if (!ui_.noRewardPrefab) {
    engine::logDebug("UiMAnager: no rewarded advert is ready");
    return;
  }
  rewarded_advert::showNoRewardNotice(ui_, *ui_.noRewardPrefab);
}
