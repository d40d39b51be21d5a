/*
 * Runs the dialogs and simple buttons that the menu screens share. Buttons reach the methods by
 * registered name, and those that act on a dialog pass a path, which findObject turns into an
 * object. Opening and closing go through dialogs_, whose canOpen and canClose turn repeated taps
 * away before a sound plays. The back key sets isEscapPressed and clickOnPlayOn clears it.
 */
#include "meta/UI.h"

#include "data/GameConstants.h"
#include "data/GameEconomy.h"
#include "data/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/services/AppLifecycle.h"
#include "engine/services/AudioSource.h"
#include "engine/services/LinkOpener.h"
#include "engine/ui/InputSystem.h"
#include "engine/ui/Text.h"
#include "meta/MenuSounds.h"

PANQUETTE_REGISTER_COMPONENT(UI);
PANQUETTE_REGISTER_METHOD(UI, clickOnPlayOn);
PANQUETTE_REGISTER_METHOD(UI, clickOnQuitButton);
PANQUETTE_REGISTER_METHOD(UI, clickOnHomeButton);
PANQUETTE_REGISTER_METHOD(UI, clickOnLinkButtons);
PANQUETTE_REGISTER_METHOD(UI, clickOnPrivacyButton);
PANQUETTE_REGISTER_METHOD(UI, clickOnGetFreeCoins);
PANQUETTE_REGISTER_METHOD(UI, rewardOnRewardedVideo);

namespace {

// Buttons name the dialog an operation acts on by its path.
template <void (UI::*Operation)(engine::GameObject*)>
bool registerObjectOperation(const char* name) {
  // Operation is a template argument, so the lambda needs no capture. A path that leads nowhere
  // hands null to the operation, and each of the three registered below checks for it.
  return engine::ComponentRegistry::addMethod(std::type_index(typeid(UI)), name,
                                              [](engine::Component& c, const std::string& path) {
                                                auto& ui = static_cast<UI&>(c);
                                                (ui.*Operation)(ui.findObject(path));
                                              });
}
// clickOnCrossOfDialogues is virtual: the call through the pointer reaches an override.
const bool registeredObjectOperations =
    registerObjectOperation<&UI::showDialogue>("showDialogue") &&
    registerObjectOperation<&UI::clickOnCrossOfDialogues>("clickOnCrossOfDialogues") &&
    registerObjectOperation<&UI::doOffObjects>("doOffObjects");

// Written by clickOnGetFreeCoins and compared in rewardOnRewardedVideo; both have to use this one
// value or no coins are paid.
const std::string kFreeCoinsMarker = "MainMenucheck";

engine::Routine hideLater(engine::Ref<engine::GameObject> object) {
  // The object may be destroyed during the wait, so the Ref is tested again afterwards.
  co_await engine::wait(0.3);
  if (object) object->setActive(false);
}

}  // namespace

void UI::showDialogue(engine::GameObject* dialogue) {
  if (!dialogue) {
    engine::logError("UI: showDialogue without a dialog");
    return;
  }
  if (!dialogs_.canOpen(dialogue)) {
    engine::logDebug("UI: ", dialogue->name(), " is already open");
    return;
  }
  menu_sounds::play(&SoundManager::buttonSound);
  menu_sounds::play(&SoundManager::popDownSound);
  // The holder is the dialog's parent in the scene, so it has to be active for the animation to be
  // seen.
  MenuDialogs::showWithHolder(dialogue);
  dialogs_.animate(*dialogue, MenuDialogs::Phase::Opening, {1.2f, 1.2f}, {1.0f, 1.0f}, 0.2f);
}

void UI::clickOnCrossOfDialogues(engine::GameObject* dialogue) {
  if (!dialogue) {
    engine::logError("UI: clickOnCrossOfDialogues without a dialog");
    return;
  }
  if (!dialogs_.canClose(dialogue)) {
    engine::logDebug("UI: ", dialogue->name(), " is already closing");
    return;
  }
  menu_sounds::play(&SoundManager::buttonSound);
  menu_sounds::play(&SoundManager::popUpSound);
  // The callback runs after the animation, when the raw pointer might no longer be valid, so it
  // keeps a Ref.
  engine::Ref<engine::GameObject> closing(dialogue);
  dialogs_.animate(*dialogue, MenuDialogs::Phase::Closing, {0.8f, 0.8f}, {0.6f, 0.6f}, 0.2f,
                   [closing] { MenuDialogs::hideWithHolder(closing.get()); });
}

void UI::clickOnPlayOn() {
  // Cleared before the close, so the back key works again even when clickOnCrossOfDialogues turns
  // the call away.
  isEscapPressed = false;
  clickOnCrossOfDialogues(exitDialogue.get());
}

void UI::clickOnQuitButton() {
  menu_sounds::play(&SoundManager::buttonSound);
  if (auto* app = world().service<engine::AppLifecycle>()) {
    app->requestQuit();
  } else {
    engine::logError("UI: no application to quit");
  }
}

void UI::clickOnHomeButton() {
  if (SoundManager* sound = SoundManager::_instance.get()) {
    sound->changeTrack(sound->mainMenuMusic);
    if (sound->soundAudioSource) sound->soundAudioSource->setEnabled(false);
  }
  menu_sounds::play(&SoundManager::buttonSound);
}

void UI::clickOnLinkButtons(const std::string& link) {
  menu_sounds::play(&SoundManager::buttonSound);
  if (auto* links = world().service<engine::LinkOpener>()) {
    links->open(link);
  } else {
    engine::logError("UI: no link opener for ", link);
  }
}

void UI::clickOnPrivacyButton() { menu_sounds::play(&SoundManager::buttonSound); }

void UI::clickOnGetFreeCoins() {
  GameConstants::checkForWatchVideo = kFreeCoinsMarker;
  menu_sounds::play(&SoundManager::buttonSound);
}

void UI::rewardOnRewardedVideo() {
  // The marker is shared by all users of rewarded videos. When another value stands there, the
  // reward is not for free coins and nothing is added or played.
  if (GameConstants::checkForWatchVideo != kFreeCoinsMarker) return;
  GameEconomy* economy = GameEconomy::instance.get();
  if (!economy) {
    engine::logError("UI: no economy for the free coins");
    return;
  }
  economy->SET_GET_TOTAL_COINS_OF_GAME(10);
  menu_sounds::play(&SoundManager::coinsAddSound);
}

void UI::doOffObjects(engine::GameObject* object) {
  if (!object) return;
  // The wait runs as a routine of this component, so the caller gets control back at once.
  startRoutine(hideLater(engine::Ref<engine::GameObject>(object)));
}

void UI::update() {
  const auto* input = world().system<engine::InputSystem>();
  if (!input || !input->backKeyDown() || isEscapPressed) return;
  // Set before the dialog opens, so the next frames with the key down return above.
  isEscapPressed = true;
  showDialogue(exitDialogue.get());
}

engine::GameObject* UI::findObject(const std::string& path) const {
  if (path.empty()) return nullptr;
  // "/Canvas/Exit" is searched from the world, "Exit" from this object. An empty path has already
  // returned null without a log, since it names nothing to look for.
  engine::GameObject* found = path.front() == '/' ? world().find(path) : gameObject().find(path);
  if (!found) engine::logError(typeName(), ": no object at ", path);
  return found;
}

void UI::visitFields(engine::FieldVisitor& v) {
  v("exitDialogue", exitDialogue);
  v("Tips", Tips);
  v("tipsText", tipsText);
  v("isEscapPressed", isEscapPressed);
}
