/*
 * Keeps the player's energy between empty and a cap, energyBuyAndAdd, and refills it over time.
 * One countdown covers the whole refill, and units are granted along the way. The countdown's
 * state goes to the preference store on pause and on destruction, and calculateEnergy works out
 * from the wall clock what happened in between. Nearly every change of energy ends in showEnergy,
 * which either runs the countdown or closes the refill as full. Gems and rewarded adverts are the
 * other sources, each with its own dialog handling.
 */
#include "meta/EnergyHandler.h"

#include <algorithm>
#include <memory>
#include <string>

#include "data/GameConstants.h"
#include "data/GameEconomy.h"
#include "data/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/services/AppLifecycle.h"
#include "engine/services/AudioSource.h"
#include "engine/services/WallClock.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Animator.h"
#include "engine/ui/ParticleEffect.h"
#include "engine/ui/Text.h"
#include "meta/EnergyTimer.h"
#include "meta/MenuSounds.h"
#include "meta/UpgradesAndLevelUI.h"
#include "services/ads/AdsManager.h"
#include "services/notifications/EnergyRestoredNotice.h"

PANQUETTE_REGISTER_COMPONENT(EnergyHandler);
PANQUETTE_REGISTER_METHOD(EnergyHandler, clickOnBuyEnergyDialogue);
PANQUETTE_REGISTER_METHOD(EnergyHandler, clickOnBuyEnergyButton);
PANQUETTE_REGISTER_METHOD(EnergyHandler, closeEnergyDialogue);
PANQUETTE_REGISTER_METHOD(EnergyHandler, GrantUnitEnergyToCustomer);
PANQUETTE_REGISTER_METHOD(EnergyHandler, rewardOnRewardedVideo);

namespace {

const bool registeredCross = engine::ComponentRegistry::addMethod(
    std::type_index(typeid(EnergyHandler)), "clickOnCrossOfDialogues",
    [](engine::Component& c, const std::string& path) {
      auto& energy = static_cast<EnergyHandler&>(c);
      // A path that starts with "/" is looked up in the whole world, any other below this object.
      // If nothing is found the null dialog is passed on, and clickOnCrossOfDialogues ignores it.
      engine::GameObject* dialog = path.empty()          ? nullptr
                                   : path.front() == '/' ? energy.world().find(path)
                                                         : energy.gameObject().find(path);
      if (!dialog) engine::logError("EnergyHandler: no dialog at ", path);
      energy.clickOnCrossOfDialogues(dialog);
    });

const std::string kRefill = "Time to Refill: ";
const std::string kNoRefill = "Time to Refill: ---";
const std::string kFull = "You have full Energy";

void setActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (object) object->setActive(active);
}

void setText(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (text) text->setText(value);
}

}  // namespace

// --- Lifecycle ---------------------------------------------------------------------------------

void EnergyHandler::awake() {
  if (auto* app = world().service<engine::AppLifecycle>()) {
    engine::Ref<EnergyHandler> self(this);
    // Pause stores the countdown and resume works out the time spent away, so a suspended app
    // still makes progress. The callback tests self because it can be called from outside this
    // object's lifetime.
    lifecycle_ = app->subscribe([self](engine::AppEvent event) {
      if (!self) return;
      if (event == engine::AppEvent::Pause) self->saveEnergyValuesOnApllicationQuit();
      if (event == engine::AppEvent::Resume) self->calculateEnergy();
    });
  }
}

void EnergyHandler::start() {
  // The flag is stored with the first grant, so the starting energy is given once per store and
  // not at each start.
  if (preference(GameConstants::firstTimeGiveAssets) == 0) {
    setPreference(GameConstants::firstTimeGiveAssets, 1);
    if (GameEconomy* economy = GameEconomy::instance.get())
      economy->SET_GET_TOTAL_ENERGY_OF_GAME(energyBuyAndAdd);
  }
  calculateEnergy();
}

void EnergyHandler::onDestroy() {
  // Saved here as well as on pause, since leaving the scene ends the countdown without a pause
  // event.
  saveEnergyValuesOnApllicationQuit();
  lifecycle_.reset();
}

// --- Save and restore --------------------------------------------------------------------------

void EnergyHandler::saveEnergyValuesOnApllicationQuit() {
  // With no refill running there is nothing to resume, and calculateEnergy makes the same test
  // before it reads these values.
  if (preference(GameConstants::isTimerRunningForEnergy) != 1) return;
  const auto stamp = now();
  if (!stamp) return;
  auto* prefs = world().service<engine::PreferenceStore>();
  if (!prefs) return;
  // The time left means something only together with the moment it was taken, so both are written
  // in one batch. A countdown at 12 minutes and 30 seconds is stored as 750.
  prefs->batch([&] {
    prefs->setString(GameConstants::energyTimeInMiliSecondsToStore, energy_timer::formatStamp(*stamp));
    prefs->setInt(GameConstants::energyTimeToStore, secForCountDown + 60 * minForCountDown);
  });
}

// Works from two stamps. The saved stamp tells how long the player was away and shortens the
// countdown; the base stamp tells how many minutes have passed since the period began, from which
// the lives due are found. With 1500 seconds left and 600 seconds away, 900 remain and the
// countdown goes on from 15:0.
void EnergyHandler::calculateEnergy() {
  auto* prefs = world().service<engine::PreferenceStore>();
  const auto clock = now();
  if (prefs && clock && preference(GameConstants::isTimerRunningForEnergy) == 1) {
    currentMiliSeconds = *clock;
    const auto saved =
        energy_timer::parseStamp(prefs->getString(GameConstants::energyTimeInMiliSecondsToStore));
    std::optional<std::int64_t> base;
    // The base is read only if its flag says one was stored. If the flag is set and the text
    // cannot be read, the period counts as lost below.
    if (preference(GameConstants::isEnergyTimeInMiliSecondsStoreForDifference) == 1)
      base = energy_timer::parseStamp(
          prefs->getString(GameConstants::energyTimeInMiliSecondsForDifference, "120"));
    if (!saved || (preference(GameConstants::isEnergyTimeInMiliSecondsStoreForDifference) == 1 && !base)) {
      // A stamp that cannot be read (never saved, or damaged) gives no elapsed time to trust:
      // the refill period starts again from now.
      engine::logError("EnergyHandler: the stored energy time cannot be read; the refill period restarts");
      // Makes showEnergy set up a new period even when the energy has not changed. The counted
      // minutes are zeroed too, so nothing is taken off the new period.
      periodLost_ = true;
      minDiffForAddingEnergytime = 0;
      minForCountDown = 0;
      secForCountDown = 0;
    } else {
      storedMiliSeconds = *saved;
      int secondsLeft = preference(GameConstants::energyTimeToStore);
      minDiffForAddingEnergytime = 0;
      if (base) {
        diffMiliSecondsForAddingEnergy = energy_timer::elapsedMilliseconds(*base, currentMiliSeconds);
        // Limited before the cast, so a very long gap between the stamps cannot overflow the int.
        minDiffForAddingEnergytime =
            static_cast<int>(std::min<std::int64_t>(diffMiliSecondsForAddingEnergy / 60000, INT32_MAX));
      }
      const std::int64_t away =
          energy_timer::elapsedMilliseconds(storedMiliSeconds, currentMiliSeconds) / 1000;
      // Subtracted in 64 bits and limited at the lower end, so a long absence ends as a large
      // negative number and not as a wrapped positive one.
      secondsLeft =
          static_cast<int>(std::max<std::int64_t>(static_cast<std::int64_t>(secondsLeft) - away, INT32_MIN));
      engine::logDebug("EnergyHandler: ", minDiffForAddingEnergytime, " minutes counted, ", secondsLeft,
                       " seconds left");
      // The refill ended while the player was away. No lives are counted here: if the energy is
      // unchanged, showEnergy starts the countdown at 0:0 and its first step fills everything up.
      if (secondsLeft <= 0) {
        minForCountDown = 0;
        secForCountDown = 0;
      } else {
        minForCountDown = secondsLeft / 60;
        secForCountDown = secondsLeft % 60;
        // The number of lives already granted since the base time goes into the calculation,
        // because the minutes are counted from that base each time and not from the last visit.
        const int restored = preference(GameConstants::lifeRestoreStatus);
        const int lives = energy_timer::livesDue(minDiffForAddingEnergytime, restored, refillMinutes(),
                                                 energyBuyAndAdd - total());
        if (lives > 0) {
          engine::logDebug("EnergyHandler: ", lives, " lives restored");
          // addLives also updates energyDownStatus, so showEnergy below sees no change and keeps
          // the countdown just restored.
          addLives(lives);
        }
      }
    }
  }
  showEnergy();
}

// --- The refill --------------------------------------------------------------------------------

void EnergyHandler::showEnergy() {
  const int energy = total();
  if (energy < energyBuyAndAdd) {
    // energyDownStatus holds the energy the current period was set up for or last credited to. A
    // different total means that energy was spent or added elsewhere, so the time left must be
    // worked out again.
    if (energy != preference(GameConstants::energyDownStatus) || periodLost_) {
      setPreference(GameConstants::energyDownStatus, energy);
      calculateTimerForRefillEnergy();
    }
    // On a resume the old countdown may still be running. Without this stop two routines would
    // count the same fields down.
    stopCountdown();
    countdown_ = startRoutine(counterStartForRefillEnergy());
  } else {
    energyISFull();
    setActive(watchVideoButton, false);
  }
  showEnergyOnScreen();
}

void EnergyHandler::calculateTimerForRefillEnergy() {
  // One block of time covers all missing units. With 10 minutes per unit, a cap of 5 and 3 left,
  // that is 20 minutes; 6 minutes already counted bring it to 14.
  minForCountDown = refillMinutes() * (energyBuyAndAdd - total()) - minDiffForAddingEnergytime;
  periodLost_ = false;
  const auto stamp = now();
  auto* prefs = world().service<engine::PreferenceStore>();
  if (!prefs || !stamp) return;
  // "LifeRestoreStatus" counts the lives granted since this base time.
  prefs->batch([&] {
    // The new base time, its flag, the running flag and the zeroed life count belong together. An
    // old life count beside a new base would distort the next calculation of lives due.
    prefs->setString(GameConstants::energyTimeInMiliSecondsForDifference, energy_timer::formatStamp(*stamp));
    prefs->setInt(GameConstants::isEnergyTimeInMiliSecondsStoreForDifference, 1);
    prefs->setInt(GameConstants::isTimerRunningForEnergy, 1);
    prefs->setInt(GameConstants::lifeRestoreStatus, 0);
  });
}

engine::Routine EnergyHandler::counterStartForRefillEnergy() {
  // Counts minute changes within this run of the routine; each time it reaches refillMinutes, one
  // life is granted.
  int timerPerEnergyConsume = 0;
  while (true) {
    setTimerText(kRefill + std::to_string(minForCountDown) + ":" + std::to_string(secForCountDown));
    --secForCountDown;
    co_await engine::wait(1.0);
    // Tested before the rollover below, which would otherwise take the minutes under zero and
    // start another 60 seconds.
    if (minForCountDown <= 0 && secForCountDown <= 0) {
      countdown_ = {};  // this routine ends here; the fill must not stop it mid-step
      coomonthingsOnEnergyTimerUp();
      co_return;
    }
    // The rest of the loop runs only when a minute is used up. From 10:0 the next text is 9:60,
    // and then 9:59.
    if (secForCountDown > 0) continue;
    if (++timerPerEnergyConsume >= refillMinutes()) {
      timerPerEnergyConsume = 0;
      addLives(1);
      showEnergyOnScreen();
    }
    --minForCountDown;
    secForCountDown = 60;
  }
}

void EnergyHandler::addLives(int n) {
  // Never grants past the cap: with 4 of 5, a call for 3 adds 1, and at the cap it adds nothing.
  const int lives = std::min(n, energyBuyAndAdd - total());
  if (lives <= 0) return;
  GameEconomy* economy = GameEconomy::instance.get();
  if (!economy) return;
  ++Energy_notification_counter;
  economy->SET_GET_TOTAL_ENERGY_OF_GAME(lives);
  auto* prefs = world().service<engine::PreferenceStore>();
  if (!prefs) return;
  prefs->batch([&] {
    // total() already includes the new lives here. Keeping energyDownStatus level with it prevents
    // showEnergy from taking the grant for a change that needs a new period.
    prefs->setInt(GameConstants::energyDownStatus, total());
    prefs->setInt(GameConstants::lifeRestoreStatus,
                  prefs->getInt(GameConstants::lifeRestoreStatus, 0) + lives);
  });
}

void EnergyHandler::showEnergyOnScreen() {
  if (energyForShowOnBar) {
    if (auto* animator = energyForShowOnBar->getComponent<engine::Animator>())
      animator->play(animator->defaultClip());
  }
  if (textForEnergy) {
    // The label's parent is switched on as its holder, except when that parent is the root.
    if (engine::GameObject* counter = textForEnergy->gameObject().parent(); counter && !counter->isRoot())
      counter->setActive(true);
    textForEnergy->setText(std::to_string(total()));
  }
}

void EnergyHandler::coomonthingsOnEnergyTimerUp() {
  setTimerText(kNoRefill);
  auto* prefs = world().service<engine::PreferenceStore>();
  if (prefs) {
    prefs->batch([&] {
      // Both flags are cleared before the fill, so a save or a resume from here on finds no refill
      // to continue.
      prefs->setInt(GameConstants::isEnergyTimeInMiliSecondsStoreForDifference, 0);
      prefs->setInt(GameConstants::isTimerRunningForEnergy, 0);
    });
  }
  setFullEnergy();
}

void EnergyHandler::setFullEnergy() {
  stopCountdown();
  // Passes the difference to the cap, so this fills up from any level: 2 of 5 adds 3.
  if (GameEconomy* economy = GameEconomy::instance.get())
    economy->SET_GET_TOTAL_ENERGY_OF_GAME(energyBuyAndAdd - total());
  setPreference(GameConstants::energyDownStatus, total());
  menu_sounds::play(&SoundManager::itemUnlockSound);
  // The total now stands at the cap, so this leads into energyISFull, which sets the texts and
  // buttons for the full state.
  showEnergy();
}

void EnergyHandler::energyISFull() {
  stopCountdown();
  minForCountDown = 0;
  secForCountDown = 0;
  // The amount is 0 when the total is exactly at the cap and negative above it: 6 of 5 passes -1.
  if (GameEconomy* economy = GameEconomy::instance.get())
    economy->SET_GET_TOTAL_ENERGY_OF_GAME(energyBuyAndAdd - total());
  auto* prefs = world().service<engine::PreferenceStore>();
  if (prefs) {
    prefs->batch([&] {
      prefs->setInt(GameConstants::energyDownStatus, total());
      prefs->setInt(GameConstants::isEnergyTimeInMiliSecondsStoreForDifference, 0);
      prefs->setInt(GameConstants::isTimerRunningForEnergy, 0);
    });
  }
  menu_sounds::play(&SoundManager::itemUnlockSound);
  setTimerText(kNoRefill);
  setText(fullEnergyText, kFull);
  setActive(buyButtonOfBuyEnergy, false);
  // addLives and giveEnergy raise this counter once per call, so it counts grants and not units of
  // energy.
  if (Energy_notification_counter == 4) {
    notifications::requestEnergyRestored(world());
    Energy_notification_counter = 0;
  }
}

// --- The energy dialog -------------------------------------------------------------------------

void EnergyHandler::clickOnBuyEnergyDialogue() {
  engine::GameObject* dialog = energyBuyDialogue.get();
  if (!dialog) {
    engine::logError("EnergyHandler: no energy dialog");
    return;
  }
  if (!dialogs_.canOpen(dialog)) return;
  menu_sounds::play(&SoundManager::buttonSound);
  menu_sounds::play(&SoundManager::popUpSound);
  const int energy = total();
  // The advert is offered only when no energy is left at all.
  setActive(watchVideoButton, energy <= 0);
  if (energy < energyBuyAndAdd) {
    const int missing = energyBuyAndAdd - energy;
    const int price = gemsPerEnergy * missing;
    GameEconomy* economy = GameEconomy::instance.get();
    const int gems = economy ? economy->SET_GET_TOTAL_GEMS_OF_GAME() : 0;
    // True means the player has too few gems, and the button then leads to the shop. At 5 gems per
    // unit and 3 missing the price is 15: with 10 gems the button reads "Buy", with 20 it shows
    // the price.
    buyStatus = gems < price;
    setText(energyBuyInfo, buyStatus ? std::string("Buy") : std::to_string(price));
    setActive(buyButtonOfBuyEnergy, true);
    setText(fullEnergyText, "Get " + std::to_string(missing) +
                                (missing == 1 ? " Energy By " : " Energies By ") + std::to_string(price) +
                                " Gems");
  } else {
    setTimerText(kNoRefill);
    setText(fullEnergyText, kFull);
    setActive(buyButtonOfBuyEnergy, false);
  }
  MenuDialogs::showWithHolder(dialog);
  dialogs_.animate(*dialog, MenuDialogs::Phase::Opening, {0.8f, 0.8f}, {1.0f, 1.0f}, 0.3f);
}

void EnergyHandler::clickOnBuyEnergyButton() {
  // The first press decides; a second one finds the dialog closing and buys nothing.
  if (!dialogs_.canClose(energyBuyDialogue.get())) return;
  // Worked out again rather than taken from the dialog's text, because the countdown may have
  // granted a life while the dialog was open.
  const int missing = std::max(0, energyBuyAndAdd - total());
  const int price = gemsPerEnergy * missing;
  engine::logDebug("(energyBuyAndAdd - GameEconomy.instance.SET_GET_TOTAL_ENERGY_OF_GAME) * gemsPerEnergy ::",
                   price);
  UpgradesAndLevelUI* map = ui.get();
  GameEconomy* economy = GameEconomy::instance.get();
  if (buyStatus) {
    if (map) map->openShopDialogue();
  } else if (missing > 0 && economy) {
    // The energy is filled only after the gems have been taken. If the spend is refused, the shop
    // opens instead.
    if (economy->trySpend(GameConstants::totalGems, price)) {
      if (map) map->showGems();
      coomonthingsOnEnergyTimerUp();
    } else if (map) {
      map->openShopDialogue();
    }
  }
  // The argument decides whether the dialog's parent is hidden with it: 0 hides it, 1 leaves it
  // showing when the player was sent to the shop.
  closeEnergyDialogue(buyStatus ? 1 : 0);
}

void EnergyHandler::closeEnergyDialogue(int number) {
  engine::GameObject* dialog = energyBuyDialogue.get();
  if (!dialog || !dialogs_.canClose(dialog)) return;
  menu_sounds::play(&SoundManager::buttonSound);
  menu_sounds::play(&SoundManager::popUpSound);
  // The callback runs after the animation, when the dialog may be gone, so it holds a reference
  // that it can test.
  engine::Ref<engine::GameObject> closing(dialog);
  dialogs_.animate(*dialog, MenuDialogs::Phase::Closing, {0.8f, 0.8f}, {1.0f, 1.0f}, 0.3f, [closing, number] {
    if (!closing) return;
    if (number == 0) {
      if (engine::GameObject* overlay = closing->parent(); overlay && !overlay->isRoot())
        overlay->setActive(false);
    }
    closing->setActive(false);
  });
}

void EnergyHandler::clickOnCrossOfDialogues(engine::GameObject* dialogue) {
  if (!dialogue || !dialogs_.canClose(dialogue)) return;
  menu_sounds::play(&SoundManager::buttonSound);
  menu_sounds::play(&SoundManager::popUpSound);
  engine::Ref<engine::GameObject> closing(dialogue);
  // Unlike closeEnergyDialogue, this hides the holder along with the dialog in every case.
  dialogs_.animate(*dialogue, MenuDialogs::Phase::Closing, {1.2f, 1.2f}, {1.0f, 1.0f}, 0.2f,
                   [closing] { MenuDialogs::hideWithHolder(closing.get()); });
}

// --- Advert energy -----------------------------------------------------------------------------

void EnergyHandler::GrantUnitEnergyToCustomer() {
  // Tested before the availability check, so a tap during the latch brings up neither a second
  // advert nor the notice that none is available.
  if (advertPending_) {
    engine::logDebug("EnergyHandler: an advert for energy is already on its way");
    return;
  }
  AdsManager* ads = AdsManager::Instance.get();
  if (!ads || !ads->CheckRewardIsAvailable()) {
    if (noRewardPrefab) {
      // The copy gets the template's own parent, so it appears in the same place in the scene.
      engine::GameObject& notice = world().instantiate(*noRewardPrefab, noRewardPrefab->parent());
      notice.setActive(true);
    }
    return;
  }
  // Latched for a moment so a double tap asks for one advert; a later tap may try again.
  advertPending_ = true;
  engine::Ref<EnergyHandler> self(this);
  // Runs on real time, so the latch is released even while game time stands still.
  invoke(
      "advertLatch", 1.0,
      [self] {
        if (self) self->advertPending_ = false;
      },
      engine::TimeKind::Real);
  // Shared, so every copy of the callback sees the same flag. A plain bool captured by value would
  // be separate in each copy.
  auto paid = std::make_shared<bool>(false);
  ads->ShowRewardAd([self, paid](const std::string&) {
    // One watched advert pays once, whatever the network reports afterwards.
    if (!self || *paid) return;
    *paid = true;
    self->giveEnergy();
  });
}

void EnergyHandler::giveEnergy() {
  UpgradesAndLevelUI* map = ui.get();
  if (map) MenuDialogs::hideWithHolder(map->Ads_Consent_Dailogue.get());
  GameEconomy* economy = GameEconomy::instance.get();
  if (!economy) return;
  economy->SET_GET_TOTAL_ENERGY_OF_GAME(1);
  if (map && map->Confeti) {
    map->Confeti->gameObject().setActive(true);
    map->Confeti->play();
  }
  if (SoundManager* sound = SoundManager::_instance.get()) {
    if (sound->soundAudioSource && !sound->levelComplete.empty())
      sound->soundAudioSource->playOneShot(sound->levelComplete.front(), 0.5f);
  }
  // The grant is recorded in energyDownStatus here, because showEnergy would otherwise see a
  // changed total and time a new period.
  if (countdownRunning() && total() < energyBuyAndAdd) {
    // A running refill keeps its countdown: the grant is not a new period.
    setPreference(GameConstants::energyDownStatus, total());
    showEnergyOnScreen();
  } else {
    // Reached when the grant fills the energy up, which closes the refill, or when no countdown is
    // running, in which case one is started if energy is still missing.
    showEnergy();
  }
  if (textForEnergy) {
    if (auto* tweens = world().system<engine::TweenSystem>()) {
      engine::GameObject& label = textForEnergy->gameObject();
      // Ends a pulse still running from an earlier grant, so two sequences do not work on the
      // label's scale at once.
      tweens->kill(label, false);
      tweens->sequence()
          .append(tweens->scale(label, 1.4f, 0.25f))
          .append(tweens->scale(label, 1.0f, 0.25f))
          .setTarget(label);
    }
  }
  engine::Ref<EnergyHandler> self(this);
  invoke("CloseConfeiti", 4.0, [self] {
    if (self) self->CloseConfeiti();
  });
  // Raised after showEnergy, so a grant that fills the energy up is not part of that check for the
  // notice but counts towards the next one.
  ++Energy_notification_counter;
}

void EnergyHandler::CloseConfeiti() {
  UpgradesAndLevelUI* map = ui.get();
  if (!map || !map->Confeti) return;
  map->Confeti->stop();
  map->Confeti->gameObject().setActive(false);
}

void EnergyHandler::rewardOnRewardedVideo() {
  // Adds the unit and leaves the screen, the countdown and energyDownStatus as they are;
  // giveEnergy is the path that updates them.
  if (GameEconomy* economy = GameEconomy::instance.get()) economy->SET_GET_TOTAL_ENERGY_OF_GAME(1);
}

// --- Helpers -----------------------------------------------------------------------------------

bool EnergyHandler::countdownRunning() const { return countdown_ && world().scheduler().running(countdown_); }

void EnergyHandler::stopCountdown() {
  if (countdown_) stopRoutine(countdown_);
  // An empty handle makes a second stop harmless, which matters because setFullEnergy and
  // energyISFull both stop the countdown in one pass.
  countdown_ = {};
}

int EnergyHandler::total() const {
  // Called without an amount, the economy method is used here as a plain read. With no economy the
  // energy counts as 0.
  GameEconomy* economy = GameEconomy::instance.get();
  return economy ? economy->SET_GET_TOTAL_ENERGY_OF_GAME() : 0;
}

int EnergyHandler::refillMinutes() const {
  // A value of 0 would make the whole refill last no minutes and grant a life at every minute
  // change, so 1 is the least that is used.
  if (energyRefillTimer > 0) return energyRefillTimer;
  engine::logError("EnergyHandler: energyRefillTimer must be above 0; 1 minute is used");
  return 1;
}

std::optional<std::int64_t> EnergyHandler::now() const {
  // Without a clock the callers get no value and leave the stored stamps alone, rather than saving
  // a made-up time.
  if (const auto* clock = world().service<engine::WallClock>()) return clock->localMilliseconds();
  engine::logError("EnergyHandler: no wall clock");
  return std::nullopt;
}

int EnergyHandler::preference(const std::string& key, int fallback) const {
  const auto* prefs = world().service<engine::PreferenceStore>();
  return prefs ? prefs->getInt(key, fallback) : fallback;
}

void EnergyHandler::setPreference(const std::string& key, int value) {
  if (auto* prefs = world().service<engine::PreferenceStore>()) prefs->setInt(key, value);
}

void EnergyHandler::setTimerText(const std::string& text) { setText(textForEnergyRefillTimer, text); }

void EnergyHandler::visitFields(engine::FieldVisitor& v) {
  // Only settings and scene references are listed. The countdown is not scene data: it comes back
  // from the preference store through calculateEnergy.
  v("energyBuyAndAdd", energyBuyAndAdd);
  v("energyRefillTimer", energyRefillTimer);
  v("gemsPerEnergy", gemsPerEnergy);
  v("ui", ui);
  v("noRewardPrefab", noRewardPrefab);
  v("energyBuyDialogue", energyBuyDialogue);
  v("buyButtonOfBuyEnergy", buyButtonOfBuyEnergy);
  v("watchVideoButton", watchVideoButton);
  v("energyForShowOnBar", energyForShowOnBar);
  v("textForEnergy", textForEnergy);
  v("energyBuyInfo", energyBuyInfo);
  v("textForEnergyRefillTimer", textForEnergyRefillTimer);
  v("fullEnergyText", fullEnergyText);
}
