/*
 * Gives stations their shared steps: showing or hiding a station from stored unlock preferences,
 * with a burst and sound the first time, and passing requests on to the sound, tutorial and
 * economy singletons. Each singleton is looked up at the moment of use and may be missing.
 */
#include "kitchen/StationSupport.h"

#include "data/GameConstants.h"
#include "data/GameEconomy.h"
#include "data/GamePreferences.h"
#include "data/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/core/Component.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/tween/TweenSystem.h"
#include "kitchen/Table.h"
#include "kitchen/Tutorial.h"

namespace station_support {

void showUnlockBurst(engine::Component& station, engine::GameObject& particles) {
  particles.setActive(true);
  // The callback holds a Ref instead of the raw reference, so it can find out that the object has
  // gone before it fires.
  engine::Ref<engine::GameObject> burst(&particles);
  auto hide = [burst] {
    if (engine::GameObject* p = burst.get()) p->setActive(false);
  };
  // Tied to the effect itself, so it dies with it; a world without tweens still ends it.
  if (auto* tweens = station.world().system<engine::TweenSystem>()) {
    tweens->sequence().appendInterval(kUnlockBurstSeconds).appendCallback(hide).setTarget(particles);
  } else {
    station.invoke("unlockBurstEnded", kUnlockBurstSeconds, hide);
  }
}

void applyUnlockRule(engine::Component& station, bool byDefaultUnlock,
                     const engine::Ref<engine::GameObject>& unlockParticles) {
  engine::GameObject& object = station.gameObject();
  engine::PreferenceStore& prefs = GamePreferences::of(station.world());
  const std::string unlockKey = GameConstants::unlockItemsStatus + object.name();
  if (prefs.getInt(unlockKey, 0) == 1 || byDefaultUnlock) {
    // Two keys per station: an object named "A" reads "Unlock_Item_StatusA" for the unlock and
    // "Unlock_Item_StatusAParticles" for whether it was already greeted.
    const std::string particlesKey = unlockKey + "Particles";
    if (prefs.getInt(particlesKey, 0) == 0) {
      // Stored even when no effect is assigned, so the greeting happens once per object name and
      // the sound still plays without particles.
      prefs.setInt(particlesKey, 1);
      if (engine::GameObject* particles = unlockParticles.get()) showUnlockBurst(station, *particles);
      playEffect(&SoundManager::upgradeItemSound);
    }
    object.setActive(true);
  } else {
    object.setActive(false);
  }
}

void playEffect(void (SoundManager::*effect)(float)) {
  if (SoundManager* sound = SoundManager::_instance.get()) (sound->*effect)(1.0f);
}

void sendTutorialId(const std::string& id) {
  if (Tutorial* tutorial = Tutorial::instance.get()) {
    tutorial->sendIDForTutorial(id);
  } else {
    engine::logDebug("No tutorial in the scene for id ", id);
  }
}

int levelBeingPlayed(const Table* table) {
  // The controller's level wins over the economy's. With neither, the 0 returned matches a
  // tutorial step whose level was left at its default.
  if (table) return table->levelNumber;
  if (GameEconomy* economy = GameEconomy::instance.get()) return economy->levelNumber;
  return 0;
}

int preference(const engine::Component& reader, const std::string& key, int fallback) {
  return GamePreferences::of(reader.world()).getInt(key, fallback);
}

bool isGone(const engine::GameObject* object, const char* what) {
  // An object already being destroyed counts as gone although its pointer is not null.
  if (object && !object->destroying()) return false;
  engine::logDebug(what, ": no object (null or destroyed), ignored");
  return true;
}

}  // namespace station_support
