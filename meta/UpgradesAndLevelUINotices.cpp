// The map's notices and the shop curtains of UpgradesAndLevelUI.
#include <string>

#include "data/GameConstants.h"
#include "data/GameEconomy.h"
#include "data/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/core/World.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Text.h"
#include "kitchen/Tutorial.h"
#include "meta/EnergyHandler.h"
#include "meta/MapScreensHub.h"
#include "meta/MenuSounds.h"
#include "meta/SelectionScene_CustumTovel.h"
#include "meta/UpgradesAndLevelUI.h"
#include "services/analytics/AnalyticsManager.h"

namespace {

// Opens and closes the map's pop-up notices and slides the shop's curtains apart. Openings that a
// player can repeat ask dialogs() first whether the window may open, then show it and run a short
// scale animation; closings ask canClose and do their hiding in the callback after the animation.
// Those callbacks hold engine::Ref handles and test them before touching the controller, which may
// be gone by then. The level number, the key count and the shown flag are read from stored
// preferences. The key, download and energy messages share one window and one text, so the text is
// written before the window is opened.
const std::string kComingUpShown = "ISComingDialogueShown_80";
const std::string kNoEnergy = "You don't have enough energy to play this level, Get some energy!!!";
const std::string kWatchAd = "Watch Ad to Get the REWARD!!!";

}  // namespace

// Shows the dialog before animating it, with the same peak on both axes and a final scale of 1.0.
// It does not ask whether the dialog may open, so a caller that can be pressed twice has to check
// that first.
void UpgradesAndLevelUI::openNotice(engine::GameObject* dialogue, float peak, float duration) {
  if (!dialogue) {
    engine::logError("UpgradesAndLevelUI: a notice of this scene is missing");
    return;
  }
  MenuDialogs::showWithHolder(dialogue);
  dialogs().animate(*dialogue, MenuDialogs::Phase::Opening, {peak, peak}, {1.0f, 1.0f}, duration);
}

void UpgradesAndLevelUI::comingUpNoticeAtStart() {
  // Both tests must pass: the stored level is exactly 80 and the flag still reads 0, which is also
  // what an absent preference gives. Level 79 or 81 shows nothing.
  if (preference(GameConstants::levelNumber) != 80 || preference(kComingUpShown) != 0) return;
  // Stored before the notice opens, so a later start at level 80 stops at the check above.
  setPreference(kComingUpShown, 1);
  menu_sounds::play(&SoundManager::popUpSound);
  openNotice(comingUpDialogue.get(), 1.2f, 0.2f);
}

void UpgradesAndLevelUI::clickOnComingUpBoard() {
  // Tested before the sounds, so a tap that opens nothing is also silent.
  if (preference(GameConstants::levelNumber) != 40 || !dialogs().canOpen(comingUpDialogue.get())) return;
  menu_sounds::play(&SoundManager::buttonSound);
  menu_sounds::play(&SoundManager::popUpSound);
  openNotice(comingUpDialogue.get(), 1.2f, 0.2f);
}

void UpgradesAndLevelUI::clickOnAchievmentButton() {
  if (!dialogs().canOpen(missionAndAchievmentDialogue.get())) return;
  menu_sounds::play(&SoundManager::buttonSound);
  menu_sounds::play(&SoundManager::popUpSound);
  openNotice(missionAndAchievmentDialogue.get(), 1.1f, 0.3f);
}

void UpgradesAndLevelUI::ShowWhyLevelCantOpen(int requiredKeys, bool isLevel) {
  // The text is written even when the window is already up; a second refusal then changes the
  // words in place, without a new sound or pop.
  if (infoDialogueText)
    infoDialogueText->setText(keysMessage(requiredKeys, preference(GameConstants::keyValue), isLevel));
  showInformationDialogue();
}

void UpgradesAndLevelUI::ShowWhyLevelCantOpenAssetBundle() {
  if (infoDialogueText) infoDialogueText->setText("Asset Downloading Required");
  showInformationDialogue();
}

// Last step shared by the key, download and energy messages. It only opens the window, so the
// caller must have written infoDialogueText already.
void UpgradesAndLevelUI::showInformationDialogue() {
  if (!dialogs().canOpen(infoDialogue.get())) {
    engine::logDebug("UpgradesAndLevelUI: the message is already up");
    return;
  }
  menu_sounds::play(&SoundManager::popUpSound);
  openNotice(infoDialogue.get(), 1.2f, 0.2f);
}

void UpgradesAndLevelUI::updateKeys() {
  const std::string keys = std::to_string(preference(GameConstants::keyValue));
  // Every text in the list gets the same stored count; empty slots are skipped.
  for (const auto& text : newEateryText) {
    if (text) text->setText(keys);
  }
}

void UpgradesAndLevelUI::showEnergyLowMsg() {
  if (infoDialogueText) infoDialogueText->setText(kNoEnergy);
  // This message alone turns the button on; clickOnGetEnergyButton turns it off again.
  if (getEnergyButton) getEnergyButton->setActive(true);
  showInformationDialogue();
}

void UpgradesAndLevelUI::clickOnGetEnergyButton() {
  engine::GameObject* dialog = infoDialogue.get();
  if (!dialog || !dialogs().canClose(dialog)) return;
  menu_sounds::play(&SoundManager::buttonSound);
  menu_sounds::play(&SoundManager::popUpSound);
  // Hidden at the press, not in the callback, so it is already gone while the window animates
  // away.
  if (getEnergyButton) getEnergyButton->setActive(false);
  engine::Ref<UpgradesAndLevelUI> self(this);
  engine::Ref<engine::GameObject> closing(dialog);
  dialogs().animate(*dialog, MenuDialogs::Phase::Closing, {1.2f, 1.2f}, {1.0f, 1.0f}, 0.2f, [self, closing] {
    if (!self || !closing) return;
    // The message goes before the energy purchase is opened, so the two windows do not overlap.
    closing->setActive(false);
    MapScreensHub* map = self->hub();
    // A missing hub gives a null handler too, so both cases end in the same logged error.
    EnergyHandler* energy = map ? map->mapEnergyHandler() : nullptr;
    if (energy) {
      energy->clickOnBuyEnergyDialogue();
    } else {
      engine::logError("UpgradesAndLevelUI: no energy handler to buy energy from");
    }
  });
}

void UpgradesAndLevelUI::showNoJobAvailableDialogue() {
  engine::GameObject* dialog = noJobAvaiableDialogue.get();
  if (!dialog || !dialogs().canOpen(dialog)) return;
  menu_sounds::play(&SoundManager::buttonSound);
  menu_sounds::play(&SoundManager::popUpSound);
  // openNotice would settle the dialog at 1.0, so the two steps are written out here with another
  // final scale.
  MenuDialogs::showWithHolder(dialog);
  // The dialog's authored size is small; it settles at 2.7.
  dialogs().animate(*dialog, MenuDialogs::Phase::Opening, {1.2f, 1.2f}, {2.7f, 2.7f}, 0.2f);
}

// Closes the no-job dialog and then opens the building of the stored level. Everything after the
// check happens in the callback, so the map stays as it is until the animation has run.
void UpgradesAndLevelUI::PlayCurrentLevel() {
  engine::GameObject* dialog = noJobAvaiableDialogue.get();
  if (!dialog || !dialogs().canClose(dialog)) return;
  engine::Ref<UpgradesAndLevelUI> self(this);
  engine::Ref<engine::GameObject> closing(dialog);
  dialogs().animate(*dialog, MenuDialogs::Phase::Closing, {1.2f, 1.2f}, {1.0f, 1.0f}, 0.2f, [self, closing] {
    if (!self || !closing) return;
    if (self->captionForShowTarget) self->captionForShowTarget->setActive(false);
    MapScreensHub* map = self->hub();
    // The object's name picks the path: "TargetScreen" ends the tutorial and keeps its holder,
    // while another name plays the level animations and hides the holder.
    if (closing->name() == "TargetScreen") {
      if (Tutorial* tutorial = Tutorial::instance.get()) tutorial->offTutorial();
    } else {
      if (map) map->playAnimationsOfLevel();
      // A root parent is left active, because switching it off would hide everything else beneath
      // it.
      if (engine::GameObject* holder = closing->parent(); holder && !holder->isRoot())
        holder->setActive(false);
    }
    closing->setActive(false);
    if (self->targetScreen) self->targetScreen->setActive(false);
    if (map) map->hideLevelLists();
    const int level = self->preference(GameConstants::levelNumber);
    engine::logDebug("the current playing level is ::", level);
    if (map) map->openBuilding(SelectionScene_CustumTovel::buildingOfLevelNumber(level));
  });
}

// Only dismisses the dialog and its holder; unlike PlayCurrentLevel it opens no building.
void UpgradesAndLevelUI::clickOnOkbuttonOfFindJob() {
  engine::GameObject* dialog = noJobAvaiableDialogue.get();
  if (!dialog || !dialogs().canClose(dialog)) return;
  menu_sounds::play(&SoundManager::buttonSound);
  menu_sounds::play(&SoundManager::popUpSound);
  engine::Ref<engine::GameObject> closing(dialog);
  dialogs().animate(*dialog, MenuDialogs::Phase::Closing, {1.2f, 1.2f}, {1.0f, 1.0f}, 0.2f,
                    [closing] { MenuDialogs::hideWithHolder(closing.get()); });
}

void UpgradesAndLevelUI::openShopDialogue() { PlayOpeninganimation(); }

void UpgradesAndLevelUI::PlayOpeninganimation() {
  engine::GameObject* shop = shopDialogue.get();
  // The shop opens with curtains and not through dialogs().animate, so its own active state tells
  // whether it is open.
  if (shop && shop->activeInHierarchy()) {
    engine::logDebug("UpgradesAndLevelUI: the shop is already open");
    return;
  }
  // Event and sounds come before the missing-shop test, so a press is counted even in a scene
  // without a shop.
  AnalyticsManager::TriggerFirebaseEvent("Shop Btn Clicked");
  engine::logDebug("shop btn is clicked.");
  menu_sounds::play(&SoundManager::buttonSound);
  menu_sounds::play(&SoundManager::popDownSound);
  if (!shop) {
    engine::logError("UpgradesAndLevelUI: no shop in this scene");
    return;
  }
  MenuDialogs::showWithHolder(shop);
  // The curtains open in real time: the shop may open while the game is frozen.
  auto* tweens = world().system<engine::TweenSystem>();
  auto slide = [tweens](const engine::Ref<engine::GameObject>& curtain, float x) {
    if (!curtain) return;
    if (!tweens) {
      curtain->setLocalPosition({x, 0.0f});
      return;
    }
    // Stops a move still running on this curtain, so that two tweens do not pull it at once.
    tweens->kill(*curtain, false);
    tweens->move(*curtain, {x, 0.0f}, 1.5f).setEase(engine::Ease::Linear).setUnscaled();
  };
  // Both moves take 1.5 seconds at constant speed. A left curtain starting at x 0 would be at
  // -1000 after 0.75 seconds.
  slide(Curtain_Left, -2000.0f);
  slide(Curtain_Right, 1500.0f);
}

void UpgradesAndLevelUI::ShowAdsConsentDialogue() { ShowDialoguepanel(Ads_Consent_Dailogue.get()); }

void UpgradesAndLevelUI::ShowDialoguepanel(engine::GameObject* dialogue) {
  if (!dialogue || !dialogs().canOpen(dialogue)) return;
  GameEconomy* economy = GameEconomy::instance.get();
  // The advert text is written only at zero energy or below; with 3 energy left, the text stays as
  // it was.
  if (economy && economy->SET_GET_TOTAL_ENERGY_OF_GAME() <= 0 && Ads_Consent_Dailogue_info_text)
    Ads_Consent_Dailogue_info_text->setText(kWatchAd);
  engine::Ref<engine::GameObject> opening(dialogue);
  // The panel appears once its pop has run; its holder is left as it is.
  dialogs().animate(*dialogue, MenuDialogs::Phase::Opening, {1.2f, 1.2f}, {1.0f, 1.0f}, 0.2f, [opening] {
    if (opening) opening->setActive(true);
  });
}

void UpgradesAndLevelUI::CloseAdConsentDialogue() {
  engine::GameObject* dialog = Ads_Consent_Dailogue.get();
  if (!dialog || !dialogs().canClose(dialog)) return;
  engine::Ref<engine::GameObject> closing(dialog);
  dialogs().animate(*dialog, MenuDialogs::Phase::Closing, {1.2f, 1.2f}, {1.0f, 1.0f}, 0.2f,
                    [closing] { MenuDialogs::hideWithHolder(closing.get()); });
}

void UpgradesAndLevelUI::hideAdsOfferIfShown() {
  // Hides at once, with no closing animation and no canClose test.
  if (engine::GameObject* dialog = Ads_Consent_Dailogue.get(); dialog && dialog->activeInHierarchy())
    MenuDialogs::hideWithHolder(dialog);
}

// Works on whichever dialog the caller passes and switches off only that object; its holder stays
// active.
void UpgradesAndLevelUI::CLikconCrossofExit(engine::GameObject* dialogue) {
  if (!dialogue || !dialogs().canClose(dialogue)) return;
  engine::Ref<engine::GameObject> closing(dialogue);
  dialogs().animate(*dialogue, MenuDialogs::Phase::Closing, {1.2f, 1.2f}, {1.0f, 1.0f}, 0.2f, [closing] {
    if (closing) closing->setActive(false);
  });
}

void UpgradesAndLevelUI::goToMainMenu() {
  menu_sounds::play(&SoundManager::buttonSound);
  // Without a hub the press makes its sound and loads nothing.
  if (MapScreensHub* map = hub()) map->loadScene(0);
}

void UpgradesAndLevelUI::CloseBgforScroller() {
  if (MapScreensHub* map = hub()) map->hideScrollerBackdrop();
}
