/*
 * Drives the restaurant selection: it shows the keys, unlocks buildings, pulses a building whose
 * threshold has just been reached and opens the level lists. Building 0 is open from the start;
 * buildings 1 to 3 need both the level and the keys to reach one shared threshold. Enabling the
 * component refreshes all this from the save, so progress made elsewhere shows on return. A tap on
 * a building then opens its list, scrolls to the next level and selects a button there.
 */
#include "meta/SelectionScene_CustumTovel.h"

#include <algorithm>

#include "data/GameConstants.h"
#include "engine/base/Log.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/Level.h"
#include "meta/LevelAndUpgradeManager.h"
#include "meta/LevelManager.h"
#include "meta/MapPrefs.h"
#include "services/analytics/AnalyticsManager.h"

PANQUETTE_REGISTER_COMPONENT(SelectionScene_CustumTovel);
PANQUETTE_REGISTER_METHOD(SelectionScene_CustumTovel, Unlock_Buildings);
PANQUETTE_REGISTER_METHOD(SelectionScene_CustumTovel, PopUpRest);
PANQUETTE_REGISTER_METHOD(SelectionScene_CustumTovel, GetRestrauntNum);
PANQUETTE_REGISTER_METHOD(SelectionScene_CustumTovel, BuildingBtnClicked);
PANQUETTE_REGISTER_METHOD(SelectionScene_CustumTovel, lockedBuildingTapped);
PANQUETTE_REGISTER_METHOD(SelectionScene_CustumTovel, hideLevelLists);

engine::Ref<SelectionScene_CustumTovel> SelectionScene_CustumTovel::instance;

namespace {

// Indexed by building - 1, like the event names, the thresholds and pulsing_, because building 0
// is never locked.
const std::array<const std::string*, 3> kFirstOpenFlags = {&GameConstants::UnlockSecondRestaurant,
                                                           &GameConstants::UnlockThirdRestaurant,
                                                           &GameConstants::UnlockFourthRestaurant};
const std::array<const char*, 3> kFirstOpenEvents = {"2nd Restaurant unlocked ", "3rd Restaurant unlocked ",
                                                     "4th Restaurant unlocked "};
constexpr float kPulseScale = 1.1f;
constexpr float kPulseSeconds = 0.3f;

}  // namespace

void SelectionScene_CustumTovel::visitFields(engine::FieldVisitor& v) {
  v("levelManager", levelManager);
  v("ui", ui);
  v("scrollObject", scrollObject);
  v("targetScreen", targetScreen);
  v("mainBtns", mainBtns);
  v("bbq", bbq);
  v("seaFood", seaFood);
  v("desert", desert);
  v("building1_Lock", building1_Lock);
  v("building2_Lock", building2_Lock);
  v("building3_Lock", building3_Lock);
  v("keysText", keysText);
  v("BlackBG_Scroller", BlackBG_Scroller);
}

void SelectionScene_CustumTovel::awake() { instance = engine::Ref<SelectionScene_CustumTovel>(this); }

void SelectionScene_CustumTovel::onDestroy() {
  // Only the current holder clears the shared reference, so a newer instance that has already
  // taken it over keeps it.
  if (instance.get() == this) instance.reset();
}

void SelectionScene_CustumTovel::start() {
  for (const auto& panel : scrollObject) {
    if (panel) panel->setActive(false);
  }
  // Written only when the key is absent, so a saved choice survives; the stored number counts from
  // 1.
  if (auto* prefs = map_prefs::store(world()); prefs && !prefs->hasKey("Restraunt"))
    prefs->setInt("Restraunt", 1);
}

void SelectionScene_CustumTovel::onEnable() {
  // The engine's hit test is by rectangle; the building art keeps its transparent margins small.
  showKeys();
  Unlock_Buildings();
}

int SelectionScene_CustumTovel::levelNumber() const { return map_prefs::levelNumber(world()); }
int SelectionScene_CustumTovel::keys() const { return map_prefs::keys(world()); }

// Each limit belongs to the lower building: 10 gives 0, 11 gives 1, 50 gives 2 and 51 gives 3.
int SelectionScene_CustumTovel::buildingOfLevelNumber(int levelNumber) {
  if (levelNumber <= 10) return 0;
  if (levelNumber <= 30) return 1;
  if (levelNumber <= 50) return 2;
  return 3;
}

bool SelectionScene_CustumTovel::isBuildingOpen(int building, int levelNumber, int keys) {
  if (building == 0) return true;
  if (building < 1 || building > 3) return false;
  const int threshold = kThresholds[static_cast<std::size_t>(building - 1)];
  // Enough levels with too few keys, or the reverse, leaves the building closed.
  return levelNumber >= threshold && keys >= threshold;
}

engine::GameObject* SelectionScene_CustumTovel::pulseObject(int building) const {
  switch (building) {
    case 1:
      return bbq.get();
    case 2:
      return seaFood.get();
    case 3:
      return desert.get();
    default:
      return nullptr;
  }
}

engine::GameObject* SelectionScene_CustumTovel::lockObject(int building) const {
  switch (building) {
    case 1:
      return building1_Lock.get();
    case 2:
      return building2_Lock.get();
    case 3:
      return building3_Lock.get();
    default:
      return nullptr;
  }
}

void SelectionScene_CustumTovel::showKeys() {
  const std::string total = std::to_string(keys());
  for (const auto& label : keysText) {
    if (label) label->setText(total);
  }
}

// Can run any number of times. It only opens: a building that fails the test is skipped and its
// lock stays as it was.
void SelectionScene_CustumTovel::Unlock_Buildings() {
  PopUpRest();
  showKeys();
  const int reached = levelNumber();
  const int held = keys();
  for (int b = 1; b <= 3; ++b) {
    if (!isBuildingOpen(b, reached, held)) continue;
    const std::string& flag = *kFirstOpenFlags[static_cast<std::size_t>(b - 1)];
    // The saved flag makes the event go out on the first opening and not on each later visit to
    // the map.
    if (map_prefs::get(world(), flag) == 0) {
      AnalyticsManager::TriggerFirebaseEvent(kFirstOpenEvents[static_cast<std::size_t>(b - 1)]);
      map_prefs::set(world(), flag, 1);
    }
    engine::GameObject* lock = lockObject(b);
    // Tested after the flag is handled, so a building with no lock object still reports its
    // opening.
    if (!lock) continue;
    lock->setActive(false);
    // The lock is a child of the building's button, so the button is reached through the lock's
    // parent.
    if (engine::GameObject* button = lock->parent()) {
      if (auto* b2 = button->getComponent<engine::Button>()) {
        b2->setEnabled(true);
        b2->setInteractable(true);
      }
    }
  }
}

// A building pulses from the moment the level equals its threshold. Below the threshold nothing
// changes, and above it the tween is killed. Keys are not looked at, so a building can pulse while
// it is still locked for want of keys.
void SelectionScene_CustumTovel::PopUpRest() {
  auto* tweens = world().system<engine::TweenSystem>();
  const int reached = levelNumber();
  for (int b = 1; b <= 3; ++b) {
    engine::GameObject* target = pulseObject(b);
    if (!target || !tweens) continue;
    const int threshold = kThresholds[static_cast<std::size_t>(b - 1)];
    bool& pulsing = pulsing_[static_cast<std::size_t>(b - 1)];
    // Without the pulsing flag, each call at the same level would put another endless tween on the
    // object.
    if (reached == threshold && !pulsing) {
      tweens->scale(*target, kPulseScale, kPulseSeconds)
          .setEase(engine::Ease::Linear)
          .setLoops(-1, engine::LoopType::Yoyo);
      pulsing = true;
    } else if (reached > threshold) {
      tweens->kill(*target, false);
      pulsing = false;
    }
  }
}

void SelectionScene_CustumTovel::GetRestrauntNum(int id) {
  if (id < 0 || id >= kBuildings) return;
  // Stored counting from 1, so id 2 is saved as 3; an id outside the range leaves the saved choice
  // alone.
  map_prefs::set(world(), "Restraunt", id + 1);
}

void SelectionScene_CustumTovel::hideLevelLists() {
  for (const auto& panel : scrollObject) {
    if (panel) panel->setActive(false);
  }
  if (BlackBG_Scroller) BlackBG_Scroller->setActive(false);
}

void SelectionScene_CustumTovel::lockedBuildingTapped(int building) {
  if (building < 1 || building > 3) return;
  if (ui) ui->ShowWhyLevelCantOpen(kThresholds[static_cast<std::size_t>(building - 1)], false);
}

void SelectionScene_CustumTovel::BuildingBtnClicked(int ind) {
  // Checked before anything is shown, so with no energy the player gets the message and no list
  // opens.
  if (map_prefs::energy(world()) <= 0) {
    if (ui) ui->showEnergyLowMsg();
    return;
  }
  if (ind < 0 || ind >= static_cast<int>(scrollObject.size()) ||
      !scrollObject[static_cast<std::size_t>(ind)]) {
    engine::logError("SelectionScene_CustumTovel: building ", ind, " has no level list");
    return;
  }
  engine::GameObject& panel = *scrollObject[static_cast<std::size_t>(ind)];
  panel.setActive(true);
  if (BlackBG_Scroller) BlackBG_Scroller->setActive(true);
  // One targetScreen serves all the lists, so it moves under the panel being shown.
  if (targetScreen) targetScreen->setParent(&panel);

  const int reached = levelNumber();
  LevelManager* manager = levelManager.get();
  // The array counts from 0, so the number of the highest completed level is also the index of the
  // next one: after level 12, entry 12 is the thirteenth. Past the end there is no next level, and
  // the list stays open without scrolling or selecting.
  Level* next = manager && reached < static_cast<int>(manager->level.size())
                    ? manager->level[static_cast<std::size_t>(reached)].get()
                    : nullptr;
  if (!next) return;
  // Each restaurant's list has its own scrollbar: scroll the one being shown.
  if (ui && ind < static_cast<int>(manager->scrollValueBar.size())) ui->worldNumber = ind;
  manager->changeScrollValue(*next);
  // The search leaves out its lower limit, so one less than the first index keeps the building's
  // first button among the candidates.
  if (ind >= 0 && ind < kBuildings)
    FindUncompleteLevel(reached, kFirstIndex[static_cast<std::size_t>(ind)] - 1, ind);
}

void SelectionScene_CustumTovel::FindUncompleteLevel(int maxLevel, int minLevel, int buildingnumber) {
  LevelManager* manager = levelManager.get();
  if (!manager) return;
  // Stands only when the building number is out of range. Otherwise the start is the saved level,
  // capped at the building's last index, so an earlier restaurant is searched from its own end.
  int first = maxLevel == 0 ? 1 : maxLevel;
  if (buildingnumber >= 0 && buildingnumber < kBuildings)
    first = std::min(levelNumber(), kLastIndex[static_cast<std::size_t>(buildingnumber)]);
  // Keeps the start inside the array; an empty array gives -1 and the loop never runs.
  first = std::min(first, static_cast<int>(manager->level.size()) - 1);
  // Goes downwards, so the furthest button with subLevelNumbers of 3 or less is chosen: a 4 is
  // passed over. If none fits, nothing is selected.
  for (int i = first; i > minLevel && i >= 0; --i) {
    Level* button = manager->level[static_cast<std::size_t>(i)].get();
    if (button && button->subLevelNumbers <= 3) {
      button->selectLevel();
      return;
    }
  }
}
