/*
 * Brings a ready dish into its slot in two tweened legs and then makes it a child of the holder.
 * The slot is claimed before the flight starts, and moveGoesOn is asked during and after each leg,
 * so a dish that was served or a holder that was freed stops the move.
 */
#include "kitchen/ReadyToServeItemHolder.h"

#include "engine/base/Log.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/tween/TweenSystem.h"
#include "kitchen/OrderServingScript.h"
#include "kitchen/StationSupport.h"

PANQUETTE_REGISTER_COMPONENT(ReadyToServeItemHolder);

// Does not test isFree or isLocked itself; the caller has to choose a holder with room.
void ReadyToServeItemHolder::placeItemOnPosition(engine::GameObject* item) {
  if (station_support::isGone(item, "ReadyToServeItemHolder::placeItemOnPosition")) return;
  isFree = false;
  // No method here clears this reference, so it counts only while isFree is false.
  placedItem_ = engine::Ref<engine::GameObject>(item);
  item->setParent(gameObject().parent(), /*keepWorldPosition=*/true);
  item->setLocalScale({1.0f, 1.0f});
  leg(*item, 0);
}

void ReadyToServeItemHolder::leg(engine::GameObject& item, std::size_t point) {
  auto* tweens = world().system<engine::TweenSystem>();
  // An index past the end and an empty entry both give null. With a single point, leg 0 runs and
  // leg 1 settles the dish at the approach point.
  engine::GameObject* target = point < positionOfItem.size() ? positionOfItem[point].get() : nullptr;
  if (!tweens || !target) {
    engine::logError("Holder ", gameObject().name(), " has no point ", point,
                     "; the dish settles where it is");
    settle(item);
    return;
  }
  engine::Ref<ReadyToServeItemHolder> self(this);
  engine::Ref<engine::GameObject> dish(&item);
  engine::Tween& move = tweens->move(item, target->position(), reachingTime, engine::TweenSpace::World);
  const engine::TweenHandle handle = move.handle();
  // A dish served or trashed while it moves in is left to its new road.
  move.onUpdate([self, dish, tweens, handle] {
    ReadyToServeItemHolder* holder = self.get();
    engine::GameObject* d = dish.get();
    if (!holder || !d || !holder->moveGoesOn(*d)) tweens->kill(handle);
  });
  move.onComplete([self, dish, point] {
    ReadyToServeItemHolder* holder = self.get();
    engine::GameObject* d = dish.get();
    // Asked again here, since the dish may have left after the last update.
    if (!holder || !d || !holder->moveGoesOn(*d)) return;
    // Both legs take reachingTime, so 0.5 would bring the dish to rest after one second.
    if (point == 0) {
      holder->leg(*d, 1);
    } else {
      holder->settle(*d);
    }
  });
}

void ReadyToServeItemHolder::settle(engine::GameObject& item) {
  item.setParent(&gameObject(), /*keepWorldPosition=*/true);
  // The scale is relative to the parent, so it is set again under the new one.
  item.setLocalScale({1.0f, 1.0f});
}

bool ReadyToServeItemHolder::moveGoesOn(const engine::GameObject& item) const {
  if (isFree || placedItem_.get() != &item) return false;
  if (auto* dish = item.getComponent<OrderServingScript>(); dish && dish->isInFlight()) return false;
  return true;
}

// A resting dish is found below the holder; one still flying hangs under the holder's parent and
// is found through placedItem_.
bool ReadyToServeItemHolder::holds(const engine::GameObject& item) const {
  if (gameObject().isAncestorOf(item)) return true;
  return !isFree && placedItem_.get() == &item;
}

void ReadyToServeItemHolder::upgradeHolders() {
  gameObject().setActive(true);
  // This also stops a move in progress, because moveGoesOn is false for a free holder.
  isFree = true;
  isLocked = false;
}

void ReadyToServeItemHolder::visitFields(engine::FieldVisitor& v) {
  v("isFree", isFree);
  v("isLocked", isLocked);
  v("unlockNumber", unlockNumber);
  v("reachingTime", reachingTime);
  v("positionOfItem", positionOfItem);
}
