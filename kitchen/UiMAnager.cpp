#include "kitchen/UiMAnager.h"

#include <algorithm>
#include <string>
#include <utility>

#include "data/GameConstants.h"
#include "data/GameEconomy.h"
#include "data/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/LinkOpener.h"
#include "engine/services/Random.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputSystem.h"
#include "engine/ui/Text.h"
#include "kitchen/Combo.h"
#include "kitchen/GameComplete.h"
#include "kitchen/InLevelShop.h"
#include "kitchen/RewardedAdvert.h"
#include "kitchen/Table.h"
#include "kitchen/TargetedScript.h"
#include "kitchen/TimerOrCustomer.h"
#include "services/ads/AdsManager.h"
#include "services/ads/InterstitialAdLoading.h"
#include "services/analytics/AnalyticsManager.h"

PANQUETTE_REGISTER_COMPONENT(UiMAnager);
PANQUETTE_REGISTER_METHOD(UiMAnager, clickOnPauseButton);
PANQUETTE_REGISTER_METHOD(UiMAnager, clickOnExitButton);
PANQUETTE_REGISTER_METHOD(UiMAnager, clickOnRestartButton);
PANQUETTE_REGISTER_METHOD(UiMAnager, clickOnYesEnergyButton);
PANQUETTE_REGISTER_METHOD(UiMAnager, loadScene);
PANQUETTE_REGISTER_METHOD(UiMAnager, clickOnLikeButton);
PANQUETTE_REGISTER_METHOD(UiMAnager, clickOnDontLikeButton);
PANQUETTE_REGISTER_METHOD(UiMAnager, clickOnNotNow);
PANQUETTE_REGISTER_METHOD(UiMAnager, openShopDialogue);
PANQUETTE_REGISTER_METHOD(UiMAnager, clickOnCrossButtonOfShop);
PANQUETTE_REGISTER_METHOD(UiMAnager, ShowADConsentDialogue);
PANQUETTE_REGISTER_METHOD(UiMAnager, CloseAdConsentDialogue);
PANQUETTE_REGISTER_METHOD(UiMAnager, clickOnNoButtonOdWarningDialogue);
PANQUETTE_REGISTER_METHOD(UiMAnager, ShowAd);
PANQUETTE_REGISTER_METHOD(UiMAnager, clickOnBuyButtonOfWarningDialogue);
PANQUETTE_REGISTER_METHOD(UiMAnager, UseExtraTimeBooster);
PANQUETTE_REGISTER_METHOD(UiMAnager, UseExtraCustomerBooster);
PANQUETTE_REGISTER_METHOD(UiMAnager, CommonThingsWarningDialogue);

namespace {

const std::string kLevelMap = "Levels Upgrades 1.1";

// Buttons name the dialog an operation acts on by its path.
template <void (UiMAnager::*Operation)(engine::GameObject*)>
bool registerDialogOperation(const char* name) {
  return engine::ComponentRegistry::addMethod(std::type_index(typeid(UiMAnager)), name,
                                              [](engine::Component& c, const std::string& path) {
                                                auto& ui = static_cast<UiMAnager&>(c);
                                                (ui.*Operation)(ui.findDialog(path));
                                              });
}
const bool registeredDialogOperations =
    registerDialogOperation<&UiMAnager::clickOnContineuButton>("clickOnContineuButton") &&
    registerDialogOperation<&UiMAnager::clickOnCrossBtnOfDialogue>("clickOnCrossBtnOfDialogue") &&
    registerDialogOperation<&UiMAnager::clickOnCrossBtnOfExitDialogue>("clickOnCrossBtnOfExitDialogue");

void playSound(void (SoundManager::*effect)(float)) {
  if (auto* sound = SoundManager::_instance.get()) (sound->*effect)(1.0f);
}

void setActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (object) object->setActive(active);
}

// Dialogs are shown and hidden together with their parent object.
void showWithParent(engine::GameObject* dialog) {
  if (!dialog) return;
  if (engine::GameObject* parent = dialog->parent(); parent && !parent->isRoot()) parent->setActive(true);
  dialog->setActive(true);
}

void hideWithParent(engine::GameObject* dialog) {
  if (!dialog) return;
  if (engine::GameObject* parent = dialog->parent(); parent && !parent->isRoot()) parent->setActive(false);
  dialog->setActive(false);
}

engine::GameObject* childAt(engine::GameObject* object, std::size_t index) {
  return object && index < object->childCount() ? object->child(index) : nullptr;
}

void analytics(const std::string& event) { AnalyticsManager::TriggerFirebaseEvent(event); }

}  // namespace

// --- Head-up display relays ------------------------------------------------------------------

void UiMAnager::runClock() {
  if (timerOrCustomer) timerOrCustomer->runClock();
}

void UiMAnager::setTargetIconAndTextForCustomerOrTime(int iconNumber, int totalTarget) {
  if (timerOrCustomer) timerOrCustomer->setTargetIconAndText(iconNumber, totalTarget);
}

void UiMAnager::stopTimer() {
  if (timerOrCustomer) timerOrCustomer->stopTime();
}

void UiMAnager::setTotalTarget(int currentTask, int targetTotal, int sideTarget) {
  if (targetedScript) targetedScript->setTargetIconAndText(currentTask, targetTotal, sideTarget);
}

void UiMAnager::descreaseCustomerCounter() {
  if (timerOrCustomer) timerOrCustomer->subtractCustomer();
}

void UiMAnager::updateTargetedBar(int numberForUpdateBar) {
  if (targetedScript) targetedScript->addToTarget(numberForUpdateBar);
}

void UiMAnager::timeEndOfLevel() {
  if (table) table->timeEndOfLevel();
}

void UiMAnager::addSecondsTime() {
  if (timerOrCustomer) timerOrCustomer->addSecondsTime();
}

void UiMAnager::decreaseCustomer() {
  if (timerOrCustomer) timerOrCustomer->decreaseCustomer();
}

int UiMAnager::adComboCoins(int coins) { return combo ? combo->doComboOn(coins) : 0; }

int UiMAnager::getComboCoins() { return combo ? combo->comboCoins : 0; }

void UiMAnager::showGems() {
  const GameEconomy* economy = GameEconomy::instance.get();
  if (textForGems && economy) textForGems->setText(std::to_string(economy->SET_GET_TOTAL_GEMS_OF_GAME()));
}

void UiMAnager::showCoins() {
  const GameEconomy* economy = GameEconomy::instance.get();
  if (textForCoins && economy) textForCoins->setText(std::to_string(economy->SET_GET_TOTAL_COINS_OF_GAME()));
}

void UiMAnager::showGemsAndCoins() {
  showGems();
  showCoins();
}

void UiMAnager::enableTopUI() {
  showGemsAndCoins();
  setActive(gamePlayUI, true);
}

void UiMAnager::disableTopUI() {
  showGemsAndCoins();
  setActive(gamePlayUI, false);
}

void UiMAnager::completeLevel() {
  if (gameComplete) gameComplete->levelCompleted();
}

void UiMAnager::failLevel() {
  if (gameComplete) gameComplete->levelFailed();
}

// --- Pause, quit and restart -----------------------------------------------------------------

void UiMAnager::clickOnPauseButton() {
  if (isEscapedPressed || pauseRequested_ || levelDecided()) {
    engine::logDebug("UiMAnager: pause ignored; a dialog is up or the level is over");
    return;
  }
  pauseRequested_ = true;
  engine::Ref<UiMAnager> self(this);
  auto action = [self] {
    if (!self) return;
    self->pauseRequested_ = false;
    self->ShowPausePanel();
  };
  if (InterstitialAdLoading* loading = InterstitialAdLoading::instance.get()) {
    loading->loading_wait_panel(action);
  } else {
    action();
  }
}

void UiMAnager::ShowPausePanel() {
  analytics("Pause Btn Clicked in level");
  isEscapedPressed = true;
  disableTopUI();
  playSound(&SoundManager::buttonSound);
  playSound(&SoundManager::popUpSound);
  if (levelNumberOnPauseDialogue) {
    const int level = table ? table->levelNumber : 0;
    const int job = table ? table->subLevelNumber : 0;
    levelNumberOnPauseDialogue->setText("LEVEL " + std::to_string(level) + "-" + std::to_string(job + 1));
  }
  openDialog(pauseDialogue.get(), 1.2f, 0.2f, true);
}

void UiMAnager::clickOnContineuButton(engine::GameObject* dialogue) {
  if (!dialogue || !beginClosing(dialogue, "resume")) return;
  enableTopUI();
  playSound(&SoundManager::buttonSound);
  playSound(&SoundManager::popDownSound);
  isEscapedPressed = false;
  world().setTimeScale(1.0f);
  engine::Ref<UiMAnager> self(this);
  engine::Ref<engine::GameObject> closing(dialogue);
  scaleTwice(*dialogue, 1.2f, 1.0f, 0.2f, [self, closing] {
    if (!self || !closing) return;
    if (!self->levelDecided()) {
      if (engine::GameObject* parent = closing->parent(); parent && !parent->isRoot())
        parent->setActive(false);
    }
    if (self->timerOrCustomer) self->timerOrCustomer->resumeClockTime();
    closing->setActive(false);
    self->setPhase(closing.get(), Phase::Closed);
  });
}

void UiMAnager::clickOnExitButton() { leavePauseForConfirmation(false); }

void UiMAnager::clickOnRestartButton() { leavePauseForConfirmation(true); }

void UiMAnager::leavePauseForConfirmation(bool restart) {
  engine::GameObject* pause = pauseDialogue.get();
  if (!pause || !beginClosing(pause, restart ? "restart" : "quit")) return;
  // The confirmation confirms what was chosen here, whatever was chosen earlier in the scene.
  _ClearToRestart = restart;
  playSound(&SoundManager::buttonSound);
  disableTopUI();
  world().setTimeScale(1.0f);
  engine::Ref<UiMAnager> self(this);
  engine::Ref<engine::GameObject> closing(pause);
  scaleTwice(*pause, 1.2f, 1.0f, 0.2f, [self, closing] {
    if (!self) return;
    if (closing) {
      closing->setActive(false);
      self->setPhase(closing.get(), Phase::Closed);
    }
    self->openDialog(self->energyDialogue.get(), 1.2f, 0.2f, true);
  });
}

void UiMAnager::clickOnYesEnergyButton() {
  if (engine::GameObject* energy = energyDialogue.get(); energy && !beginClosing(energy, "confirm")) return;
  if (confirmed_) return;
  confirmed_ = true;
  GameEconomy* economy = GameEconomy::instance.get();
  analytics("Quit from Pause K" + std::to_string(storedRestaurant()) + " L" +
            std::to_string(economy ? economy->levelNumber : 0));
  enableTopUI();
  playSound(&SoundManager::buttonSound);
  playSound(&SoundManager::popDownSound);
  int energyLeft = 0;
  if (economy) {
    economy->SUBTRACT_TOTAL_ENERGY_OF_GAME(1);
    energyLeft = economy->SET_GET_TOTAL_ENERGY_OF_GAME();
  }
  engine::logDebug("total Energy Count::", energyLeft);
  world().setTimeScale(1.0f);
  if (table) table->resetBoosts();

  std::string target = kLevelMap;
  if (_ClearToRestart && energyLeft > 0) {
    const auto* scenes = world().system<engine::SceneManager>();
    if (scenes && !scenes->activeSceneName().empty()) {
      target = scenes->activeSceneName();
    } else {
      engine::logError("UiMAnager: the kitchen's scene name is unknown; restart goes to the level map");
    }
  }
  loadScene(target);
}

void UiMAnager::update() {
  if (operation) {
    if (fillLoadingImage) fillLoadingImage->setFillAmount(operation->progress());
    if (operation->failed()) {
      engine::logError("UiMAnager: loading ", operation->sceneName(), " failed: ", operation->error());
      operation.reset();
      setActive(loading, false);
      giveConfirmationBack();
    } else if (operation->isDone()) {
      operation.reset();
    }
  }

  const auto* input = world().system<engine::InputSystem>();
  if (!input || !input->backKeyDown() || levelDecided() || isEscapedPressed) return;
  isEscapedPressed = true;
  // The back key asks to quit: its confirmation never restarts.
  _ClearToRestart = false;
  disableTopUI();
  playSound(&SoundManager::buttonSound);
  playSound(&SoundManager::popUpSound);
  openDialog(energyDialogue.get(), 1.2f, 0.2f, true);
}

void UiMAnager::giveConfirmationBack() {
  if (!confirmed_) return;
  confirmed_ = false;
  engine::GameObject* energy = energyDialogue.get();
  if (!energy || !energy->activeInHierarchy()) return;
  // The quit or restart led nowhere: the confirmation stands again, its answers working, and the
  // level stays frozen under it as before the answer.
  engine::logError("UiMAnager: the kitchen could not be left; the confirmation is open again");
  setPhase(energy, Phase::Open);
  disableTopUI();
  world().setTimeScale(0.0f);
}

// --- Scene changes ---------------------------------------------------------------------------

void UiMAnager::loadScene(const std::string& sceneName) {
  auto* scenes = world().system<engine::SceneManager>();
  if (!scenes) {
    engine::logError("UiMAnager: no scene manager; ", sceneName, " is not loaded");
    return;
  }
  if ((operation && !operation->isDone()) || scenes->pendingLoad()) {
    engine::logDebug("UiMAnager: a scene is already loading; ", sceneName, " ignored");
    return;
  }
  setActive(loading, true);
  if (auto* tweens = world().system<engine::TweenSystem>()) tweens->killAll();

  auto* prefs = world().service<engine::PreferenceStore>();
  const int counter = prefs ? std::max(0, prefs->getInt(GameConstants::adsCounter, 0)) : 0;
  if (isActiveAndEnabled()) startRoutine(showTips());
  if (prefs) prefs->setInt(GameConstants::adsCounter, counter < 6 ? counter + 1 : 1);

  operation = scenes->loadSceneAsync(sceneName);
  if (!operation) return;
  operation->setAllowSceneActivation(false);
  if (isActiveAndEnabled()) {
    startRoutine(LoadingAnimCompleted());
  } else {
    operation->setAllowSceneActivation(true);
  }
}

engine::Routine UiMAnager::LoadingAnimCompleted() {
  // Real time: a load asked for while the game is frozen must still finish.
  co_await engine::waitReal(3.5);
  if (operation && !operation->failed()) operation->setAllowSceneActivation(true);
}

engine::Routine UiMAnager::showTips() {
  while (true) {
    if (tipsText && !tips.empty()) {
      auto* random = world().service<engine::Random>();
      const int pick = random ? random->range(0, static_cast<int>(tips.size())) : 0;
      tipsText->setText(tips[pick]);
    }
    co_await engine::waitReal(2.0);
  }
}

engine::Routine UiMAnager::Load(int) {
  setActive(loading, true);
  engine::logDebug("UiMAnager: busy indicator on");
  co_await engine::nextFrame();
}

// --- Rate dialog -----------------------------------------------------------------------------

void UiMAnager::callRateDialogue() { openDialog(rateDialogue.get(), 1.1f, 0.3f, true); }

void UiMAnager::clickOnLikeButton() {
  if (!rateAnswer()) return;
  if (auto* prefs = world().service<engine::PreferenceStore>()) prefs->setInt("callRateDialogue", 1);
  if (auto* links = world().service<engine::LinkOpener>()) links->open(storePageLink);
  closeRateDialogue();
}

void UiMAnager::clickOnDontLikeButton() {
  if (!rateAnswer()) return;
  if (auto* prefs = world().service<engine::PreferenceStore>()) prefs->setInt("callRateDialogue", 1);
  closeRateDialogue();
}

void UiMAnager::clickOnNotNow() {
  if (!rateAnswer()) return;
  closeRateDialogue();
}

void UiMAnager::commonThingsOnRateDialogue() {
  if (!rateAnswer()) return;
  closeRateDialogue();
}

bool UiMAnager::rateAnswer() {
  engine::GameObject* rate = rateDialogue.get();
  return !rate || beginClosing(rate, "rate answer");
}

void UiMAnager::closeRateDialogue() {
  world().setTimeScale(1.0f);
  playSound(&SoundManager::buttonSound);
  engine::Ref<UiMAnager> self(this);
  auto done = [self] {
    if (!self) return;
    if (self->rateDialogue) {
      self->rateDialogue->setActive(false);
      self->setPhase(self->rateDialogue.get(), Phase::Closed);
    }
    if (self->gameComplete) self->gameComplete->levelCompleted();
  };
  auto* tweens = world().system<engine::TweenSystem>();
  if (!rateDialogue || !tweens) {
    done();
    return;
  }
  tweens->kill(*rateDialogue, false);
  tweens->sequence()
      .append(tweens->scale(*rateDialogue, 0.5f, 0.3f))
      .appendCallback(done)
      .setTarget(*rateDialogue);
}

// --- In-level shop ---------------------------------------------------------------------------

void UiMAnager::openShopDialogue() {
  engine::GameObject* shop = shopDialogue.get();
  if (!shop) {
    engine::logError("UiMAnager: no shop dialog in this scene");
    return;
  }
  if (const Phase phase = phaseOf(shop);
      phase == Phase::Opening || (phase == Phase::Open && shop->activeInHierarchy())) {
    engine::logDebug("UiMAnager: the shop is already open");
    return;
  }
  world().setTimeScale(1.0f);
  isWarningDialogueClicked = false;
  playSound(&SoundManager::popUpSound);
  showWithParent(shop);
  setPhase(shop, Phase::Opening);

  auto* tweens = world().system<engine::TweenSystem>();
  const InLevelShop* curtains = inLevelShop();
  engine::GameObject* left = curtains ? curtains->curtainLeft() : nullptr;
  engine::GameObject* right = curtains ? curtains->curtainRight() : nullptr;
  engine::Ref<UiMAnager> self(this);
  engine::Ref<engine::GameObject> opening(shop);
  auto freeze = [self, opening] {
    if (!self || !opening || self->phaseOf(opening.get()) != Phase::Opening) return;
    self->setPhase(opening.get(), Phase::Open);
    self->world().setTimeScale(0.0f);
  };
  auto slidePanel = [self, opening, freeze] {
    if (!self || !opening || self->phaseOf(opening.get()) != Phase::Opening) return;
    engine::GameObject* panel = childAt(childAt(childAt(opening.get(), 0), 1), 0);
    auto* tw = self->world().system<engine::TweenSystem>();
    if (!panel || !tw) {
      freeze();
      return;
    }
    tw->move(*panel, {-10.0f, 0.0f}, 1.0f).setUnscaled().onComplete(freeze);
  };
  if (!tweens || !right) {
    slidePanel();
    return;
  }
  if (left) {
    tweens->kill(*left, false);
    tweens->move(*left, {-2000.0f, 0.0f}, 1.5f).setEase(engine::Ease::Linear).setUnscaled();
  }
  tweens->kill(*right, false);
  tweens->move(*right, {1500.0f, 0.0f}, 1.5f)
      .setEase(engine::Ease::Linear)
      .setUnscaled()
      .onComplete(slidePanel);
}

void UiMAnager::clickOnCrossButtonOfShop() {
  engine::GameObject* shop = shopDialogue.get();
  if (!closingControl(shop, "shop close")) return;

  engine::Ref<UiMAnager> self(this);
  auto closed = [self] {
    if (!self) return;
    self->markClosed(self->shopDialogue.get());
    self->showWarningDialogue();
  };
  auto* tweens = world().system<engine::TweenSystem>();
  const InLevelShop* curtains = inLevelShop();
  engine::GameObject* left = curtains ? curtains->curtainLeft() : nullptr;
  engine::GameObject* right = curtains ? curtains->curtainRight() : nullptr;
  if (!tweens || !right) {
    closed();
    return;
  }
  if (engine::GameObject* panel = childAt(childAt(childAt(shop, 0), 1), 0)) tweens->kill(*panel, false);
  if (left) {
    tweens->kill(*left, false);
    tweens->move(*left, {-400.0f, 0.0f}, 1.5f).setEase(engine::Ease::Linear).setUnscaled();
  }
  tweens->kill(*right, false);
  tweens->move(*right, {400.0f, 0.0f}, 1.5f).setEase(engine::Ease::Linear).setUnscaled().onComplete(closed);
}

const InLevelShop* UiMAnager::inLevelShop() const {
  engine::GameObject* shop = shopDialogue.get();
  if (!shop) return nullptr;
  for (auto* component : shop->getComponentsInChildren<engine::Component>(true)) {
    if (auto* found = dynamic_cast<const InLevelShop*>(component)) return found;
  }
  return nullptr;
}

// --- Dialog closers --------------------------------------------------------------------------

void UiMAnager::clickOnCrossBtnOfDialogue(engine::GameObject* dialogue) {
  if (!dialogue || !beginClosing(dialogue, "close")) return;
  engine::Ref<UiMAnager> self(this);
  engine::Ref<engine::GameObject> closing(dialogue);
  scaleTwice(*dialogue, 1.2f, 1.0f, 0.25f, [self, closing] {
    if (!self || !closing) return;
    closing->setActive(false);
    self->setPhase(closing.get(), Phase::Closed);
  });
}

void UiMAnager::clickOnCrossBtnOfExitDialogue(engine::GameObject* dialogue) {
  if (!dialogue || !beginClosing(dialogue, "close")) return;
  closeExitDialogue(*dialogue);
}

void UiMAnager::closeExitDialogue(engine::GameObject& dialogue) {
  engine::logDebug("in the clickoncrossofdialogue.");
  if (world().timeScale() == 0.0f) world().setTimeScale(1.0f);
  engine::Ref<UiMAnager> self(this);
  engine::Ref<engine::GameObject> closing(&dialogue);
  scaleTwice(dialogue, 1.2f, 1.0f, 0.25f, [self, closing] {
    if (!self) return;
    setActive(self->gamePlayUI, true);
    self->markClosed(closing.get());
  });
}

void UiMAnager::ShowADConsentDialogue() {
  auto* tweens = world().system<engine::TweenSystem>();
  engine::GameObject* consent = AdConsentDialogue.get();
  if (!consent || !tweens) return;
  for (int chain = 0; chain < 2; ++chain) {
    engine::Ref<engine::GameObject> shown(consent);
    tweens->sequence()
        .append(tweens->scale(*consent, 1.0f, 0.2f))
        .append(tweens->scale(*consent, 0.8f, 0.2f))
        .appendCallback([shown] {
          if (shown) shown->setActive(true);
        })
        .setTarget(*consent);
  }
}

void UiMAnager::CloseAdConsentDialogue() {
  auto* tweens = world().system<engine::TweenSystem>();
  engine::GameObject* consent = AdConsentDialogue.get();
  if (!consent || !tweens) return;
  engine::Ref<engine::GameObject> hidden(consent);
  tweens->sequence()
      .append(tweens->scale(*consent, 1.0f, 0.2f))
      .append(tweens->scale(*consent, 0.5f, 0.2f))
      .appendCallback([hidden] {
        if (hidden) hidden->setActive(false);
      })
      .setTarget(*consent);
}

// --- Level-6 hint ----------------------------------------------------------------------------

void UiMAnager::start() {
  const GameEconomy* economy = GameEconomy::instance.get();
  auto* prefs = world().service<engine::PreferenceStore>();
  if (!economy || !prefs || !trash_tutorial) return;
  if (economy->levelNumber != 6 || prefs->getInt(GameConstants::DonotTrahItem_tutorial, 0) != 0) return;
  if (engine::GameObject* parent = trash_tutorial->parent(); parent && !parent->isRoot())
    parent->setActive(true);
  invoke("DoNotTrashItem", 0.5, [this] { DoNotTrashItem(); });
}

void UiMAnager::DoNotTrashItem() {
  auto* tweens = world().system<engine::TweenSystem>();
  auto* prefs = world().service<engine::PreferenceStore>();
  engine::Ref<UiMAnager> self(this);
  auto shown = [self, prefs] {
    if (!self) return;
    if (prefs) prefs->setInt(GameConstants::DonotTrahItem_tutorial, 3);
    self->invoke("closetrashTutorial", 3.0, [self] {
      if (self) self->closetrashTutorial();
    });
  };
  if (!trash_tutorial || !tweens) {
    shown();
    return;
  }
  tweens->sequence()
      .append(tweens->scale(*trash_tutorial, 0.5f, 0.15f))
      .append(tweens->scale(*trash_tutorial, 0.3f, 0.15f))
      .appendCallback(shown)
      .setTarget(*trash_tutorial);
}

void UiMAnager::closetrashTutorial() {
  auto* tweens = world().system<engine::TweenSystem>();
  if (!trash_tutorial) return;
  engine::Ref<engine::GameObject> hint(trash_tutorial);
  auto hide = [hint] {
    if (!hint) return;
    if (engine::GameObject* parent = hint->parent(); parent && !parent->isRoot()) parent->setActive(false);
  };
  if (!tweens) {
    hide();
    return;
  }
  tweens->scale(*trash_tutorial, 0.0f, 0.75f).onComplete(hide);
}

// --- Continue offer --------------------------------------------------------------------------

void UiMAnager::showWarningDialogue() {
  engine::logDebug("Warning panel is showed..");
  showGemsAndCoins();
  if (warningDialogueCounter > 1) {
    if (gameComplete) gameComplete->levelFailed();
    return;
  }
  shopStatus = 1;
  auto* random = world().service<engine::Random>();
  randomGemNumber = random ? random->range(30, 40) : 30;
  if (priceOfWarningDialogue) priceOfWarningDialogue->setText(std::to_string(randomGemNumber));

  const bool customers = table && table->warningNumber != 0;
  const std::size_t picture = customers ? 1 : 0;
  if (imageOfAlertDialogue && picture < iconOfAlertDialogue.size()) {
    imageOfAlertDialogue->setSprite(iconOfAlertDialogue[picture]);
  }
  if (warningHeading) warningHeading->setText(customers ? "Out of Customers!" : "Out of Time!");
  if (warningdialogueText) {
    warningdialogueText->setText(customers ? "Want 4 Customers More?" : "Want 40 Seconds More?");
  }

  engine::GameObject* dialog = warningDialogue.get();
  engine::GameObject* controls = childAt(dialog, 0);
  if (engine::GameObject* hidden = childAt(controls, 8)) hidden->setActive(false);
  if (engine::GameObject* shown = childAt(controls, 7)) shown->setActive(true);
  playSound(&SoundManager::popUpSound);
  openDialog(dialog, 1.2f, 0.3f, true);
}

void UiMAnager::clickOnNoButtonOdWarningDialogue() {
  if (!closingControl(warningDialogue.get(), "refuse")) return;
  engine::Ref<UiMAnager> self(this);
  closeOfferThen([self] {
    if (!self) return;
    self->hideOffer();
    if (self->gameComplete) self->gameComplete->levelFailed();
  });
}

void UiMAnager::ShowAd() {
  engine::GameObject* dialog = warningDialogue.get();
  if (dialog && !offerOpen()) return;
  AdsManager* ads = AdsManager::Instance.get();
  if (!ads || !ads->CheckRewardIsAvailable()) {
    showNoRewardNotice();
    return;
  }
  engine::Ref<UiMAnager> self(this);
  ads->ShowRewardAd([self](const std::string&) {
    if (self) self->OnClickReward();
  });
}

void UiMAnager::OnClickReward() {
  if (!takeOffer()) return;
  engine::Ref<UiMAnager> self(this);
  closeOfferThen([self] {
    if (!self) return;
    self->hideOffer();
    setActive(self->gamePlayUI, true);
    self->continueLevel(self->table && self->table->warningNumber != 0);
  });
}

void UiMAnager::clickOnBuyButtonOfWarningDialogue() {
  if (!takeOffer()) return;
  engine::Ref<UiMAnager> self(this);
  closeOfferThen([self] {
    if (!self) return;
    self->hideOffer();
    engine::logDebug("shopStatus is ::", self->shopStatus);
    engine::logDebug("randomGemNumber is ::", self->randomGemNumber);
    if (self->shopStatus == 1) self->openShopDialogue();
  });
}

void UiMAnager::UseExtraTimeBooster() { useContinueBooster(false); }

void UiMAnager::UseExtraCustomerBooster() { useContinueBooster(true); }

void UiMAnager::useContinueBooster(bool extraCustomers) {
  if (!offerOpen()) return;
  const std::string& firstTryKey =
      extraCustomers ? GameConstants::firstTryExtraCustomer : GameConstants::firstTryExtraTime;
  auto* prefs = world().service<engine::PreferenceStore>();
  GameEconomy* economy = GameEconomy::instance.get();
  const bool freeTry = !prefs || prefs->getInt(firstTryKey, 0) != 1;
  const int stock = !economy         ? 0
                    : extraCustomers ? economy->SET_GET_EXTRA_CUSTOMERS()
                                     : economy->SET_GET_EXTRA_TIME();
  if (!freeTry && stock < 1) {
    engine::logError("UiMAnager: no ", extraCustomers ? "extra-customers" : "extra-time",
                     " booster in stock; the continue is not granted");
    return;
  }
  engine::GameObject* dialog = warningDialogue.get();
  if (dialog && !beginClosing(dialog, "booster")) return;

  world().setTimeScale(1.0f);
  setActive(gamePlayUI, true);
  continueLevel(extraCustomers);
  if (dialog) closeExitDialogue(*dialog);

  if (freeTry) {
    if (prefs) prefs->setInt(firstTryKey, 1);
  } else if (economy) {
    economy->SUBTRACT_TOTAL_BOOST_EXTRA_CUSTOMER_OR_TIME(extraCustomers ? 1 : 2, 1);
  }
}

void UiMAnager::continueLevel(bool extraCustomers) {
  if (!table) {
    engine::logError("UiMAnager: no level controller; the continue does nothing");
    return;
  }
  if (extraCustomers) {
    const int coming = table->prepareExtraCustomers();
    if (timerOrCustomer) {
      timerOrCustomer->decreaseCustomer();
      if (coming != 4) timerOrCustomer->setCustomersLeft(coming);
    }
  } else {
    if (timerOrCustomer) timerOrCustomer->addSecondsTime();
    table->customersInOut = 0;
    table->customerCounter = 0;
  }
  table->isTimeOut = false;
  table->startSendCustomers();
  table->isGameCompleted = false;
}

void UiMAnager::CommonThingsWarningDialogue() {
  if (priceOfWarningDialogue) priceOfWarningDialogue->setText(std::to_string(randomGemNumber));
  if (imageOfAlertDialogue && !iconOfAlertDialogue.empty())
    imageOfAlertDialogue->setSprite(iconOfAlertDialogue[0]);
  setActive(freeButton, true);
  if (proceedbtnogwarningfialogue) proceedbtnogwarningfialogue->setText("FREE");
  setActive(remainingImg, false);
}

bool UiMAnager::offerOpen() const {
  engine::GameObject* dialog = warningDialogue.get();
  if (!dialog) return true;
  const Phase phase = phaseOf(dialog);
  if (phase == Phase::Closing || phase == Phase::Closed) {
    engine::logDebug("UiMAnager: the continue offer is not open; ignored");
    return false;
  }
  return true;
}

bool UiMAnager::claimOffer() {
  if (isWarningDialogueClicked || !offerOpen()) return false;
  if (engine::GameObject* dialog = warningDialogue.get(); dialog && !beginClosing(dialog, "continue"))
    return false;
  isWarningDialogueClicked = true;
  return true;
}

bool UiMAnager::takeOffer() {
  engine::logDebug("buy bt clicked of warning dialogue.");
  if (!claimOffer()) return false;
  world().setTimeScale(1.0f);
  engine::logDebug("in the if Block.");
  playSound(&SoundManager::buttonSound);
  playSound(&SoundManager::popUpSound);
  return true;
}

void UiMAnager::closeOfferThen(std::function<void()> then) {
  if (engine::GameObject* dialog = warningDialogue.get()) {
    scaleTwice(*dialog, 1.1f, 1.0f, 0.3f, std::move(then));
  } else {
    then();
  }
}

void UiMAnager::hideOffer() { markClosed(warningDialogue.get()); }

void UiMAnager::showNoRewardNotice() {
  if (!noRewardPrefab) {
    engine::logDebug("UiMAnager: no rewarded advert is ready");
    return;
  }
  rewarded_advert::showNoRewardNotice(*this, *noRewardPrefab);
}

// --- Lifecycle and helpers -------------------------------------------------------------------

void UiMAnager::awake() {
  engine::GameObject* inner = childAt(childAt(warningDialogue.get(), 0), 0);
  if (inner) _button = &inner->addComponent<engine::Button>();
}

engine::GameObject* UiMAnager::findDialog(const std::string& path) const {
  if (path.empty()) return nullptr;
  engine::GameObject* found = path.front() == '/' ? world().find(path) : gameObject().find(path);
  if (!found) engine::logError("UiMAnager: no dialog at ", path);
  return found;
}

bool UiMAnager::levelDecided() const { return table && table->isGameCompleted; }

int UiMAnager::storedRestaurant() const {
  const auto* prefs = world().service<engine::PreferenceStore>();
  return prefs ? prefs->getInt("Restraunt", 0) : 0;
}

UiMAnager::Phase UiMAnager::phaseOf(const engine::GameObject* dialog) const {
  for (const auto& record : dialogs_) {
    if (record.dialog == dialog) return record.phase;
  }
  // A dialog the scene shows by itself counts as open.
  return Phase::Open;
}

void UiMAnager::setPhase(engine::GameObject* dialog, Phase phase) {
  if (!dialog) return;
  for (auto& record : dialogs_) {
    if (record.dialog == dialog) {
      record.phase = phase;
      return;
    }
  }
  dialogs_.erase(
      std::remove_if(dialogs_.begin(), dialogs_.end(), [](const DialogRecord& r) { return !r.dialog; }),
      dialogs_.end());
  dialogs_.push_back({engine::Ref<engine::GameObject>(dialog), phase});
}

void UiMAnager::markClosed(engine::GameObject* dialog) {
  if (!dialog) return;
  hideWithParent(dialog);
  setPhase(dialog, Phase::Closed);
}

bool UiMAnager::closingControl(engine::GameObject* dialog, const char* control) {
  if (dialog && !beginClosing(dialog, control)) return false;
  world().setTimeScale(1.0f);
  playSound(&SoundManager::buttonSound);
  playSound(&SoundManager::popUpSound);
  return true;
}

bool UiMAnager::beginClosing(engine::GameObject* dialog, const char* control) {
  const Phase phase = phaseOf(dialog);
  if (phase == Phase::Closing || phase == Phase::Closed) {
    engine::logDebug("UiMAnager: ", control, " ignored; ", dialog->name(), " is already closing");
    return false;
  }
  setPhase(dialog, Phase::Closing);
  return true;
}

void UiMAnager::openDialog(engine::GameObject* dialog, float peak, float duration, bool freeze) {
  if (!dialog) {
    engine::logError("UiMAnager: a dialog of this scene is missing");
    return;
  }
  showWithParent(dialog);
  setPhase(dialog, Phase::Opening);
  engine::Ref<UiMAnager> self(this);
  engine::Ref<engine::GameObject> opening(dialog);
  scaleTwice(*dialog, peak, 1.0f, duration, [self, opening, freeze] {
    // A control used during the opening has decided the time scale already.
    if (!self || !opening || self->phaseOf(opening.get()) != Phase::Opening) return;
    self->setPhase(opening.get(), Phase::Open);
    if (freeze) self->world().setTimeScale(0.0f);
  });
}

void UiMAnager::scaleTwice(engine::GameObject& target, float first, float second, float duration,
                           std::function<void()> done) {
  auto* tweens = world().system<engine::TweenSystem>();
  if (!tweens) {
    if (done) done();
    return;
  }
  tweens->kill(target, false);
  tweens->sequence()
      .append(tweens->scale(target, first, duration))
      .append(tweens->scale(target, second, duration))
      .appendCallback(std::move(done))
      .setTarget(target);
}

void UiMAnager::visitFields(engine::FieldVisitor& v) {
  v("table", table);
  v("gamePlayUI", gamePlayUI);
  v("pauseDialogue", pauseDialogue);
  v("energyDialogue", energyDialogue);
  v("rateDialogue", rateDialogue);
  v("shopDialogue", shopDialogue);
  v("loading", loading);
  v("fillLoadingImage", fillLoadingImage);
  v("tips", tips);
  v("tipsText", tipsText);
  v("levelNumberOnPauseDialogue", levelNumberOnPauseDialogue);
  v("textForGems", textForGems);
  v("textForCoins", textForCoins);
  v("targetedScript", targetedScript);
  v("timerOrCustomer", timerOrCustomer);
  v("combo", combo);
  v("gameComplete", gameComplete);
  v("AdConsentDialogue", AdConsentDialogue);
  v("trash_tutorial", trash_tutorial);
  v("isEscapedPressed", isEscapedPressed);
  v("_ClearToRestart", _ClearToRestart);
  v("storePageLink", storePageLink);
  v("warningDialogue", warningDialogue);
  v("warningHeading", warningHeading);
  v("warningdialogueText", warningdialogueText);
  v("imageOfAlertDialogue", imageOfAlertDialogue);
  v("iconOfAlertDialogue", iconOfAlertDialogue);
  v("priceOfWarningDialogue", priceOfWarningDialogue);
  v("randomGemNumber", randomGemNumber);
  v("shopStatus", shopStatus);
  v("isWarningDialogueClicked", isWarningDialogueClicked);
  v("warningDialogueCounter", warningDialogueCounter);
  v("noRewardPrefab", noRewardPrefab);
  v("freeButton", freeButton);
  v("remainingImg", remainingImg);
  v("proceedbtnogwarningfialogue", proceedbtnogwarningfialogue);
  v("_button", _button);
}
