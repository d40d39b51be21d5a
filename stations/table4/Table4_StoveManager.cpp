/*
 * Sends a tapped egg to the first stove that can cook it and is free and unlocked, with an
 * animation before it lands. placeItemOnStove reserves the stove, hides the egg and starts
 * PauseforAnimation, which a second later lays the egg, frees the stove or destroys the egg.
 * Between the two, isFree keeps other eggs off the stove and pending_ keeps the same egg from
 * being placed twice.
 */
#include "stations/table4/Table4_StoveManager.h"

#include <algorithm>

#include "data/GameConstants.h"
#include "data/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Animator.h"
#include "kitchen/CookingItem.h"
#include "kitchen/StationRoutes.h"
#include "kitchen/StationSupport.h"
#include "kitchen/Table.h"
#include "stations/StationSteps.h"
#include "stations/table4/Table4_Stove.h"

PANQUETTE_REGISTER_COMPONENT(Table4_StoveManager);

namespace support = station_steps;

namespace {
const char* const kAnimationFlag = "playAnimation";
constexpr double kEggAnimationSeconds = 1.0;
}  // namespace

void Table4_StoveManager::checktutoriallevel() {
  const Table* level = table.get();
  engine::logDebug(level && level->isUnlockItemTutorial ? "is a tutoprial level." : "not a tutorial level.");
}

// An egg counts as placed if it says it occupies a stove, if a stove holds it, or if it is still
// waiting out its animation, when no stove holds it yet.
bool Table4_StoveManager::isPlacedOrPending(const engine::GameObject& item) const {
  if (auto* cooking = item.getComponent<CookingItem>(); cooking && cooking->occupiesStove) return true;
  for (const auto& stove : stoves) {
    if (Stove* s = stove.get(); s && s->itemOnStove.get() == &item) return true;
  }
  return std::any_of(pending_.begin(), pending_.end(), [&](const auto& egg) { return egg.get() == &item; });
}

bool Table4_StoveManager::tutorialKeepsStoveForFirst(std::size_t index) const {
  if (index == 0) return false;
  const int level = support::economyLevel(table.get());
  // Past the tutorial levels a flag that was never set keeps no stove from its eggs.
  if (level > lastTutorialLevel) return false;
  // Chocolate is asked first: with its flag not at 1, stove 1 is kept at level 3 but not at level
  // 2. Once it is 1, the jam flag decides, and keeps the stove from level 4 on.
  if (support::preference(*this, GameConstants::table4ChoclateToturial) != 1) return level >= 3;
  if (support::preference(*this, GameConstants::table4jAM_BERRY_Toturial) != 1) return level >= 4;
  return false;
}

void Table4_StoveManager::placeItemOnStove(engine::GameObject* item) {
  checktutoriallevel();
  if (station_support::isGone(item, "Table4_StoveManager::placeItemOnStove")) return;
  if (isPlacedOrPending(*item)) {
    engine::logDebug("Item ", item->name(), " already has a stove; left where it is");
    return;
  }
  // Drops references to eggs that no longer exist, so the list doesn't grow.
  std::erase_if(pending_, [](const auto& egg) { return !egg; });
  for (std::size_t i = 0; i < stoves.size(); ++i) {
    Stove* stove = stoves[i].get();
    if (!stove) continue;
    // Brings isLocked up to date before the test below reads it.
    if (auto* own = dynamic_cast<Table4_Stove*>(stove)) own->checkSecondStove();
    if (!StationRoutes::cooks(stove->gameObject(), *item)) continue;
    if (!stove->isFree || stove->isLocked) continue;
    // Reached with an index above 0 only when the stoves before it could not take the egg, so the
    // egg is destroyed rather than tried further on.
    if (tutorialKeepsStoveForFirst(i)) {
      engine::logDebug("Egg ", item->name(), " destroyed: only the first stove takes eggs in this tutorial");
      item->destroy();
      return;
    }
    // Taken now, not when the egg lands: an egg tapped during the animation looks further on.
    stove->isFree = false;
    u = static_cast<int>(i);
    item->setActive(false);
    item1 = engine::Ref<engine::GameObject>(item);
    pending_.emplace_back(item);
    station_support::playEffect(&SoundManager::itemTapSound);
    showEggAnimation(i, true);
    // The routine gets references, not raw pointers, because the egg or the stove may be gone when
    // the wait ends.
    startRoutine(PauseforAnimation(engine::Ref<engine::GameObject>(item), engine::Ref<Stove>(stove), i));
    return;
  }
  // No stove in the list could take the egg.
  item->destroy();
}

engine::Routine Table4_StoveManager::PauseforAnimation(engine::Ref<engine::GameObject> egg,
                                                       engine::Ref<Stove> stove, std::size_t animation) {
  co_await engine::wait(kEggAnimationSeconds);
  // The wait is over, so the egg leaves the list whichever branch follows.
  std::erase_if(pending_, [&](const auto& e) { return !e || e == egg; });
  engine::GameObject* e = egg.get();
  Stove* s = stove.get();
  if (!e || e->destroying()) {
    // The egg went during its animation: its stove is free again.
    if (s && !s->itemOnStove) s->isFree = true;
  } else if (!s || s->itemOnStove) {
    // The stove is gone or something else lies on it, so the egg has nowhere to land.
    engine::logError("Egg ", e->name(), " lost its stove during the egg animation; destroyed");
    e->destroy();
  } else {
    // The egg was hidden when it was reserved; it is shown again before the stove takes it.
    e->setActive(true);
    s->getItem(e);
  }
  // Runs after each of the three outcomes, so the animation doesn't stay on over the stove.
  showEggAnimation(animation, false);
}

void Table4_StoveManager::showEggAnimation(std::size_t index, bool on) {
  engine::Animator* animation = index < Egg_Animation1.size() ? Egg_Animation1[index].get() : nullptr;
  if (!animation) return;
  // The object is switched on before its flag is set and off only after the flag is cleared, so it
  // is active for both changes.
  if (on) animation->gameObject().setActive(true);
  animation->setBool(kAnimationFlag, on);
  if (!on) animation->gameObject().setActive(false);
}

void Table4_StoveManager::visitFields(engine::FieldVisitor& v) {
  StoveManager::visitFields(v);
  v("u", u);
  v("item1", item1);
  v("Egg_Animation1", Egg_Animation1);
  v("lastTutorialLevel", lastTutorialLevel);
}
