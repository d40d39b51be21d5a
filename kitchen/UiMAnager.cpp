/*
 * Runs the in-level interface of a kitchen by passing calls to linked widgets and to the parts it
 * owns, and by doing the shop, dialog closing and hint animations itself. Scene buttons arrive
 * through the method registry, and operations that act on a dialog first turn a path into an
 * object. Dialog phases live in one shared controller: a closer claims the dialog there before it
 * animates, and the phase is set to closed when the tween ends. The shop and the continue offer
 * form a loop, since closing the shop shows the offer again. Each frame follows a pending scene
 * load first and then handles the back key.
 */
#include "kitchen/UiMAnager.h"

#include <string>

#include "data/GameConstants.h"
#include "data/GameEconomy.h"
#include "engine/base/Log.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/DialogController.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputSystem.h"
#include "engine/ui/Text.h"
#include "kitchen/Combo.h"
#include "kitchen/ContinueOffer.h"
#include "kitchen/GameComplete.h"
#include "kitchen/InLevelShop.h"
#include "kitchen/InterfaceSounds.h"
#include "kitchen/LevelCodes.h"
#include "kitchen/LoadingPanel.h"
#include "kitchen/PauseFlow.h"
#include "kitchen/RateDialog.h"
#include "kitchen/Table.h"
#include "kitchen/TargetedScript.h"
#include "kitchen/TimerOrCustomer.h"

// Buttons find these methods by the registered text, so renaming a method here also means changing
// the scenes that name it.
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

// The level-6 hint shows once: "DonotTrahItem_tutorial" goes from 0 to 3.
constexpr int kTrashHintLevel = 6;
// start() shows the hint only while the stored value is 0, so saving 3 is enough to keep it from
// coming back.
constexpr int kTrashHintShown = 3;

// Buttons name the dialog an operation acts on by its path.
template <void (UiMAnager::*Operation)(engine::GameObject*)>
bool registerDialogOperation(const char* name) {
  // The operation is a template argument, so the lambda captures nothing and one wrapper serves
  // each method of this signature. The path may resolve to no object, so an operation registered
  // here must accept null.
  return engine::ComponentRegistry::addMethod(std::type_index(typeid(UiMAnager)), name,
                                              [](engine::Component& c, const std::string& path) {
                                                // The cast holds because the method is registered
                                                // under the type id of UiMAnager.
                                                auto& ui = static_cast<UiMAnager&>(c);
                                                (ui.*Operation)(ui.findDialog(path));
                                              });
}
// Initialising this constant is what performs the registrations. They are joined with &&, so a
// registration that returns false stops the ones after it from running.
const bool registeredDialogOperations =
    registerDialogOperation<&UiMAnager::clickOnContineuButton>("clickOnContineuButton") &&
    registerDialogOperation<&UiMAnager::clickOnCrossBtnOfDialogue>("clickOnCrossBtnOfDialogue") &&
    registerDialogOperation<&UiMAnager::clickOnCrossBtnOfExitDialogue>("clickOnCrossBtnOfExitDialogue");

// Accepts a null object and an index past the end, so lookups can be nested without a test at each
// level.
engine::GameObject* childAt(engine::GameObject* object, std::size_t index) {
  return object && index < object->childCount() ? object->child(index) : nullptr;
}

// A reference the scene left unlinked is skipped.
void setActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (object) object->setActive(active);
}

// The in-level shop as the kitchen scenes build it: its panel is child 0 of child 1 of child 0 of
// the shop dialog (frame, body, panel).
constexpr std::size_t kShopFrameChild = 0;
constexpr std::size_t kShopBodyChild = 1;
constexpr std::size_t kShopPanelChild = 0;

// Gives null as soon as one level of the hierarchy is absent; opening then finishes without the
// slide, and closing has no panel tween to stop.
engine::GameObject* shopPanel(engine::GameObject* shop) {
  return childAt(childAt(childAt(shop, kShopFrameChild), kShopBodyChild), kShopPanelChild);
}

constexpr engine::DialogTween kCloserTween{1.2f, 1.0f, 0.25f};

}  // namespace

// The controller is declared before the parts, so it exists when they receive a reference to it
// and is destroyed after them. The scene links are not filled in yet at this point, so a part's
// constructor may keep the reference to this object but must not rely on linked fields.
UiMAnager::UiMAnager()
    : dialogs_(std::make_unique<engine::DialogController>(*this)),
      loadingPanel_(std::make_unique<LoadingPanel>(*this)),
      pauseFlow_(std::make_unique<PauseFlow>(*this, *dialogs_)),
      rateDialog_(std::make_unique<RateDialog>(*this, *dialogs_)),
      continueOffer_(std::make_unique<ContinueOffer>(*this, *dialogs_)) {}

// Defined here because the header only forward-declares the owned types, and unique_ptr needs them
// complete to delete them.
UiMAnager::~UiMAnager() = default;

// --- Head-up display relays ------------------------------------------------------------------

void UiMAnager::runClock() {
  // Like the relays below, this does nothing when its widget is not linked, so a scene may leave a
  // widget out.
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

// Easily confused with descreaseCustomerCounter: that one calls subtractCustomer for a single
// customer, while this one calls the widget's decreaseCustomer.
void UiMAnager::decreaseCustomer() {
  if (timerOrCustomer) timerOrCustomer->decreaseCustomer();
}

// Without a combo widget the result is 0, the same as for getComboCoins.
int UiMAnager::adComboCoins(int coins) { return combo ? combo->doComboOn(coins) : 0; }

int UiMAnager::getComboCoins() { return combo ? combo->comboCoins : 0; }

void UiMAnager::showGems() {
  const GameEconomy* economy = GameEconomy::instance.get();
  // With no economy instance the text keeps what it showed before.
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

// The totals are refreshed even though the display is being hidden, so the texts are current if
// something else activates it again.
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

void UiMAnager::clickOnPauseButton() { pauseFlow_->pauseTapped(); }

void UiMAnager::ShowPausePanel() { pauseFlow_->showPausePanel(); }

void UiMAnager::clickOnContineuButton(engine::GameObject* dialogue) {
  if (dialogue) pauseFlow_->resume(*dialogue);
}

// The flag tells the shared confirmation what it is for: false to quit, true to restart.
void UiMAnager::clickOnExitButton() { pauseFlow_->askToLeave(false); }

void UiMAnager::clickOnRestartButton() { pauseFlow_->askToLeave(true); }

void UiMAnager::clickOnYesEnergyButton() { pauseFlow_->confirmLeaving(); }

void UiMAnager::update() {
  // A true result from follow() means the load did not go through, and the pause flow is told
  // before the back key is read, so a key pressed in the same frame acts on the updated state.
  if (loadingPanel_->follow()) pauseFlow_->leavingFailed();
  const auto* input = world().system<engine::InputSystem>();
  if (input && input->backKeyDown()) pauseFlow_->backKey();
}

// --- Scene changes ---------------------------------------------------------------------------

void UiMAnager::loadScene(const std::string& sceneName) { loadingPanel_->load(sceneName); }

engine::Routine UiMAnager::LoadingAnimCompleted() { return loadingPanel_->activationWait(); }

engine::Routine UiMAnager::showTips() { return loadingPanel_->tips(); }

engine::Routine UiMAnager::Load(int) { return loadingPanel_->busy(); }

// --- Rate dialog -----------------------------------------------------------------------------

void UiMAnager::callRateDialogue() { rateDialog_->open(); }

void UiMAnager::clickOnLikeButton() { rateDialog_->answer(RateDialog::Answer::Like); }

void UiMAnager::clickOnDontLikeButton() { rateDialog_->answer(RateDialog::Answer::DontLike); }

void UiMAnager::clickOnNotNow() { rateDialog_->answer(RateDialog::Answer::NotNow); }

void UiMAnager::commonThingsOnRateDialogue() { rateDialog_->answer(RateDialog::Answer::Close); }

// --- In-level shop ---------------------------------------------------------------------------

void UiMAnager::openShopDialogue() {
  engine::GameObject* shop = shopDialogue.get();
  if (!shop) {
    engine::logError("UiMAnager: no shop dialog in this scene");
    return;
  }
  // A shop that is still opening refuses a second request. One marked open refuses it only while
  // it is really visible, so a shop hidden by other means, such as an inactive parent, can be
  // opened again.
  if (const engine::DialogPhase phase = dialogs_->phase(shop);
      phase == engine::DialogPhase::Opening ||
      (phase == engine::DialogPhase::Open && shop->activeInHierarchy())) {
    engine::logDebug("UiMAnager: the shop is already open");
    return;
  }
  // Time runs at normal speed while the shop opens; the freeze comes from finishOpening at the end
  // of the sequence.
  world().setTimeScale(1.0f);
  isWarningDialogueClicked = false;
  interface_sounds::popUp();
  engine::DialogController::showWithParent(shop);
  // Must come before slidePanel can run: it gives up unless the phase is Opening, and without
  // curtains it is called directly below.
  dialogs_->setPhase(shop, engine::DialogPhase::Opening);

  auto* tweens = world().system<engine::TweenSystem>();
  const InLevelShop* curtains = inLevelShop();
  engine::GameObject* left = curtains ? curtains->curtainLeft() : nullptr;
  engine::GameObject* right = curtains ? curtains->curtainRight() : nullptr;
  // The callbacks run up to seconds later, when either object may be gone, so they hold references
  // they can test instead of raw pointers.
  engine::Ref<UiMAnager> self(this);
  engine::Ref<engine::GameObject> opening(shop);
  // Once the curtains are apart the panel slides in; then the game freezes, unless the shop was
  // closed meanwhile.
  auto slidePanel = [self, opening] {
    if (!self || !opening || self->dialogs_->phase(opening.get()) != engine::DialogPhase::Opening) return;
    engine::GameObject* panel = shopPanel(opening.get());
    auto* tw = self->world().system<engine::TweenSystem>();
    auto freeze = [self, opening] {
      if (self && opening) self->dialogs_->finishOpening(opening.get(), true);
    };
    // With nothing to animate the opening is finished at once, rather than left waiting for a
    // tween that never starts.
    if (!panel || !tw) {
      freeze();
      return;
    }
    // Unscaled, so the slide does not depend on the time scale. With curtains the whole opening
    // takes 1.5 + 1.0 = 2.5 seconds.
    tw->move(*panel, {-10.0f, 0.0f}, 1.0f).setUnscaled().onComplete(freeze);
  };
  // The right curtain carries the callback that continues the opening, so without it the panel
  // step is called directly. The left curtain is optional.
  if (!tweens || !right) {
    slidePanel();
    return;
  }
  if (left) {
    tweens->kill(*left, false);
    tweens->move(*left, {-2000.0f, 0.0f}, 1.5f).setEase(engine::Ease::Linear).setUnscaled();
  }
  // Removes a move left over from an earlier opening or closing, so that two tweens do not pull
  // the curtain to different places.
  tweens->kill(*right, false);
  tweens->move(*right, {1500.0f, 0.0f}, 1.5f)
      .setEase(engine::Ease::Linear)
      .setUnscaled()
      .onComplete(slidePanel);
}

void UiMAnager::clickOnCrossButtonOfShop() {
  engine::GameObject* shop = shopDialogue.get();
  // A refused claim ends the call here, before the sounds and tweens, so a repeated tap does not
  // start a second closing.
  if (!dialogs_->claimAndResume(shop, "shop close")) return;
  interface_sounds::button();
  interface_sounds::popUp();

  engine::Ref<UiMAnager> self(this);
  auto closed = [self] {
    if (!self) return;
    // The shop is marked closed before the offer returns, so the offer's buy control can open the
    // shop again without meeting a stale phase.
    self->dialogs_->markClosed(self->shopDialogue.get());
    self->showWarningDialogue();
  };
  auto* tweens = world().system<engine::TweenSystem>();
  const InLevelShop* curtains = inLevelShop();
  engine::GameObject* left = curtains ? curtains->curtainLeft() : nullptr;
  engine::GameObject* right = curtains ? curtains->curtainRight() : nullptr;
  // Same rule as for opening: the right curtain carries the callback, so without it the closing
  // completes immediately.
  if (!tweens || !right) {
    closed();
    return;
  }
  // The panel may still be sliding in, and the end of that slide would finish the opening, with
  // its freeze, on a shop that is now closing.
  if (engine::GameObject* panel = shopPanel(shop)) tweens->kill(*panel, false);
  if (left) {
    tweens->kill(*left, false);
    tweens->move(*left, {-400.0f, 0.0f}, 1.5f).setEase(engine::Ease::Linear).setUnscaled();
  }
  // The curtains come back to -400 and 400 in the same 1.5 seconds, so the callback on the right
  // one also marks the end of the left one's move.
  tweens->kill(*right, false);
  tweens->move(*right, {400.0f, 0.0f}, 1.5f).setEase(engine::Ease::Linear).setUnscaled().onComplete(closed);
}

// Searches the components under the shop dialog and returns the first InLevelShop. A null result
// is normal for callers: they take the path without curtains.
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
  // Null arrives here when the button's path matched no dialog. The claim must succeed before the
  // tween starts, so one closing runs at a time.
  if (!dialogue || !dialogs_->beginClosing(*dialogue, "close")) return;
  engine::Ref<engine::GameObject> closing(dialogue);
  // The dialog stays active until the tween ends, otherwise the closing animation would not be
  // seen. Only the dialog itself is hidden here, not its parent.
  dialogs_->animate(*dialogue, kCloserTween, [self = engine::Ref<UiMAnager>(this), closing] {
    if (!self || !closing) return;
    closing->setActive(false);
    self->dialogs_->setPhase(closing.get(), engine::DialogPhase::Closed);
  });
}

void UiMAnager::clickOnCrossBtnOfExitDialogue(engine::GameObject* dialogue) {
  if (!dialogue || !dialogs_->beginClosing(*dialogue, "close")) return;
  closeExitDialogue(*dialogue);
}

void UiMAnager::closeExitDialogue(engine::GameObject& dialogue) {
  engine::logDebug("in the clickoncrossofdialogue.");
  // Only a complete freeze is undone; another time scale, for example 0.5, is kept.
  if (world().timeScale() == 0.0f) world().setTimeScale(1.0f);
  engine::Ref<UiMAnager> self(this);
  engine::Ref<engine::GameObject> closing(&dialogue);
  // The head-up display returns when the tween ends, so it does not appear while the dialog is
  // still shrinking away.
  dialogs_->animate(dialogue, kCloserTween, [self, closing] {
    if (!self) return;
    setActive(self->gamePlayUI, true);
    self->dialogs_->markClosed(closing.get());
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
  // The two scalings take 0.2 seconds each, so the dialog is deactivated after 0.4 seconds and
  // stays visible until then.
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
  // Both conditions must hold: level 6 with a stored 0 continues, while level 6 with a stored 3,
  // or level 5 with a stored 0, returns here.
  if (economy->levelNumber != kTrashHintLevel || prefs->getInt(GameConstants::DonotTrahItem_tutorial, 0) != 0)
    return;
  // The parent has to be active for the hint to be visible when its tween begins. A root parent is
  // left alone because it may hold much more than the hint.
  if (engine::GameObject* parent = trash_tutorial->parent(); parent && !parent->isRoot())
    parent->setActive(true);
  invoke("DoNotTrashItem", 0.5, [this] { DoNotTrashItem(); });
}

void UiMAnager::DoNotTrashItem() {
  auto* tweens = world().system<engine::TweenSystem>();
  auto* prefs = world().service<engine::PreferenceStore>();
  engine::Ref<UiMAnager> self(this);
  // Saving happens when the hint has appeared, not when it is scheduled, so leaving the level
  // earlier lets it show again next time. At normal speed the value is saved about 0.5 + 0.15 +
  // 0.15 = 0.8 seconds after start(), and closing begins 3 seconds later.
  auto shown = [self, prefs] {
    if (!self) return;
    if (prefs) prefs->setInt(GameConstants::DonotTrahItem_tutorial, kTrashHintShown);
    self->invoke("closetrashTutorial", 3.0, [self] {
      if (self) self->closetrashTutorial();
    });
  };
  // The follow-up runs even without an animation, so the preference is still saved and the close
  // is still scheduled.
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
  // Undoes the activation made in start(), with the same exception for a root parent, so the two
  // tests must stay alike.
  auto hide = [hint] {
    if (!hint) return;
    if (engine::GameObject* parent = hint->parent(); parent && !parent->isRoot()) parent->setActive(false);
  };
  if (!tweens) {
    hide();
    return;
  }
  // The parent is hidden only after the 0.75 second shrink, since hiding it sooner would cut the
  // animation short.
  tweens->scale(*trash_tutorial, 0.0f, 0.75f).onComplete(hide);
}

// --- Continue offer --------------------------------------------------------------------------

void UiMAnager::showWarningDialogue() { continueOffer_->show(); }

void UiMAnager::clickOnNoButtonOdWarningDialogue() { continueOffer_->refuse(); }

void UiMAnager::ShowAd() { continueOffer_->watchAdvert(); }

void UiMAnager::OnClickReward() { continueOffer_->grant(); }

void UiMAnager::clickOnBuyButtonOfWarningDialogue() { continueOffer_->buy(); }

// The flag chooses the booster: false for extra time, true for extra customers.
void UiMAnager::UseExtraTimeBooster() { continueOffer_->useBooster(false); }

void UiMAnager::UseExtraCustomerBooster() { continueOffer_->useBooster(true); }

void UiMAnager::CommonThingsWarningDialogue() { continueOffer_->showFreeVariant(); }

// --- Lifecycle and helpers -------------------------------------------------------------------

void UiMAnager::awake() { continueOffer_->addInertButton(); }

// A leading slash searches the whole world and other paths start at this object, so "/Root/Shop"
// and "Shop" may give different objects. An empty path returns null silently, while a path that
// matches nothing is also logged.
engine::GameObject* UiMAnager::findDialog(const std::string& path) const {
  if (path.empty()) return nullptr;
  engine::GameObject* found = path.front() == '/' ? world().find(path) : gameObject().find(path);
  if (!found) engine::logError("UiMAnager: no dialog at ", path);
  return found;
}

// Without a linked table the level counts as undecided.
bool UiMAnager::levelDecided() const { return table && table->isGameCompleted; }

// A missing preference store and a missing entry both give kNoStoredRestaurant, so callers have a
// single value to test.
int UiMAnager::storedRestaurant() const {
  const auto* prefs = world().service<engine::PreferenceStore>();
  return prefs ? prefs->getInt(level_codes::kStoredRestaurantKey, level_codes::kNoStoredRestaurant)
               : level_codes::kNoStoredRestaurant;
}

// Pairs each scene-authored field with its name in the scene data, so the strings must keep their
// exact spelling. A new authored field needs an entry here to be visited; the running load
// operation and the owned parts are created in code and are left out.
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
