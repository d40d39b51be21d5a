/*
 * Fills, opens and closes the map's target screen, which shows the next job's goal, time, stars
 * and key and leads on to the kitchen or an upgrade window. showTargetScreen first has
 * commonDataOfTargetScreen copy the job from GameEconomy into this object's fields; the play and
 * upgrade buttons later rely on that copy, above all on gamePlayNumber. Steps that concern the
 * whole map go through hub(), and each caller copes with a null result. Flags that must outlast
 * the scene are stored as integer preferences.
 */
#include "meta/UpgradesAndLevelUI.h"

#include <string>

#include "data/GameConstants.h"
#include "data/GameEconomy.h"
#include "data/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleEffect.h"
#include "engine/ui/Text.h"
#include "kitchen/LevelCodes.h"
#include "kitchen/Tutorial.h"
#include "meta/MapScreensHub.h"
#include "meta/MenuSounds.h"
#include "services/analytics/AnalyticsManager.h"

PANQUETTE_REGISTER_COMPONENT(UpgradesAndLevelUI);
PANQUETTE_REGISTER_METHOD(UpgradesAndLevelUI, showTargetScreen);
PANQUETTE_REGISTER_METHOD(UpgradesAndLevelUI, hideTargetScreen);
PANQUETTE_REGISTER_METHOD(UpgradesAndLevelUI, clickOnPlayButtonOfTargetScreen);
PANQUETTE_REGISTER_METHOD(UpgradesAndLevelUI, clickOnUpgradeButton);
PANQUETTE_REGISTER_METHOD(UpgradesAndLevelUI, openUpgradeWindow);
PANQUETTE_REGISTER_METHOD(UpgradesAndLevelUI, clickOnContineuButton);
PANQUETTE_REGISTER_METHOD(UpgradesAndLevelUI, clickOnShowTargetContent);
PANQUETTE_REGISTER_METHOD(UpgradesAndLevelUI, clickOnBuyUpgradeButton);
PANQUETTE_REGISTER_METHOD(UpgradesAndLevelUI, clickOnCrossButtonOfUpgradeDialogue);
PANQUETTE_REGISTER_METHOD(UpgradesAndLevelUI, clickOnBuyUpgradeFromOutOfCurrencyButton);
PANQUETTE_REGISTER_METHOD(UpgradesAndLevelUI, showCoins);
PANQUETTE_REGISTER_METHOD(UpgradesAndLevelUI, showGems);
PANQUETTE_REGISTER_METHOD(UpgradesAndLevelUI, clickOnComingUpBoard);
PANQUETTE_REGISTER_METHOD(UpgradesAndLevelUI, clickOnAchievmentButton);
PANQUETTE_REGISTER_METHOD(UpgradesAndLevelUI, ShowWhyLevelCantOpenAssetBundle);
PANQUETTE_REGISTER_METHOD(UpgradesAndLevelUI, showInformationDialogue);
PANQUETTE_REGISTER_METHOD(UpgradesAndLevelUI, updateKeys);
PANQUETTE_REGISTER_METHOD(UpgradesAndLevelUI, showEnergyLowMsg);
PANQUETTE_REGISTER_METHOD(UpgradesAndLevelUI, clickOnGetEnergyButton);
PANQUETTE_REGISTER_METHOD(UpgradesAndLevelUI, showNoJobAvailableDialogue);
PANQUETTE_REGISTER_METHOD(UpgradesAndLevelUI, PlayCurrentLevel);
PANQUETTE_REGISTER_METHOD(UpgradesAndLevelUI, clickOnOkbuttonOfFindJob);
PANQUETTE_REGISTER_METHOD(UpgradesAndLevelUI, openShopDialogue);
PANQUETTE_REGISTER_METHOD(UpgradesAndLevelUI, PlayOpeninganimation);
PANQUETTE_REGISTER_METHOD(UpgradesAndLevelUI, ShowAdsConsentDialogue);
PANQUETTE_REGISTER_METHOD(UpgradesAndLevelUI, CloseAdConsentDialogue);
PANQUETTE_REGISTER_METHOD(UpgradesAndLevelUI, goToMainMenu);
PANQUETTE_REGISTER_METHOD(UpgradesAndLevelUI, CloseBgforScroller);

namespace {

template <void (UpgradesAndLevelUI::*Operation)(engine::GameObject*)>
bool registerObjectOperation(const char* name) {
  // The adapter is registered under this class's own type, and the cast relies on that. The path
  // is resolved by the inherited findObject, so the operation can receive null.
  return engine::ComponentRegistry::addMethod(std::type_index(typeid(UpgradesAndLevelUI)), name,
                                              [](engine::Component& c, const std::string& path) {
                                                auto& ui = static_cast<UpgradesAndLevelUI&>(c);
                                                (ui.*Operation)(ui.findObject(path));
                                              });
}
// The constant exists for its initialiser, which does the registering while the program's static
// objects are set up. The && chain stops at the first addMethod that returns false.
const bool registeredObjectOperations =
    registerObjectOperation<&UpgradesAndLevelUI::clickOnCrossButtonOfDialogue>(
        "clickOnCrossButtonOfDialogue") &&
    registerObjectOperation<&UpgradesAndLevelUI::closeDialogueOfUpgradeDialogue>(
        "closeDialogueOfUpgradeDialogue") &&
    registerObjectOperation<&UpgradesAndLevelUI::ShowDialoguepanel>("ShowDialoguepanel") &&
    registerObjectOperation<&UpgradesAndLevelUI::CLikconCrossofExit>("CLikconCrossofExit");

const std::string kShowTargetScreen = "Show_Target_Screen";
const std::string kUpgradeHint = "Tap on Upgrade Button";

void setImageShown(const engine::Ref<engine::Image>& image, bool shown) {
  if (image) image->setEnabled(shown);
}

void setText(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (text) text->setText(value);
}

const std::string* entryAt(const std::vector<std::string>& list, int index) {
  // The sign is tested before the cast, because a negative index would become a huge unsigned
  // number. Null tells the caller to keep the picture it has.
  return index >= 0 && static_cast<std::size_t>(index) < list.size() ? &list[static_cast<std::size_t>(index)]
                                                                     : nullptr;
}

const std::string& sideTargetSentence(int sideTarget) {
  // The function returns a reference, so the fallback has to be static; a plain local would be
  // gone before the caller reads it.
  static const std::string none;
  if (sideTarget < 0 || static_cast<std::size_t>(sideTarget) >= GameConstants::sideTargetText.size()) {
    engine::logError("target screen: side target ", sideTarget, " has no sentence");
    return none;
  }
  return GameConstants::sideTargetText[static_cast<std::size_t>(sideTarget)];
}

}  // namespace

// --- Texts -------------------------------------------------------------------------------------

std::string UpgradesAndLevelUI::goalHalf(int coins, int dishes, int thumbsUp, const std::string& previous) {
  // The order of the tests is the priority: 200 coins and 5 dishes give "Earn 200 coins". It has
  // to agree with level_codes::goalOf, which picks the icon and figure, or the sentence and the
  // picture would name different goals. With no positive value the earlier sentence comes back
  // unchanged.
  if (coins > 0) return "Earn " + std::to_string(coins) + " coins";
  if (dishes > 0) return "Serve " + std::to_string(dishes) + " dishes";
  if (thumbsUp > 0) return "Get " + std::to_string(thumbsUp) + " thumbs up";
  return previous;
}

std::string UpgradesAndLevelUI::timeHalf(int seconds, int side) {
  const std::string& sideText = sideTargetSentence(side);
  // Joined directly to goalHalf's text, hence the leading space or full stop. After "Earn 200
  // coins", 60 seconds add " in 60 seconds, " and the side target's sentence, while 0 seconds add
  // "." and that sentence.
  return seconds <= 0 ? "." + sideText : " in " + std::to_string(seconds) + " seconds, " + sideText;
}

std::string UpgradesAndLevelUI::keysMessage(int requiredKeys, int heldKeys, bool isLevel) {
  return "You need " + std::to_string(requiredKeys) +
         (isLevel ? " keys to play this level, You've " : " keys to open new World, You've ") +
         std::to_string(heldKeys) + " keys, Play the previous levels to find the remaining keys!!!";
}

// --- Target screen -----------------------------------------------------------------------------

void UpgradesAndLevelUI::showTargetScreen() {
  engine::logDebug("1");
  engine::GameObject* screen = targetScreen.get();
  if (!screen) {
    engine::logError("UpgradesAndLevelUI: no target screen");
    return;
  }
  // Tested before the data step, because that step plays sounds and can start the tutorial hint; a
  // second tap repeats neither.
  if (!dialogs().canOpen(screen)) {
    engine::logDebug("UpgradesAndLevelUI: the target screen is already open");
    return;
  }
  commonDataOfTargetScreen();
  // A play press leaves this flag set, so each opening clears it; otherwise the play button would
  // stay dead.
  playPressed_ = false;
  MenuDialogs::showWithHolder(screen);
  dialogs().animate(*screen, MenuDialogs::Phase::Opening, {1.2f, 1.2f}, {1.0f, 1.0f}, 0.2f);
}

void UpgradesAndLevelUI::commonDataOfTargetScreen() {
  engine::logDebug("2");
  MapScreensHub* map = hub();
  if (map) map->updateBoosts();
  GameEconomy* economy = GameEconomy::instance.get();
  // The job is copied as a whole, so the texts, icons and buttons further on all describe the same
  // job.
  if (economy) {
    levelNumber = economy->levelNumber;
    subLevelNumber = economy->subLevelNumber;
    targetLTime = economy->targetTime;
    targetLDishes = economy->targetDishes;
    targetLThumbsUp = economy->targetThumbsUp;
    targetLCoins = economy->targetCoins;
    sideTargetNumber = economy->sideTarget;
    gamePlayNumber = economy->gpNumber;
  } else {
    engine::logError("UpgradesAndLevelUI: no economy; the target screen keeps its last job");
  }
  // The sub-level counts from 0, the numbers shown from 1. Level 4 with j = 1 asks the hub for
  // boost "4-2" and is titled "LEVEL 4 - 2".
  const int j = subLevelNumber;
  if (map) map->showRecomendBoost(std::to_string(levelNumber) + "-" + std::to_string(j + 1));

  // Stars of the jobs already done.
  for (std::size_t i = 0; i < levelCounterStars.size(); ++i) {
    engine::Image* frame = levelCounterStars[i].get();
    // The filled star is the frame's first child, and only its image is switched, so the frame
    // stays visible. With j = 2, stars 0 and 1 are on and the later ones off.
    engine::GameObject* filled = frame ? frame->gameObject().child(0) : nullptr;
    if (auto* star = filled ? filled->getComponent<engine::Image>() : nullptr)
      star->setEnabled(static_cast<int>(i) < j);
  }
  // Without an economy -1 matches no index, so every key icon is hidden.
  const int keyJob = economy ? economy->keyNumber : -1;
  for (std::size_t i = 0; i < keysOnLevelTarget.size(); ++i)
    setImageShown(keysOnLevelTarget[i], static_cast<int>(i) == keyJob);
  // Each finished job fills half the bar: j = 0, 1 and 2 give 0, 0.5 and 1.
  if (fillerOfLevelCounter) fillerOfLevelCounter->setFillAmount(static_cast<float>(j) * 0.5f);
  setText(textForLevelNumber, "LEVEL " + std::to_string(levelNumber) + " - " + std::to_string(j + 1));

  if (sideTargetNumber < 1) {
    setImageShown(sideTarget, false);
  } else if (sideTarget) {
    // The number is used as the index without subtracting 1. As values below 1 took the other
    // branch, entry 0 of the list is not shown here. A number past the end keeps the old sprite
    // but still shows the image.
    if (const std::string* sprite = entryAt(sideTargetImages, sideTargetNumber))
      sideTarget->setSprite(*sprite);
    sideTarget->setEnabled(true);
  }

  // The goal: the first positive of coins, dishes, thumbs up; none keeps what was shown.
  const auto [goalIcon, goalFigure] = level_codes::goalOf(targetLCoins, targetLDishes, targetLThumbsUp);
  targetTextForNotification =
      goalHalf(targetLCoins, targetLDishes, targetLThumbsUp, targetTextForNotification);
  // A negative goalIcon leaves the icon and figure alone, in step with goalHalf, which then hands
  // back the earlier sentence.
  if (goalIcon >= 0) {
    if (targetImage) {
      if (const std::string* icon = entryAt(targetedIcons, goalIcon)) targetImage->setSprite(*icon);
    }
    setText(targetText, std::to_string(goalFigure));
  }
  timerTextForNotification = timeHalf(targetLTime, sideTargetNumber);
  // A job without a time limit hides the clock, matching timeHalf, which then leaves out the
  // seconds.
  setImageShown(timer, targetLTime > 0);

  // Levels 1 and 2 don't get the upgrade button from here. From level 3 on it appears while the
  // hub reports items that are not fully upgraded.
  if (levelNumber > 2 && map && !map->checkIsAllItemsUpgraded()) showUpgradeButtonAndHint();
  setText(notificationText, targetTextForNotification + timerTextForNotification);
  menu_sounds::play(&SoundManager::buttonSound);
  menu_sounds::play(&SoundManager::popUpSound);
}

void UpgradesAndLevelUI::showUpgradeButtonAndHint() {
  engine::logDebug("sending the tutorial for the upgrade btn.");
  const std::string levelKey = GameConstants::levelUpgradeClickedKey(levelNumber);
  // The hint is given while the general flag is 0 and, up to level 9, once for each level. At
  // level 5 with the general flag at 1 and the level's own flag at 0 it is given; at level 12 with
  // the general flag at 1 it is not.
  if (preference(GameConstants::upgradeClickedToturial) == 0 ||
      (preference(levelKey) == 0 && levelNumber <= 9)) {
    setPreference(levelKey, 1);
    if (Tutorial* tutorial = Tutorial::instance.get()) {
      tutorial->typeWordOnDialogueOfCharacter(kUpgradeHint, 0);
    } else {
      engine::logDebug("UpgradesAndLevelUI: no tutorial for the upgrade hint");
    }
    // With this flag and levelKey both stored, neither test above passes again for this level.
    setPreference(GameConstants::upgradeClickedToturial, 1);
  }
  // Both calls use the world position, so the marker and the button may have different parents.
  if (playButton && placeOfPlayButton) playButton->setPosition(placeOfPlayButton->position());
  if (engine::GameObject* button = upgradeButton.get()) {
    if (!button->activeSelf()) engine::logDebug("upgrade btn activating.");
    button->setActive(true);
    // The exclamation mark on the button's first child refreshes itself by a registered method.
    if (engine::GameObject* mark = button->child(0)) {
      // The method is looked up by name on each component, so the mark's class needn't be known
      // here; components without such a method are passed over.
      for (const auto& component : mark->components()) {
        if (const auto* method =
                engine::ComponentRegistry::findMethod(*component, "shouldUpgradeButtonAnimate"))
          (*method)(*component, "");
      }
    }
  }
}

void UpgradesAndLevelUI::hideTargetScreen() {
  engine::GameObject* screen = targetScreen.get();
  if (!screen || !dialogs().canClose(screen)) return;
  // The scene can change while the animation runs, so the callback holds Refs to the screen and to
  // this component and tests both before using them.
  engine::Ref<engine::GameObject> hiding(screen);
  engine::Ref<UpgradesAndLevelUI> self(this);
  dialogs().animateTo(*screen, MenuDialogs::Phase::Closing, {1.2f, 1.2f}, 0.2f, [self, hiding] {
    if (!self || !hiding) return;
    // Settles back to 1 while hidden, so the next opening starts from its normal size.
    self->dialogs().animateTo(*hiding, MenuDialogs::Phase::Hidden, {1.0f, 1.0f}, 0.2f);
    // Only the screen itself is switched off; its holder stays as it is.
    hiding->setActive(false);
  });
}

void UpgradesAndLevelUI::clickOnPlayButtonOfTargetScreen() {
  if (playPressed_) {
    engine::logDebug("UpgradesAndLevelUI: the kitchen is already loading");
    return;
  }
  // Set before the event and the load, so a double tap sends one event and loads one kitchen. It
  // is cleared again below when there is no hub, since nothing is loading then.
  playPressed_ = true;
  GameEconomy* economy = GameEconomy::instance.get();
  // The economy's level is preferred; the field, copied when the screen was filled, stands in when
  // there is no economy.
  const int level = economy ? economy->levelNumber : levelNumber;
  // With "Restraunt" at 1 and level 12 the event is "K1 L12 Started".
  AnalyticsManager::TriggerFirebaseEvent("K" + std::to_string(preference("Restraunt")) + " L" +
                                         std::to_string(level) + " Started");
  MapScreensHub* map = hub();
  if (map) map->upgradeAllITemStatus();
  menu_sounds::play(&SoundManager::buttonSound);
  if (map) {
    // gamePlayNumber counts from 0 and the scene numbers lie two higher: 0 loads scene 2 and 3
    // loads scene 5.
    map->loadScene(gamePlayNumber + 2);
  } else {
    engine::logError("UpgradesAndLevelUI: no hub to load the kitchen");
    playPressed_ = false;
  }
}

void UpgradesAndLevelUI::clickOnUpgradeButton(int restaurant) {
  if (Tutorial* tutorial = Tutorial::instance.get()) tutorial->offTutorial();
  // From here on the general flag no longer calls for the hint; up to level 9 the level's own flag
  // still can.
  setPreference(GameConstants::upgradeClickedToturial, 1);
  // Hidden at once, without the closing animation, because the upgrade window takes its place in
  // the same call.
  MenuDialogs::hideWithHolder(targetScreen.get());
  menu_sounds::play(&SoundManager::buttonSound);
  menu_sounds::play(&SoundManager::popUpSound);
  // The negative test comes before the cast, and a slot in range can still be empty. In these
  // cases the error is logged and no window opens.
  if (restaurant < 0 || static_cast<std::size_t>(restaurant) >= upgradeWindows.size() ||
      !upgradeWindows[static_cast<std::size_t>(restaurant)]) {
    engine::logError("UpgradesAndLevelUI: no upgrade window for restaurant ", restaurant);
    return;
  }
  engine::GameObject& window = *upgradeWindows[static_cast<std::size_t>(restaurant)];
  MenuDialogs::showWithHolder(&window);
  // Activating a window doesn't turn on a child that was switched off by itself, so the first
  // child is activated separately.
  if (engine::GameObject* first = window.child(0)) first->setActive(true);
}

void UpgradesAndLevelUI::openUpgradeWindow() {
  engine::logDebug("Game play number passed to OpenUpgradewindows is ::", gamePlayNumber);
  // The restaurant is the gamePlayNumber from the last filling of the target screen, so the window
  // fits the job shown there.
  clickOnUpgradeButton(gamePlayNumber);
}

void UpgradesAndLevelUI::clickOnContineuButton() {
  menu_sounds::play(&SoundManager::buttonSound);
  menu_sounds::play(&SoundManager::popDownSound);
  // Switching off its own object doesn't end this call, so the loop still reaches the windows,
  // including those that lie elsewhere in the scene.
  gameObject().setActive(false);
  for (const auto& window : upgradeWindows) {
    if (window) window->setActive(false);
  }
}

void UpgradesAndLevelUI::clickOnShowTargetContent() {
  menu_sounds::play(&SoundManager::buttonSound);
  if (captionForShowTarget) captionForShowTarget->setActive(true);
}

void UpgradesAndLevelUI::clickOnCrossButtonOfDialogue(engine::GameObject* dialogue) {
  // A null dialog or one already closing is ignored without a log or a sound, so a double tap runs
  // the cleanup below once.
  if (!dialogue || !dialogs().canClose(dialogue)) return;
  menu_sounds::play(&SoundManager::buttonSound);
  menu_sounds::play(&SoundManager::popDownSound);
  engine::Ref<UpgradesAndLevelUI> self(this);
  engine::Ref<engine::GameObject> closing(dialogue);
  dialogs().animate(*dialogue, MenuDialogs::Phase::Closing, {1.2f, 1.2f}, {1.0f, 1.0f}, 0.2f,
                    [self, closing] {
                      if (!self || !closing) return;
                      if (self->captionForShowTarget) self->captionForShowTarget->setActive(false);
                      // Recognised by the object's name: if it were renamed in the scene, closing
                      // it would leave the tutorial on.
                      if (closing->name() == "TargetScreen") {
                        if (Tutorial* tutorial = Tutorial::instance.get()) tutorial->offTutorial();
                      }
                      // The target screen's holder is the level list it was moved into, which the lists'
                      // hiding below takes away, or, when the map opened it after a replay, the screens' own
                      // dim holder, which would otherwise stay over the whole map and take every tap.
                      if (engine::GameObject* holder = closing->parent(); holder && !holder->isRoot()) {
                        // A root parent is left active, since switching it off would take
                        // everything else below it off the screen too.
                        holder->setActive(false);
                      }
                      closing->setActive(false);
                      if (MapScreensHub* map = self->hub()) map->hideLevelLists();
                    });
}

bool UpgradesAndLevelUI::isAnyRecommendationAvailable() {
  MapScreensHub* map = hub();
  // Without a hub the answer is false, the same as when nothing is recommended.
  return map && map->isAnyRecomendationAvailabe();
}

void UpgradesAndLevelUI::updateBoosterText() {
  if (MapScreensHub* map = hub()) map->updateBoosterText();
}

// --- Start -------------------------------------------------------------------------------------

void UpgradesAndLevelUI::start() {
  comingUpNoticeAtStart();
  afterLevelStep();
}

void UpgradesAndLevelUI::afterLevelStep() {
  GameEconomy* economy = GameEconomy::instance.get();
  // The preference counts as 1 when it was never stored, so the first start passes this test.
  // Energy must be above 0 as well; otherwise the flag stays and a later start can still use it.
  if (preference(kShowTargetScreen, 1) == 1 && economy && economy->SET_GET_TOTAL_ENERGY_OF_GAME() > 0) {
    // Cleared before the delay starts, so a scene reloaded within the 0.75 s doesn't schedule the
    // step again.
    setPreference(kShowTargetScreen, 0);
    engine::Ref<UpgradesAndLevelUI> self(this);
    invoke("restaurantIndex", 0.75, [self] {
      if (!self) return;
      // Read when the timer fires, so a level stored during the delay counts.
      const int level = self->preference(GameConstants::levelNumber);
      // Each upper bound belongs to the lower range: 10 gives 0, 11 gives 1 and 31 gives 2. Above
      // 50 ind_number keeps the value it had.
      if (level <= 10) {
        self->ind_number = 0;
      } else if (level <= 30) {
        self->ind_number = 1;
      } else if (level <= 50) {
        self->ind_number = 2;
      }
    });
  }
}

// --- Helpers -----------------------------------------------------------------------------------

MapScreensHub* UpgradesAndLevelUI::hub() const {
  // The cast gives null for an empty reference and for a manager of another type alike, so callers
  // need just one test.
  auto* map = dynamic_cast<MapScreensHub*>(levelAndUpgradeManager.get());
  if (!map) engine::logDebug("UpgradesAndLevelUI: no map hub; its step is skipped");
  return map;
}

int UpgradesAndLevelUI::preference(const std::string& key, int fallback) const {
  const auto* prefs = world().service<engine::PreferenceStore>();
  // Without a store the caller gets its fallback. It is 0 unless given otherwise for the flags
  // above, so they then read as not yet set.
  return prefs ? prefs->getInt(key, fallback) : fallback;
}

void UpgradesAndLevelUI::setPreference(const std::string& key, int value) {
  // Without a store the value is dropped, and a later read gives the fallback again.
  if (auto* prefs = world().service<engine::PreferenceStore>()) prefs->setInt(key, value);
}

void UpgradesAndLevelUI::visitFields(engine::FieldVisitor& v) {
  // This override replaces the base's version, so without the call exitDialogue, the tips and
  // isEscapPressed would not be visited.
  UI::visitFields(v);
  v("levelAndUpgradeManager", levelAndUpgradeManager);
  v("shopDialogue", shopDialogue);
  v("upgradeItemDialogue", upgradeItemDialogue);
  v("infoDialogue", infoDialogue);
  v("dialogueInformationPart", dialogueInformationPart);
  v("quatityInformationPart", quatityInformationPart);
  v("advantageInformationPart", advantageInformationPart);
  v("upgradeItemForRequest", upgradeItemForRequest);
  v("outOfCurrencyDialogue", outOfCurrencyDialogue);
  v("missionAndAchievmentDialogue", missionAndAchievmentDialogue);
  v("comingUpDialogue", comingUpDialogue);
  v("upgradeWindows", upgradeWindows);
  v("placeOfPlayButton", placeOfPlayButton);
  v("playButton", playButton);
  v("targetScreen", targetScreen);
  v("noJobAvaiableDialogue", noJobAvaiableDialogue);
  v("upgradeButton", upgradeButton);
  v("captionForShowTarget", captionForShowTarget);
  v("getEnergyButton", getEnergyButton);
  v("textOfInformation", textOfInformation);
  v("quantityImageOfDialogue", quantityImageOfDialogue);
  v("advatageImageOfDialogue", advatageImageOfDialogue);
  v("nameOfUpgrade", nameOfUpgrade);
  v("textQuantityOfDialogue", textQuantityOfDialogue);
  v("textAdvantageOfDialogue", textAdvantageOfDialogue);
  v("infoDialogueText", infoDialogueText);
  v("targetImage", targetImage);
  v("timer", timer);
  v("sideTarget", sideTarget);
  v("levelCounterStars", levelCounterStars);
  v("keysOnLevelTarget", keysOnLevelTarget);
  v("fillerOfLevelCounter", fillerOfLevelCounter);
  v("coinsForShowOnBar", coinsForShowOnBar);
  v("gemsForShowOnBar", gemsForShowOnBar);
  v("textForCoins", textForCoins);
  v("textForGems", textForGems);
  v("textForCoins_2", textForCoins_2);
  v("textForGems_2", textForGems_2);
  v("targetedIcons", targetedIcons);
  v("sideTargetImages", sideTargetImages);
  v("textForLevelNumber", textForLevelNumber);
  v("targetText", targetText);
  v("notificationText", notificationText);
  v("newEateryText", newEateryText);
  v("totalCoins", totalCoins);
  v("upgradeReqCoins", upgradeReqCoins);
  v("okStatus", okStatus);
  // The job fields from here to gamePlayNumber are overwritten from the economy at each filling of
  // the target screen; values set through the visitor count only while there is no economy.
  v("levelNumber", levelNumber);
  v("subLevelNumber", subLevelNumber);
  v("targetLTime", targetLTime);
  v("targetLDishes", targetLDishes);
  v("targetLThumbsUp", targetLThumbsUp);
  v("targetLCoins", targetLCoins);
  v("sideTargetNumber", sideTargetNumber);
  v("gamePlayNumber", gamePlayNumber);
  v("shouldParentOff", shouldParentOff);
  // goalHalf falls back on this text, so a value set here is what a first job without a goal would
  // show.
  v("targetTextForNotification", targetTextForNotification);
  v("timerTextForNotification", timerTextForNotification);
  v("ind_number", ind_number);
  v("Curtain_Left", Curtain_Left);
  v("Curtain_Right", Curtain_Right);
  v("Ads_Consent_Dailogue", Ads_Consent_Dailogue);
  v("Ads_Consent_Dailogue_info_text", Ads_Consent_Dailogue_info_text);
  v("EventPanel", EventPanel);
  v("Confeti", Confeti);
}
