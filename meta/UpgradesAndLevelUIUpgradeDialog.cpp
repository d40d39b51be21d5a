// The upgrade dialog and the map's coin and gem counters of UpgradesAndLevelUI.
#include <algorithm>
#include <stdexcept>
#include <string>

#include "data/GameConstants.h"
#include "data/GameEconomy.h"
#include "data/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/core/World.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/MenuSounds.h"
#include "meta/UpgradesAndLevelUI.h"
#include "services/analytics/AnalyticsManager.h"
#include "upgrades/UpgradeItems.h"

namespace {

// Takes an upgrade from the tap on its button to the payment, and refreshes the coin and gem
// counters. The tap stores the button, the coin balance and the price, and sets okStatus to 1 when
// the coins suffice or 2 when they are short. The buy button then either spends coins or opens the
// confirmation of the gem route. Both routes take the payment first, hand the purchase to the
// button, and give the payment back if the button reports failure. The stored balance can be out
// of date by the time of the press, so payment goes through trySpend, which can refuse.
constexpr engine::Color kPriceShort{1.0f, 0.0f, 0.0f, 1.0f};
constexpr engine::Color kPriceEnough{0.0f, 0.0f, 0.0f, 1.0f};

// An index past the end and an empty slot both give null, so a scene with fewer texts than
// expected skips those writes.
engine::Text* textAt(const std::vector<engine::Ref<engine::Text>>& texts, std::size_t index) {
  return index < texts.size() ? texts[index].get() : nullptr;
}

void write(const std::vector<engine::Ref<engine::Text>>& texts, std::size_t index, const std::string& value) {
  if (engine::Text* text = textAt(texts, index)) text->setText(value);
}

void setActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (object) object->setActive(active);
}

// A bar without an Animator simply does not move; the counter texts are written separately.
void playBarAnimation(const engine::Ref<engine::GameObject>& bar) {
  if (!bar) return;
  if (auto* animator = bar->getComponent<engine::Animator>()) animator->play(animator->defaultClip());
}

// Fills a before-and-after part: two pictures and two figures.
void fillPart(const engine::Ref<engine::GameObject>& part,
              const std::vector<engine::Ref<engine::Image>>& images, const std::vector<std::string>& sprites,
              const std::vector<engine::Ref<engine::Text>>& texts, int from, int to) {
  // An upgrade without pictures for this part leaves it untouched, and it is not switched on.
  // Closing the dialog hides both parts, so an earlier item's figures do not stay behind.
  if (sprites.empty()) return;
  setActive(part, true);
  // Bounded by two, by the sprites and by the image slots, so a short list on either side is not
  // overrun. The two figures are written in any case.
  for (std::size_t i = 0; i < 2 && i < sprites.size() && i < images.size(); ++i) {
    if (images[i]) images[i]->setSprite(sprites[i]);
  }
  write(texts, 0, std::to_string(from));
  write(texts, 1, std::to_string(to));
}

}  // namespace

UpgradeItems* UpgradesAndLevelUI::itemOnOffer() const {
  engine::GameObject* item = upgradeItemForRequest.get();
  return item ? item->getComponent<UpgradeItems>() : nullptr;
}

void UpgradesAndLevelUI::clickOnItemForUpgrade(engine::GameObject& item) {
  auto* upgrade = item.getComponent<UpgradeItems>();
  if (!upgrade) {
    engine::logError("UpgradesAndLevelUI: ", item.name(), " is no upgrade button");
    return;
  }
  // A second tap while a window of the dialog is up (or on its way) opens nothing more.
  auto up = [this](const engine::Ref<engine::GameObject>& d) {
    return d && dialogs().phaseOf(d.get()) != MenuDialogs::Phase::Hidden;
  };
  // A window that is still closing counts as up, so the stored button and the shared message text
  // are not replaced before it is hidden.
  if (up(upgradeItemDialogue) || up(infoDialogue) || up(outOfCurrencyDialogue)) {
    engine::logDebug("UpgradesAndLevelUI: the upgrade dialog is already open");
    return;
  }
  upgradeItemForRequest = &item;
  if (nameOfUpgrade) nameOfUpgrade->setText(upgrade->nameOfItem);
  // A locked item shows only the message. The balance, price and okStatus keep their earlier
  // values, and the upgrade dialog is not opened.
  if (!upgrade->isUnlocked) {
    if (infoDialogueText)
      infoDialogueText->setText("Unlocks at Level " + std::to_string(upgrade->unlockLevelNumber));
    openNotice(infoDialogue.get(), 1.2f, 0.2f);
    return;
  }
  GameEconomy* economy = GameEconomy::instance.get();
  // Without an economy the balance counts as 0, so any positive price takes the short branch.
  totalCoins = economy ? economy->SET_GET_TOTAL_COINS_OF_GAME() : 0;
  upgradeReqCoins = upgrade->priceOfUpgrade;
  const std::string price = std::to_string(upgradeReqCoins);
  // The test is strict: a price of 500 with 500 coins can be bought, with 499 coins it takes the
  // gem branch.
  if (upgradeReqCoins > totalCoins) {
    commonInformationForUpgradedItem();
    const std::string coins = std::to_string(totalCoins);
    const std::string gems = std::to_string(upgrade->requiredGems);
    // With price 500, 120 coins and 8 gems, slots 0 to 6 read 500, 120, 8, 500, /120, 120, 8.
    write(textOfInformation, 0, price);
    if (engine::Text* first = textAt(textOfInformation, 0)) first->setColor(kPriceShort);
    write(textOfInformation, 1, coins);
    write(textOfInformation, 2, gems);
    write(textOfInformation, 3, price);
    write(textOfInformation, 4, "/" + coins);
    write(textOfInformation, 5, coins);
    write(textOfInformation, 6, gems);
    setActive(dialogueInformationPart, true);
    okStatus = 2;
  } else {
    write(textOfInformation, 0, price);
    // The same text may still be red from an earlier item that was too dear, so the colour is set
    // on both branches.
    if (engine::Text* first = textAt(textOfInformation, 0)) first->setColor(kPriceEnough);
    commonInformationForUpgradedItem();
    okStatus = 1;
  }
  engine::GameObject* dialog = upgradeItemDialogue.get();
  if (!dialog) {
    engine::logError("UpgradesAndLevelUI: no upgrade dialog");
    return;
  }
  MenuDialogs::showWithHolder(dialog);
  dialogs().animate(*dialog, MenuDialogs::Phase::Opening, {1.2f, 1.2f}, {1.0f, 1.0f}, 0.2f);
}

void UpgradesAndLevelUI::commonInformationForUpgradedItem() {
  UpgradeItems* upgrade = itemOnOffer();
  if (!upgrade) return;
  fillPart(quatityInformationPart, quantityImageOfDialogue, upgrade->quantityImage, textQuantityOfDialogue,
           upgrade->quantityFrom, upgrade->quantityTo);
  fillPart(advantageInformationPart, advatageImageOfDialogue, upgrade->advantageImage,
           textAdvantageOfDialogue, upgrade->advantageFrom, upgrade->advantageTo);
}

void UpgradesAndLevelUI::clickOnBuyUpgradeButton() {
  engine::GameObject* dialog = upgradeItemDialogue.get();
  // The first press decides; later presses of the same opening find the dialog closing.
  if (!dialogs().canClose(dialog)) {
    engine::logDebug("UpgradesAndLevelUI: buy ignored; the upgrade dialog is not open");
    return;
  }
  if (okStatus == 1) {
    // Makes the closing callback hide the holder as well. The gem branch leaves the flag alone, so
    // the holder stays while the confirmation opens.
    shouldParentOff = true;
    menu_sounds::play(&SoundManager::upgradeItemSound);
    UpgradeItems* upgrade = itemOnOffer();
    GameEconomy* economy = GameEconomy::instance.get();
    // trySpend stands last in the condition, so no coins leave when the item is missing, locked or
    // already complete.
    if (upgrade && economy && upgrade->isUnlocked && !upgrade->isUpgradedComplete &&
        economy->trySpend(GameConstants::totalCoins, upgradeReqCoins)) {
      showCoins();
      if (!upgradeClickedItem()) {
        // The button bought nothing after all: the coins go back.
        economy->SET_GET_TOTAL_COINS_OF_GAME(upgradeReqCoins);
        showCoins();
      }
    } else {
      engine::logDebug("UpgradesAndLevelUI: the upgrade was not bought (coins short or nothing on offer)");
    }
  } else if (engine::GameObject* confirm = outOfCurrencyDialogue.get()) {
    MenuDialogs::showWithHolder(confirm);
    dialogs().animate(*confirm, MenuDialogs::Phase::Opening, {1.2f, 1.2f}, {1.0f, 1.0f}, 0.2f);
  }
  // Reached on each branch, bought or not, so one press always sends the dialog away.
  closeDialogueOfUpgradeDialogue(dialog);
}

void UpgradesAndLevelUI::clickOnCrossButtonOfUpgradeDialogue() {
  // Checked before the flag is set; otherwise a press on a dialog that is not open would leave
  // shouldParentOff set for the next window to close.
  if (!dialogs().canClose(upgradeItemDialogue.get())) return;
  shouldParentOff = true;
  closeDialogueOfUpgradeDialogue(upgradeItemDialogue.get());
}

// Shared by the upgrade dialog and the gem confirmation. Callers set shouldParentOff beforehand if
// the holder should go too, because the callback reads it only after the animation.
void UpgradesAndLevelUI::closeDialogueOfUpgradeDialogue(engine::GameObject* dialogue) {
  if (!dialogue || !dialogs().canClose(dialogue)) return;
  menu_sounds::play(&SoundManager::buttonSound);
  menu_sounds::play(&SoundManager::popDownSound);
  engine::Ref<UpgradesAndLevelUI> self(this);
  engine::Ref<engine::GameObject> closing(dialogue);
  dialogs().animate(*dialogue, MenuDialogs::Phase::Closing, {1.2f, 1.2f}, {1.0f, 1.0f}, 0.2f,
                    [self, closing] {
                      if (!self || !closing) return;
                      if (self->shouldParentOff) {
                        // Cleared once used, so the next close keeps its holder unless its caller
                        // asks again.
                        self->shouldParentOff = false;
                        if (engine::GameObject* holder = closing->parent(); holder && !holder->isRoot())
                          holder->setActive(false);
                      }
                      closing->setActive(false);
                      // All three parts go dark here, and the next opening switches on just those
                      // its item needs.
                      setActive(self->advantageInformationPart, false);
                      setActive(self->quatityInformationPart, false);
                      setActive(self->dialogueInformationPart, false);
                    });
}

void UpgradesAndLevelUI::clickOnBuyUpgradeFromOutOfCurrencyButton() {
  engine::GameObject* confirm = outOfCurrencyDialogue.get();
  if (!dialogs().canClose(confirm)) {
    engine::logDebug("UpgradesAndLevelUI: gem route ignored; its confirmation is not open");
    return;
  }
  shouldParentOff = true;
  // Closing starts before any payment, so each exit below leaves the confirmation on its way out,
  // and a second press fails the canClose test instead of paying twice.
  closeDialogueOfUpgradeDialogue(confirm);
  UpgradeItems* upgrade = itemOnOffer();
  GameEconomy* economy = GameEconomy::instance.get();
  if (!upgrade || !economy) {
    engine::logError("UpgradesAndLevelUI: gem route without a button or an economy");
    return;
  }
  const int gems = upgrade->requiredGems;
  // With a gem price of 8, holding 8 goes on to pay and holding 7 opens the shop.
  if (economy->SET_GET_TOTAL_GEMS_OF_GAME() < gems) {
    PlayOpeninganimation();
    return;
  }
  // Tested before the payment, so nothing is spent on a locked or completed upgrade.
  if (!upgrade->isUnlocked || upgrade->isUpgradedComplete) {
    engine::logDebug("UpgradesAndLevelUI: gem route; nothing left to buy");
    return;
  }
  // Both currencies go in one change, each through the checked spend: the coins held at opening,
  // or what is left of them now, and the gem price.
  bool paid = false;
  // Kept outside the lambda because the refund at the end needs the exact amount taken, which can
  // differ from totalCoins.
  int coinsTaken = 0;
  auto* prefs = world().service<engine::PreferenceStore>();
  auto pay = [&] {
    // A refused gem spend returns with paid still false and no coins touched.
    if (!economy->trySpend(GameConstants::totalGems, gems)) return;
    // Takes the smaller of the balance at opening and the balance now, and never less than 0.
    // Opened with 120 coins, a balance of 90 gives 90; a balance of 200 gives 120, so coins gained
    // since then stay.
    coinsTaken = std::max(0, std::min(totalCoins, economy->SET_GET_TOTAL_COINS_OF_GAME()));
    paid = economy->trySpend(GameConstants::totalCoins, coinsTaken);
    // The exception carries the failure out of the batch to the catch below, where it is logged
    // and counts as not paid.
    if (!paid) throw std::runtime_error("coins changed during the gem route");
  };
  try {
    if (prefs) {
      prefs->batch(pay);
    } else {
      pay();
    }
  } catch (const std::exception& error) {
    engine::logError("UpgradesAndLevelUI: ", error.what());
    paid = false;
  }
  // Covers both a refused gem spend and a failure inside the batch; either way the player is sent
  // to the shop.
  if (!paid) {
    PlayOpeninganimation();
    return;
  }
  menu_sounds::play(&SoundManager::upgradeItemSound);
  showCoins();
  showGems();
  if (!upgradeClickedItem()) {
    // Returns what this route took: coinsTaken and the gem price, not the upgrade's coin price.
    economy->SET_GET_TOTAL_COINS_OF_GAME(coinsTaken);
    economy->SET_GET_TOTAL_GEMS_OF_GAME(gems);
    showCoins();
    showGems();
  }
}

bool UpgradesAndLevelUI::upgradeClickedItem() {
  UpgradeItems* upgrade = itemOnOffer();
  if (!upgrade) {
    engine::logError("UpgradesAndLevelUI: no upgrade button to hand the purchase to");
    return false;
  }
  // The badge goes before the button is asked, so it is hidden even when the purchase then fails.
  upgrade->showBadge(false);
  if (!upgrade->upgradeClickedItem()) return false;
  const std::string& name = upgrade->gameObject().name();
  engine::logDebug("My Log : Item Upgraded : ", upgrade->unlockedNumber, "Name : ", name);
  // Sent only after success, with the number read once the button has done its upgrade. An item
  // named Grill at number 3 gives Grill_Upgrade_to_3.
  AnalyticsManager::TriggerFirebaseEvent(name + "_Upgrade_to_" + std::to_string(upgrade->unlockedNumber));
  return true;
}

// Reads the balance afresh instead of using totalCoins, which still holds the figure from the
// dialog's opening. It is called after a spend and again after a refund, and the bar animates each
// time.
void UpgradesAndLevelUI::showCoins() {
  playBarAnimation(coinsForShowOnBar);
  GameEconomy* economy = GameEconomy::instance.get();
  const std::string coins = std::to_string(economy ? economy->SET_GET_TOTAL_COINS_OF_GAME() : 0);
  if (textForCoins) textForCoins->setText(coins);
  if (textForCoins_2) textForCoins_2->setText(coins);
}

void UpgradesAndLevelUI::showGems() {
  playBarAnimation(gemsForShowOnBar);
  GameEconomy* economy = GameEconomy::instance.get();
  // A missing economy shows 0 rather than leaving the old figure on screen.
  const std::string gems = std::to_string(economy ? economy->SET_GET_TOTAL_GEMS_OF_GAME() : 0);
  if (textForGems) textForGems->setText(gems);
  if (textForGems_2) textForGems_2->setText(gems);
}
