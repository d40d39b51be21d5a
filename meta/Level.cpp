/*
 * Turns saved progress into the look of one map button, and a tap on that button into a selected
 * job. playAnimations reads the keys and the job from the preference store and leaves isOpen and
 * subLevelNumbers behind; selectLevel judges the tap by these, so a layout has to come first. A
 * tap that passes the checks loads the economy, then saves the selection, then opens the target
 * screen. The key total is shared by the levels, which is why a won key is counted under a flag of
 * its own.
 */
#include "meta/Level.h"

#include <algorithm>
#include <string>

#include "data/GameConstants.h"
#include "data/GameEconomy.h"
#include "data/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/LevelAndUpgradeManager.h"
#include "meta/LevelManager.h"
#include "meta/MapPrefs.h"
#include "meta/SelectionScene_CustumTovel.h"
#include "meta/UpgradesAndLevelUI.h"

PANQUETTE_REGISTER_COMPONENT(Level);
PANQUETTE_REGISTER_METHOD(Level, selectLevel);
PANQUETTE_REGISTER_METHOD(Level, SelectbyTap);
PANQUETTE_REGISTER_METHOD(Level, keyAndButtonStatus);
PANQUETTE_REGISTER_METHOD(Level, checkIsLevelOpen);

namespace {

constexpr int kJobs = 3;
constexpr float kPopScale = 1.2f;
constexpr float kPopSeconds = 0.3f;

void show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->setActive(shown);
}

}  // namespace

void Level::visitFields(engine::FieldVisitor& v) {
  v("levelManager", levelManager);
  v("starParent", starParent);
  v("profilePic", profilePic);
  v("circle", circle);
  v("particles", particles);
  v("nextKeyDoor", nextKeyDoor);
  v("text", text);
  v("keyObject", keyObject);
  v("keyMovePosition", keyMovePosition);
  v("levelNumber", levelNumber);
  v("subLevelNumbers", subLevelNumbers);
  v("requiredKeys", requiredKeys);
  v("slotKeys", slotKeys);
  v("valueOfScroll", valueOfScroll);
  v("isOpen", isOpen);
  v("isAutoKeyAdded", isAutoKeyAdded);
  v("completeLevelStone", completeLevelStone);
  v("unlockLevelStone", unlockLevelStone);
  v("lockImage", lockImage);
  v("selfImage", selfImage);
  v("keyStatus", keyStatus);
}

void Level::start() {
  auto* button = getComponent<engine::Button>();
  if (!button) {
    engine::logError("Level ", gameObject().path(), ": no Button; the level cannot be tapped");
    return;
  }
  // Each listener captures a Ref and tests it instead of holding a raw this pointer, so a click
  // does nothing once the Ref is empty.
  engine::Ref<Level> self(this);
  button->onClick().addListener([self] {
    if (self) self->selectLevel();
  });
  button->onClick().addListener([self] {
    if (self) self->SelectbyTap();
  });
}

void Level::setPicture(const std::string& sprite) {
  if (selfImage) selfImage->setSprite(sprite);
}

void Level::showMarker(bool shown) {
  show(profilePic, shown);
  show(circle, shown);
  show(particles, shown);
}

void Level::popButton() {
  auto* tweens = world().system<engine::TweenSystem>();
  if (!tweens) return;
  // A layout repeated before the last pop ended starts over rather than stacking pops.
  tweens->kill(gameObject(), false);
  engine::Ref<Level> self(this);
  // The pop has two halves: up to 1.2 in 0.3 seconds, then back to 1.0 in another 0.3. The second
  // half is started from the first one's completion, where the level and the tween system are both
  // looked up afresh.
  tweens->scale(gameObject(), kPopScale, kPopSeconds).onComplete([self] {
    if (!self) return;
    if (auto* t = self->world().system<engine::TweenSystem>())
      t->scale(self->gameObject(), 1.0f, kPopSeconds);
  });
}

bool Level::keyCounted() const {
  return map_prefs::get(world(), GameConstants::levelKeyAddedKey(levelNumber)) == 1;
}

void Level::countKeyOnce() {
  auto* prefs = map_prefs::store(world());
  if (!prefs) return;
  const std::string won = GameConstants::levelKeyKey(levelNumber);
  const std::string added = GameConstants::levelKeyAddedKey(levelNumber);
  // The flag and the raised total land together: a key is never counted twice, nor lost, even if
  // the game stops between the two writes.
  bool counted = false;
  prefs->batch([&] {
    // Both flags are read inside the batch. The key must be won and not yet added, so repeating
    // the layout leaves the total alone.
    if (prefs->getInt(won, 0) != 1 || prefs->getInt(added, 0) != 0) return;
    prefs->setInt(added, 1);
    prefs->setInt(GameConstants::keyValue, prefs->getInt(GameConstants::keyValue, 0) + 1);
    counted = true;
  });
  if (counted) engine::logDebug("Level ", levelNumber, ": key counted, keys now ", map_prefs::keys(world()));
}

void Level::playAnimations(int levelValue) {
  const int L = levelNumber;
  // The lock is the starting picture and the branches below replace it. With levelValue 4, levels
  // 1 to 4 end with the completed stone, 5 gets the unlocked one, and 6 keeps the lock even if its
  // keys suffice.
  setPicture(lockImage);
  if (map_prefs::keys(world()) >= requiredKeys) {
    gameObject().setActive(true);
    // Marks the key as won before countKeyOnce runs further down, so a completed level with an
    // automatic key has it counted in this same pass.
    if (isAutoKeyAdded && map_prefs::levelNumber(world()) >= L)
      map_prefs::set(world(), GameConstants::levelKeyKey(L), 1);
    popButton();
    for (const auto& door : nextKeyDoor) show(door, true);
  }
  // Read from the store on each pass, so the increment below does not build up when the layout
  // repeats. A level with no record starts at job 1.
  subLevelNumbers = map_prefs::get(world(), GameConstants::levelJobKey(L), 1);
  isOpen = map_prefs::keys(world()) >= requiredKeys;

  if (L == levelValue + 1) {
    setPicture(unlockLevelStone);
    if (engine::GameObject* glow = gameObject().child(1)) glow->setActive(true);
    showMarker(true);
    keyAndButtonStatus();
  }
  if (L <= levelValue) {
    // Has to precede keyAndButtonStatus, which hides the key icon only once the key is counted.
    countKeyOnce();
    // Only ever shows stars; a job count outside 1..3 changes nothing.
    if (subLevelNumbers >= 1 && subLevelNumbers <= kJobs) {
      for (int s = 0; s < subLevelNumbers; ++s) {
        if (engine::GameObject* star = starParent ? starParent->child(static_cast<std::size_t>(s)) : nullptr)
          star->setActive(true);
      }
      // A stored 2 lights the first two stars and makes job 3 the next one; a stored 3 gives 4,
      // which selectLevel takes as no job left.
      ++subLevelNumbers;
    }
    setPicture(completeLevelStone);
    showMarker(false);
    keyAndButtonStatus();
  }
  if (keyStatus) {
    // Read again here so that a key counted above is included. The display is capped: 7 keys with
    // 5 slots show as "5/5".
    const int keys = map_prefs::keys(world());
    keyStatus->setText(std::to_string(std::min(keys, slotKeys)) + "/" + std::to_string(slotKeys));
  }
  if (text) {
    if (auto* label = text->getComponent<engine::Text>()) label->setText(std::to_string(L));
  }
  if (auto* selection = SelectionScene_CustumTovel::instance.get()) selection->Unlock_Buildings();
}

void Level::keyAndButtonStatus() {
  show(text, true);
  if (auto* button = getComponent<engine::Button>()) {
    button->setEnabled(true);
    button->setInteractable(true);
  }
  show(keyObject, !keyCounted());
}

void Level::checkIsLevelOpen() { isOpen = map_prefs::keys(world()) >= requiredKeys; }

void Level::selectLevel() {
  if (SoundManager* sound = SoundManager::_instance.get()) sound->buttonSound(1.0f);
  LevelManager* manager = levelManager.get();
  if (!manager) {
    engine::logError("Level ", levelNumber, ": no level manager; the tap does nothing");
    return;
  }
  // Uses the result of the last layout or checkIsLevelOpen call; the key total is not read again
  // here.
  if (!isOpen) {
    manager->ShowWhyLevelCantOpen(requiredKeys, true);
    return;
  }
  // Energy is only tested at this point; selecting a job does not spend it.
  if (map_prefs::energy(world()) <= 0) {
    manager->showEnergyLowMsg();
    return;
  }
  if (subLevelNumbers > kJobs) {
    LevelAndUpgradeManager* hub = manager->levelAndUpgradeManager.get();
    // Closes the target screen first, so that it is not left open together with the notice.
    if (UpgradesAndLevelUI* screens = hub ? hub->screens() : nullptr)
      screens->clickOnCrossOfDialogues(screens->targetScreen.get());
    manager->showNoJobAvailableDialogue();
    return;
  }
  GameEconomy* economy = GameEconomy::instance.get();
  // A stored job of 0 or less is played as job 1.
  const int job = std::max(1, subLevelNumbers);
  if (!economy) {
    engine::logError("Level ", levelNumber, ": no economy; no job can be selected");
    return;
  }
  economy->initializeData(levelNumber, job);
  // A job the level table cannot give leaves the economy's earlier job: never show that one.
  if (economy->levelNumber != levelNumber || economy->subLevelNumber != job - 1) {
    engine::logError("Level ", levelNumber, ": job ", job, " cannot be read from the level table");
    return;
  }
  if (auto* prefs = map_prefs::store(world())) {
    // One batch keeps the saved level and job a matching pair.
    prefs->batch([&] {
      prefs->setInt(GameConstants::selectedLevelNumber, levelNumber);
      prefs->setInt(GameConstants::selectedSubLevelNumber, job);
    });
  }
  manager->showTargetScreen();
}

void Level::SelectbyTap() {
  if (LevelManager* manager = levelManager.get()) {
    // Clears the marker on every listed level, this one included, before showing it here, so that
    // one marker remains among them.
    for (const auto& other : manager->level) {
      if (other) other->showMarker(false);
    }
  }
  setPicture(unlockLevelStone);
  if (engine::GameObject* glow = gameObject().child(1)) glow->setActive(true);
  showMarker(true);
  keyAndButtonStatus();
}

engine::Routine Level::keyAddAnimation() {
  co_await engine::wait(1.0);
  if (SoundManager* sound = SoundManager::_instance.get()) sound->itemUnlockSound(1.0f);
  // Resolved after the wait, so an icon that went away during that second is not used.
  engine::GameObject* key = keyObject.get();
  if (!key) co_return;
  if (auto* animator = key->getComponent<engine::Animator>()) animator->stop();
  key->setActive(true);
  auto* tweens = world().system<engine::TweenSystem>();
  if (!tweens) co_return;
  if (auto* image = key->getComponent<engine::Image>()) tweens->fade(*image, 0.0f, 1.0f);
  if (keyMovePosition.empty()) co_return;
  // With a single entry the flight target also serves as the resting place.
  const engine::Vec2 rest = keyMovePosition.size() > 1 ? keyMovePosition[1] : keyMovePosition[0];
  engine::Ref<engine::GameObject> icon(key);
  tweens->move(*key, keyMovePosition[0], 5.0f, engine::TweenSpace::World).onComplete([icon, rest] {
    if (!icon) return;
    icon->setActive(false);
    // The icon goes back while hidden, so its next showing starts from the resting place and not
    // from the flight target.
    icon->setPosition(rest);
  });
}
