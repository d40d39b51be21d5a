/*
 * Handles the main menu's sound and music switches, its folding row of settings buttons, its
 * dialogs and its outside links. The switches are kept in the preferences, and start applies them
 * to the pictures and the SoundManager. Opening the row moves its buttons out to their marked
 * places; closing gathers them at the row and hides them after the move. Opening a dialog or a
 * link also folds the row. The pending hides are kept in hiding_, because reopening must cancel
 * them.
 */
#include "meta/MainMenuUI.h"

#include "data/GameConstants.h"
#include "data/GamePreferences.h"
#include "data/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/services/LinkOpener.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Image.h"
#include "meta/MainMenu.h"
#include "meta/MenuSounds.h"

PANQUETTE_REGISTER_COMPONENT(MainMenuUI);
PANQUETTE_REGISTER_METHOD(MainMenuUI, clickOnToggleSound);
PANQUETTE_REGISTER_METHOD(MainMenuUI, clickOnToggleMusic);
PANQUETTE_REGISTER_METHOD(MainMenuUI, clickOnSettingsButton);
PANQUETTE_REGISTER_METHOD(MainMenuUI, moveButtonsBack);
PANQUETTE_REGISTER_METHOD(MainMenuUI, clickOnRateUS);
PANQUETTE_REGISTER_METHOD(MainMenuUI, clickOnMoreApp);
PANQUETTE_REGISTER_METHOD(MainMenuUI, clickOnPrivacyBtn);

namespace {
// Registered by hand because the method takes an object, while the registry passes a string: the
// path is resolved to an object first. The constant exists so that the registration runs during
// static initialisation.
const bool registeredDialogue =
    engine::ComponentRegistry::addMethod(std::type_index(typeid(MainMenuUI)), "showClickedDialogue",
                                         [](engine::Component& c, const std::string& path) {
                                           auto& ui = static_cast<MainMenuUI&>(c);
                                           ui.showClickedDialogue(ui.findObject(path));
                                         });

engine::Routine hideLater(engine::Ref<engine::GameObject> object) {
  // As long as the 0.3 s move in moveButtonsBack, so a button disappears when it arrives. Change
  // the two together.
  co_await engine::wait(0.3);
  if (object) object->setActive(false);
}

void soundCall(void (SoundManager::*operation)()) {
  if (SoundManager* s = SoundManager::_instance.get()) (s->*operation)();
}
}  // namespace

// A key that was never stored reads as 1, so sound and music are on at the first run.
int MainMenuUI::status(const std::string& key) const { return GamePreferences::of(world()).getInt(key, 1); }

void MainMenuUI::setStatus(const std::string& key, int value) {
  GamePreferences::of(world()).setInt(key, value);
}

void MainMenuUI::showToggle(const engine::Ref<engine::Image>& image, const std::vector<std::string>& pictures,
                            bool on) {
  // Entry 0 is the picture for on, entry 1 the one for off. With a list of one picture, switching
  // off leaves the image as it was.
  const std::size_t entry = on ? 0 : 1;
  if (image && entry < pictures.size()) image->setSprite(pictures[entry]);
}

// Brings the pictures and the SoundManager into line with the stored values. Only 1 counts as on.
void MainMenuUI::start() {
  const bool soundOn = status(GameConstants::soundStatus) == 1;
  showToggle(sound, soundImages, soundOn);
  soundCall(soundOn ? &SoundManager::playSound : &SoundManager::stopSound);
  const bool musicOn = status(GameConstants::musicStatus) == 1;
  showToggle(music, musicImages, musicOn);
  soundCall(musicOn ? &SoundManager::playMusic : &SoundManager::stopMusic);
}

void MainMenuUI::clickOnToggleSound() {
  if (status(GameConstants::soundStatus) == 1) {
    showToggle(sound, soundImages, false);
    setStatus(GameConstants::soundStatus, 0);
    soundCall(&SoundManager::stopSound);
  } else {
    showToggle(sound, soundImages, true);
    setStatus(GameConstants::soundStatus, 1);
    soundCall(&SoundManager::playSound);
  }
  // After the switch: heard only when sound has just come on.
  menu_sounds::play(&SoundManager::buttonSound);
}

// Changes the picture, the stored value and the SoundManager together, so the next start finds the
// same state. A stored 1 becomes 0, and any other value becomes 1.
void MainMenuUI::clickOnToggleMusic() {
  menu_sounds::play(&SoundManager::buttonSound);
  if (status(GameConstants::musicStatus) == 1) {
    showToggle(music, musicImages, false);
    setStatus(GameConstants::musicStatus, 0);
    soundCall(&SoundManager::stopMusic);
  } else {
    showToggle(music, musicImages, true);
    setStatus(GameConstants::musicStatus, 1);
    soundCall(&SoundManager::playMusic);
  }
}

void MainMenuUI::clickOnSettingsButton() {
  menu_sounds::play(&SoundManager::buttonSound);
  // toggleSettings is true while the row is open, so a second tap folds it.
  if (toggleSettings) {
    moveButtonsBack();
    return;
  }
  toggleSettings = true;
  menu_sounds::play(&SoundManager::popUpSound);
  // Hides left from a recent close must be stopped. If the row closed and reopened 0.1 s later,
  // the old routines would switch the buttons off 0.2 s into the new opening.
  for (auto handle : hiding_) stopRoutine(handle);
  hiding_.clear();
  engine::GameObject* row = settingsButtons.get();
  auto* tweens = world().system<engine::TweenSystem>();
  if (!row) return;
  for (std::size_t i = 0; i < row->childCount(); ++i) {
    engine::GameObject& button = *row->child(i);
    button.setActive(true);
    // Button i goes to marker i. With four buttons and three markers, the fourth is shown but
    // stays where it is.
    if (i >= buttonsPosition.size() || !buttonsPosition[i]) continue;
    const engine::Vec2 to = buttonsPosition[i]->position();
    if (tweens) {
      // Ends a move still running from the last open or close; otherwise two tweens would pull the
      // button to different places.
      tweens->kill(button, false);
      tweens->move(button, to, 0.3f, engine::TweenSpace::World);
    } else {
      button.setPosition(to);
    }
  }
}

// Also called by the dialog and link handlers, so it must cope with a row that is already folded.
void MainMenuUI::moveButtonsBack() {
  engine::logDebug("movebtnBack called.");
  menu_sounds::play(&SoundManager::buttonSound);
  menu_sounds::play(&SoundManager::popDownSound);
  toggleSettings = false;
  engine::GameObject* row = settingsButtons.get();
  if (!row) return;
  auto* tweens = world().system<engine::TweenSystem>();
  // The buttons gather at the position of the row object itself, their parent.
  const engine::Vec2 home = row->position();
  for (std::size_t i = 0; i < row->childCount(); ++i) {
    engine::GameObject& button = *row->child(i);
    if (tweens) {
      tweens->kill(button, false);
      tweens->move(button, home, 0.3f, engine::TweenSpace::World);
    } else {
      button.setPosition(home);
    }
    // Buttons that are already off need no hide routine.
    if (button.activeSelf()) doOffObjects(&button);
  }
}

void MainMenuUI::doOffObjects(engine::GameObject* button) {
  if (!button) return;
  // The handle is kept so that reopening can cancel the hide; the list is emptied at the next
  // opening.
  hiding_.push_back(startRoutine(hideLater(engine::Ref<engine::GameObject>(button))));
}

void MainMenuUI::showClickedDialogue(engine::GameObject* dialogue) {
  if (!dialogue) return;
  // Tested before the sounds, so a tap on a dialog that cannot open is silent and leaves the row
  // alone.
  if (!dialogs().canOpen(dialogue)) {
    engine::logDebug("MainMenuUI: ", dialogue->name(), " is already open");
    return;
  }
  menu_sounds::play(&SoundManager::buttonSound);
  menu_sounds::play(&SoundManager::popDownSound);
  // Shown before the animation, which then grows the dialog from 0.8 to full size in 0.2 s.
  MenuDialogs::showWithHolder(dialogue);
  dialogs().animate(*dialogue, MenuDialogs::Phase::Opening, {0.8f, 0.8f}, {1.0f, 1.0f}, 0.2f);
  moveButtonsBack();
}

void MainMenuUI::openLink(const std::string& link) {
  if (auto* links = world().service<engine::LinkOpener>()) {
    links->open(link);
  } else {
    engine::logError("MainMenuUI: no link opener for ", link);
  }
}

// The two parts are joined with nothing between them, so storeDetailsLink has to end right where
// the id begins.
std::string MainMenuUI::rateLink() const { return storeDetailsLink + applicationId; }

std::string MainMenuUI::moreAppsLink() const {
  // The path brings its own leading slash, so storeHost is expected without a trailing one. The id
  // and country are inserted as they are, with no escaping.
  return storeHost + "/store/apps/dev?id=" + developerId + "&gl=" + storeCountry;
}

void MainMenuUI::clickOnRateUS() {
  // Without a link opener this only logs an error, and the row still folds.
  openLink(rateLink());
  moveButtonsBack();
}

void MainMenuUI::clickOnMoreApp() {
  openLink(moreAppsLink());
  moveButtonsBack();
}

void MainMenuUI::clickOnPrivacyBtn() {
  openLink(privacyLink);
  moveButtonsBack();
}

void MainMenuUI::visitFields(engine::FieldVisitor& v) {
  // The base class visits its own fields first. hiding_ is not visited, as it holds only routines
  // of the running menu.
  UI::visitFields(v);
  v("mainMenu", mainMenu);
  v("settingsButtons", settingsButtons);
  v("buttonsPosition", buttonsPosition);
  v("settingDialogue", settingDialogue);
  v("sound", sound);
  v("music", music);
  v("soundImages", soundImages);
  v("musicImages", musicImages);
  v("toggleSettings", toggleSettings);
  v("storeDetailsLink", storeDetailsLink);
  v("applicationId", applicationId);
  v("storeHost", storeHost);
  v("developerId", developerId);
  v("storeCountry", storeCountry);
  v("privacyLink", privacyLink);
}
