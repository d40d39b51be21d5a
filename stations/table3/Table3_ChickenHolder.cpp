/*
 * Keeps track of which places hold a chicken and flies new ones to them. upgradeHolders must run
 * first, because it sizes havingChicken, and an empty list offers no place. A caller asks
 * getFreePosition for an index and passes it to placeItemOnPosition, which claims the place at
 * once and starts the flight. arrived finishes the landing and makes the chicken tappable;
 * releasePosition opens the place again when the chicken leaves.
 */
#include "stations/table3/Table3_ChickenHolder.h"

#include <algorithm>

#include "data/GameConstants.h"
#include "engine/base/Log.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Image.h"
#include "kitchen/StationSupport.h"
#include "stations/StationSteps.h"
#include "stations/table3/Table3_Chicken.h"

PANQUETTE_REGISTER_COMPONENT(Table3_ChickenHolder);

namespace support = station_steps;

namespace {
constexpr int kMostPlaces = 3;
// The only level at which a landing chicken sends its tutorial id.
constexpr int kTutorialLevel = 53;
}  // namespace

void Table3_ChickenHolder::upgradeHolders() {
  int level = support::preference(*this, GameConstants::upgradeTable3ChickenSteamer);
  unlockNumber = level;
  if (const std::string* s = support::spriteForLevel(upgradedSprite, level, *this, "upgradedSprite")) {
    support::showSprite(&gameObject(), *s, true);
  }
  if (const std::string* s = support::spriteForLevel(onionImages, level, *this, "onionImages")) {
    if (engine::Image* decoration = onion.get()) decoration->setSprite(*s);
  }
  // The pictures above were looked up with the raw level; only the place count is clamped. Level 5
  // is logged and treated as 2, giving up to three places.
  if (level < 0 || level >= kMostPlaces) {
    engine::logError("Chicken holder ", gameObject().name(), ": steamer level ", level, " has no place set");
    level = std::clamp(level, 0, kMostPlaces - 1);
  }
  const auto& places = level == 2 ? upgradePositions3 : level == 1 ? upgradePositions2 : upgradePositions1;
  // A place set shorter than the batch gives as many places as it has: a chicken never flies to a
  // place that is not there.
  const std::size_t count = std::min<std::size_t>(static_cast<std::size_t>(level) + 1, places.size());
  // For example, level 2 with only two spots listed logs an error and opens two places.
  if (count < static_cast<std::size_t>(level) + 1) {
    engine::logError("Chicken holder ", gameObject().name(), " has ", places.size(), " places for level ",
                     level);
  }
  havingChicken.assign(count, false);
  // The list grows but never shrinks. Spots left over from a larger set do no harm, since
  // havingChicken limits which indexes are used.
  if (positionOfItem.size() < places.size()) positionOfItem.resize(places.size());
  std::copy(places.begin(), places.end(), positionOfItem.begin());
}

bool Table3_ChickenHolder::isAnyPositionFree() {
  return std::find(havingChicken.begin(), havingChicken.end(), false) != havingChicken.end();
}

// The lowest free index wins: with places taken, free, taken it returns 1.
int Table3_ChickenHolder::getFreePosition() {
  const auto free = std::find(havingChicken.begin(), havingChicken.end(), false);
  return free == havingChicken.end() ? -1 : static_cast<int>(free - havingChicken.begin());
}

void Table3_ChickenHolder::releasePosition(int positionNumber) {
  // An index outside the current places is ignored, such as one kept from before the places were
  // rebuilt as a smaller set.
  if (positionNumber < 0 || positionNumber >= static_cast<int>(havingChicken.size())) return;
  havingChicken[static_cast<std::size_t>(positionNumber)] = false;
}

void Table3_ChickenHolder::placeItemOnPosition(engine::GameObject* item, int positionNumber) {
  if (station_support::isGone(item, "Table3_ChickenHolder::placeItemOnPosition")) return;
  const auto place = static_cast<std::size_t>(positionNumber);
  // The sign is tested on the int, because a negative number turns into a huge value once cast to
  // size_t.
  if (positionNumber < 0 || place >= havingChicken.size()) {
    engine::logError("Chicken holder ", gameObject().name(), " has no place ", positionNumber, "; ",
                     item->name(), " destroyed");
    item->destroy();
    return;
  }
  // Claimed before the flight starts, so a second chicken of the same batch gets another place.
  havingChicken[place] = true;
  auto* chicken = item->getComponent<Table3_Chicken>();
  auto* tweens = world().system<engine::TweenSystem>();
  if (tweens) tweens->scale(*item, 1.0f, reachingTime);
  // It flies under the holder's parent and keeps its world position, so changing parents doesn't
  // make it jump.
  item->setParent(gameObject().parent(), /*keepWorldPosition=*/true);
  if (chicken) {
    // These two values identify the landing: arrived compares them to tell whether the chicken is
    // still meant for this place.
    chicken->table3_ChickenHolder = engine::Ref<Table3_ChickenHolder>(this);
    chicken->aquireNumber = positionNumber;
    chicken->hasArrived = false;
    if (engine::GameObject* particles = chicken->unlockParticles.get()) particles->setActive(false);
  }
  item->setLocalScale({1.0f, 1.0f});
  engine::GameObject* spot = place < positionOfItem.size() ? positionOfItem[place].get() : nullptr;
  // With no tweens or no spot to fly to, the chicken lands where it is, so it can still be tapped.
  if (!tweens || !spot) {
    arrived(*item, positionNumber);
    return;
  }
  engine::Ref<Table3_ChickenHolder> self(this);
  // Both ends are held by reference and tested on landing, as the holder or the chicken may be
  // gone by then.
  engine::Ref<engine::GameObject> flying(item);
  tweens->move(*item, spot->position(), reachingTime, engine::TweenSpace::World)
      .onComplete([self, flying, positionNumber] {
        if (Table3_ChickenHolder* holder = self.get(); holder && flying)
          holder->arrived(*flying, positionNumber);
      });
}

void Table3_ChickenHolder::arrived(engine::GameObject& chicken, int positionNumber) {
  auto* c = chicken.getComponent<Table3_Chicken>();
  // Rebuilt places or a chicken that went elsewhere: not this holder's any more.
  if (c && (c->table3_ChickenHolder.get() != this || c->aquireNumber != positionNumber)) return;
  if (support::economyLevel(nullptr) == kTutorialLevel) station_support::sendTutorialId("T3_B1");
  // Only now does it become the holder's child, placed ahead of its other children.
  chicken.setParent(&gameObject(), /*keepWorldPosition=*/true);
  chicken.setAsFirstSibling();
  chicken.setLocalScale({1.0f, 1.0f});
  // Set last, since this is what lets the chicken's onTap accept a tap.
  if (c) c->hasArrived = true;
}

void Table3_ChickenHolder::visitFields(engine::FieldVisitor& v) {
  Table3_ReadyToServeItemHolder::visitFields(v);
  v("upgradePositions1", upgradePositions1);
  v("upgradePositions2", upgradePositions2);
  v("upgradePositions3", upgradePositions3);
  v("upgradedSprite", upgradedSprite);
  v("onionImages", onionImages);
  v("onion", onion);
}
