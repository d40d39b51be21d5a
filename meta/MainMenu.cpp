/*
 * Runs the main menu from its set-up to the load of the next scene. Set-up clears the tweens,
 * starts the music and shows the Play button after a delay; accepting the consent runs it again.
 * Dialog steps and the scene load are timed by routines, while tweens only draw the motion, so
 * clearing tweens cannot lose a step. One flag, loading_, is shared by the map load and the
 * support screen, so one load runs at a time; a failed load clears it.
 */
#include "meta/MainMenu.h"

#include <filesystem>

#include "data/GamePreferences.h"
#include "data/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/scene/SceneLoadOperation.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Random.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/MainMenuUI.h"
#include "meta/MenuSounds.h"
#include "services/analytics/AnalyticsManager.h"

// Early, so its fresh tween library comes before the tweens the other components start.
PANQUETTE_REGISTER_COMPONENT_ORDER(MainMenu, -100);
PANQUETTE_REGISTER_METHOD(MainMenu, initializeThings);
PANQUETTE_REGISTER_METHOD(MainMenu, clickOnAcceptButton);
PANQUETTE_REGISTER_METHOD(MainMenu, clickOnConstactSupport);
PANQUETTE_REGISTER_METHOD(MainMenu, clickOnPlayButton);
PANQUETTE_REGISTER_METHOD(MainMenu, ClickOnPlayButton_Old);
PANQUETTE_REGISTER_METHOD(MainMenu, loadScene);
PANQUETTE_REGISTER_METHOD(MainMenu, openSupportScreen);

namespace {
// Preference key set to 1 when the consent is accepted.
const std::string kAgreedWithPrivacy = "HasAgreedWithPrivacy";
}  // namespace

void MainMenu::start() {
  engine::logDebug("start of the Mainmenu is called.");
  initializeThings();
}

// Runs at start and again after Accept. A second run starts another Play button routine, which
// merely activates the same button again.
void MainMenu::initializeThings() {
  engine::logDebug("Initialize() is called.");
  // A fresh tween library for the menu: nothing of the scene before runs on.
  if (auto* tweens = world().system<engine::TweenSystem>()) tweens->killAll();
  if (SoundManager* sound = SoundManager::_instance.get()) sound->changeTrack(sound->mainMenuMusic);
  startRoutine(activePlayButton());
}

engine::Routine MainMenu::activePlayButton() {
  engine::logDebug("activePlay button is called.");
  co_await engine::wait(kPlayButtonDelay);
  if (playButton) playButton->setActive(true);
}

namespace {
// Both parameters are taken by value, so the routine keeps its own copy of the callback across the
// wait. An empty callback is allowed.
engine::Routine runAfter(double seconds, std::function<void()> done) {
  co_await engine::wait(seconds);
  if (done) done();
}
}  // namespace

// Scales to first, then to second, 0.3 s each, and calls done after 0.6 s, when both steps are
// over. With no tween system the dialog does not move but done still runs.
void MainMenu::scaleTwice(engine::GameObject& dialog, float first, float second, std::function<void()> done) {
  if (auto* tweens = world().system<engine::TweenSystem>()) {
    engine::Ref<engine::GameObject> target(&dialog);
    tweens->scale(dialog, first, 0.3f).onComplete([target, second] {
      if (target) target->world().system<engine::TweenSystem>()->scale(*target, second, 0.3f);
    });
  }
  // The step after the animation is timed by a routine of the menu, not by the tweens: the menu's
  // set-up clears every tween, and a tap in the menu's first frame comes before that set-up.
  startRoutine(runAfter(0.6, std::move(done)));
}

void MainMenu::clickOnAcceptButton() {
  engine::GameObject* dialog = consentDialogue.get();
  // accepting_ stays set from the tap until the callback 0.6 s later, so further taps in between
  // do nothing. A hidden dialog is refused too.
  if (accepting_ || !dialog || !dialog->activeInHierarchy()) {
    engine::logDebug("MainMenu: the consent is already being accepted");
    return;
  }
  accepting_ = true;
  engine::logDebug("cilikOnactivebuton is called.");
  // Recorded before the animation, so the choice does not depend on the callback being reached.
  GamePreferences::of(world()).setInt(kAgreedWithPrivacy, 1);
  menu_sounds::play(&SoundManager::popUpSound);
  engine::Ref<MainMenu> self(this);
  engine::Ref<engine::GameObject> closing(dialog);
  scaleTwice(*dialog, 1.1f, 1.1f, [self, closing] {
    self->accepting_ = false;
    if (closing) {
      closing->setActive(false);
      // The dialog's parent is hidden with it, except a root, since hiding that would hide
      // everything else below it.
      if (engine::GameObject* holder = closing->parent(); holder && !holder->isRoot())
        holder->setActive(false);
    }
    self->initializeThings();
  });
}

// Swaps the settings dialog for the support dialog: settings pulse for 0.6 s and are hidden, then
// support is shown with a pulse of its own. toSupport_ blocks a second tap during the first pulse.
void MainMenu::clickOnConstactSupport() {
  engine::GameObject* settings = settingDialogue.get();
  if (toSupport_ || !settings || !settings->activeInHierarchy()) return;
  toSupport_ = true;
  engine::logDebug("clickOnConstactSupport()  is called.");
  menu_sounds::play(&SoundManager::buttonSound);
  menu_sounds::play(&SoundManager::popDownSound);
  engine::Ref<MainMenu> self(this);
  engine::Ref<engine::GameObject> from(settings);
  scaleTwice(*settings, 1.1f, 1.0f, [self, from] {
    // Released before the test for the support dialog, so the early return below does not leave
    // the button blocked.
    self->toSupport_ = false;
    engine::logDebug("Activating th e Setting dailogue.. ");
    if (from) from->setActive(false);
    engine::GameObject* support = self->contactSupport.get();
    if (!support) {
      engine::logError("MainMenu: no contact-support dialog");
      return;
    }
    // Removes the message that an earlier failed try at the support screen may have left.
    if (self->supportNotice) self->supportNotice->setText("");
    support->setActive(true);
    self->scaleTwice(*support, 1.1f, 1.0f, {});
  });
}

void MainMenu::openSupportScreen() {
  menu_sounds::play(&SoundManager::buttonSound);
  auto* scenes = world().system<engine::SceneManager>();
  std::error_code ec;
  // The error_code form makes a failed file check return false instead of throwing. The check
  // comes before loading_ is set, so a refused tap blocks nothing.
  if (!scenes || !std::filesystem::is_regular_file(scenes->scenePath(supportScene), ec)) {
    engine::logError("MainMenu: the support screen (scene \"", supportScene, "\") is not in this build");
    if (supportNotice) supportNotice->setText("Support is not available in this version yet.");
    return;
  }
  if (loading_) return;
  loading_ = true;
  auto operation = scenes->loadScene(supportScene);
  // A load that fails at once gives the flag back, so Play and this button work again.
  if (operation->failed()) loading_ = false;
}

void MainMenu::clickOnPlayButton() {
  engine::logDebug("PlayBtn Clicked of HomeScreen");
  // Sent for every tap, even one that loadScene then ignores because a load is under way.
  AnalyticsManager::TriggerFirebaseEvent("PlayBtn Clicked of HomeScreen");
  loadScene(kMapScene);
}

void MainMenu::ClickOnPlayButton_Old() { loadScene("Levels Upgrades"); }

// Shows the panel, starts the tips and the bar, and begins the real load kLoadingFillSeconds
// later. A request during a load is dropped, not queued.
void MainMenu::loadScene(const std::string& sceneName) {
  if (loading_) {
    engine::logDebug("MainMenu: a scene is already loading; ", sceneName, " waits its turn");
    return;
  }
  loading_ = true;
  if (loadingScreen) loadingScreen->setActive(true);
  // The handle is kept so that a failed load can stop the tips, which otherwise run as long as the
  // menu exists.
  tips_ = startRoutine(showTips());
  if (auto* tweens = world().system<engine::TweenSystem>(); tweens && fillLoadingImage) {
    // Uses the same duration as the wait below, so the bar is full when the load begins. Without
    // the image or the tween system the wait is unchanged.
    tweens->fill(*fillLoadingImage, 1.0f, kLoadingFillSeconds);
  }
  // The load waits for the bar by a routine of the menu, which the menu's tween reset (an Accept
  // just before Play) cannot cancel.
  engine::Ref<MainMenu> self(this);
  startRoutine(runAfter(kLoadingFillSeconds, [self, sceneName] {
    if (self) self->startRoutine(self->loadSceneThroughAsync(sceneName));
  }));
}

engine::Routine MainMenu::showTips() {
  engine::Ref<MainMenu> self(this);
  while (self) {
    MainMenuUI* ui = maineMenuUI.get();
    if (ui && ui->tipsText && !ui->Tips.empty()) {
      auto* random = world().service<engine::Random>();
      // The result is used directly as an index, so this relies on range leaving out its upper
      // bound: five tips give 0 to 4. Without a random service the first tip is shown each time.
      const int pick = random ? random->range(0, static_cast<int>(ui->Tips.size())) : 0;
      ui->tipsText->setText(ui->Tips[static_cast<std::size_t>(pick)]);
    }
    co_await engine::wait(2.0);
  }
}

// The name is taken by value because the routine outlives the caller's string. Without a scene
// manager the operation stays null and the failure path at the end runs.
engine::Routine MainMenu::loadSceneThroughAsync(std::string sceneName) {
  auto* scenes = world().system<engine::SceneManager>();
  std::shared_ptr<engine::SceneLoadOperation> operation;
  if (scenes) operation = scenes->loadSceneAsync(sceneName);
  if (operation) {
    operation->setAllowSceneActivation(true);
    engine::Ref<MainMenu> self(this);
    while (!operation->isDone()) {
      co_await engine::nextFrame();
      // The menu may be destroyed during the frame; after that no member may be touched.
      if (!self) co_return;
    }
  }
  // On success loading_ stays set, so the menu accepts no other load while it waits to be
  // replaced.
  if (operation && !operation->failed()) co_return;
  // The menu is still here: the load did not happen.
  engine::logError("MainMenu: scene \"", sceneName, "\" could not be loaded; the menu stays");
  // From here on the steps of loadScene are undone: tips, panel, bar and finally the flag, after
  // which Play works again.
  if (tips_) stopRoutine(tips_);
  tips_ = {};
  if (loadingScreen) loadingScreen->setActive(false);
  if (fillLoadingImage) fillLoadingImage->setFillAmount(0.0f);
  loading_ = false;
}

void MainMenu::visitFields(engine::FieldVisitor& v) {
  v("maineMenuUI", maineMenuUI);
  v("consentDialogue", consentDialogue);
  v("loadingScreen", loadingScreen);
  v("settingDialogue", settingDialogue);
  v("contactSupport", contactSupport);
  v("playButton", playButton);
  v("fillLoadingImage", fillLoadingImage);
  v("supportScene", supportScene);
  v("supportNotice", supportNotice);
}
