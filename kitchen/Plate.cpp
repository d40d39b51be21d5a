/*
 * Collects a dish on a plate and clears it away again. An add-on passes from its adAdOn method
 * through commonThings, which places it, to scalePlate, which books its name and price, plays the
 * squash and has the id worked out anew. Once the dish is served or trashed, doFreePlates empties
 * the plate, sends it home hidden and lets reappear show it after a short tween. The slot flags
 * and the in-flight state inherited from OrderServingScript decide whether an add-on may land.
 */
#include "kitchen/Plate.h"

#include "data/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Image.h"
#include "kitchen/StationSupport.h"
#include "kitchen/TappingItems.h"

PANQUETTE_REGISTER_COMPONENT(Plate);

void Plate::onTap(const engine::TapEvent&) {
  // Plates are served through their plate manager.
}

void Plate::onServingAction() { doFreePlates(); }

void Plate::upgradeItems() {}

void Plate::placeMainItemInPlate(engine::GameObject*) {}

void Plate::scalePlate(engine::GameObject* item) {
  if (station_support::isGone(item, "Plate::scalePlate")) return;
  auto* laid = item->getComponent<TappingItems>();
  // An object without TappingItems has no name or price to book, so it leaves the order and the
  // total unchanged.
  if (!laid) {
    engine::logError("Plate ", gameObject().name(), ": ", item->name(), " is no ingredient; not booked");
    return;
  }
  station_support::playEffect(&SoundManager::placePlateSound);
  orderNames.push_back(laid->nameOfItem);
  squash();
  priceOfServingItem += laid->priceOfItem;
  // Comes after the name is appended, since the id is worked out from orderNames.
  findId();
}

void Plate::squash() {
  engine::GameObject* container = parentOfItems.get();
  auto* tweens = world().system<engine::TweenSystem>();
  if (!container || !tweens) return;
  // A landing during a running squash starts the chain again from where the container is.
  tweens->kill(*container);
  engine::Sequence& chain = tweens->sequence();
  chain.setTarget(*container);
  // Each stretch is followed by a return to full size, with smaller swings each time; the whole
  // chain lasts 0.34 s and ends at scale 1.
  const struct {
    engine::Vec2 to;
    float seconds;
  } steps[] = {{{1.3f, 0.8f}, 0.1f},  {{1.0f, 1.0f}, 0.1f},  {{1.0f, 1.2f}, 0.05f},
               {{1.0f, 1.0f}, 0.05f}, {{1.0f, 1.1f}, 0.02f}, {{1.0f, 1.0f}, 0.02f}};
  for (const auto& step : steps) chain.append(tweens->scale(*container, step.to, step.seconds));
}

// The add-on checks share this test, so a plate that is claimed or being trashed refuses add-ons
// even when its slots are empty.
bool Plate::slotFree(bool taken) const { return isMainItemPlaced && !taken && !isInFlight(); }

bool Plate::canAdOn1Added() { return slotFree(isAdOn1Added); }

bool Plate::canAdOn2Added() { return slotFree(isAdOn2Added); }

bool Plate::canAdOn3Added() { return slotFree(isAdOn3Added); }

bool Plate::canAdOn4Added() { return slotFree(isAdOn4Added); }

bool Plate::canAdOn5Added() { return slotFree(isAdOn5Added); }

void Plate::adAdOn1(engine::GameObject* item) {
  isAdOn1Added = true;
  commonThings(item);
}

void Plate::adAdOn2(engine::GameObject* item) {
  isAdOn2Added = true;
  commonThings(item);
}

void Plate::adAdOn3(engine::GameObject* item) {
  isAdOn3Added = true;
  commonThings(item);
}

void Plate::adAdOn4(engine::GameObject* item) {
  isAdOn4Added = true;
  commonThings(item);
}

void Plate::adAdOn5(engine::GameObject* item) {
  isAdOn5Added = true;
  commonThings(item);
}

void Plate::commonThings(engine::GameObject* item) {
  if (station_support::isGone(item, "Plate::commonThings")) return;
  station_support::playEffect(&SoundManager::itemTapSound);
  // The item is moved in world space first, and the reparenting then keeps that position, so it
  // lies on the spot whatever the container's own offset.
  if (engine::GameObject* spot = positionOfItems.get()) item->setPosition(spot->position());
  if (engine::GameObject* container = parentOfItems.get()) {
    item->setParent(container, /*keepWorldPosition=*/true);
  } else {
    engine::logError("Plate ", gameObject().name(), " has no parentOfItems; the add-on stays where it is");
  }
  // Set once the item has its new parent, so the scale is relative to the container and the item
  // is squashed along with it.
  item->setLocalScale({1.0f, 1.0f});
  scalePlate(item);
}

// Returns the plate to its empty state. Unlock and upgrade fields are left alone, since they
// belong to the level and not to the dish.
void Plate::doFreePlates() {
  idOfProduct.clear();
  orderNames.clear();
  isAdOn1Added = false;
  isMainItemPlaced = false;

  // Both routines are stopped before the plate is hidden, so no wait left from the old dish
  // carries over to the next one.
  stopDoubleTapCoroutine();
  if (autoServeCoroutine) stopRoutine(autoServeCoroutine);
  autoServeCoroutine = {};
  priceOfServingItem = 0;
  doubleTap = 0;

  engine::GameObject& plate = gameObject();
  // Hidden before the move, so the jump back home is not seen.
  plate.setActive(false);
  if (engine::GameObject* home = originalPosition.get()) plate.setPosition(home->position());

  isAdOn2Added = false;
  isAdOn3Added = false;
  isAdOn4Added = false;
  isAdOn5Added = false;
  isSentToCustomer = false;
  isBeingTrashed = false;

  auto* tweens = world().system<engine::TweenSystem>();
  if (engine::GameObject* container = parentOfItems.get()) {
    // A squash still running would overwrite the scale set on the next line.
    if (tweens) tweens->kill(*container);
    container->setLocalScale({1.0f, 1.0f});
    for (const auto& child : container->children()) child->destroy();
  }

  // Without a tween system there is no delay to wait for, and the plate must still come back.
  if (!tweens) {
    reappear();
    return;
  }
  // Whatever still drives the plate (a flight, an earlier reset) ends here, without its callbacks.
  tweens->kill(plate);
  engine::Ref<Plate> self(this);
  // The 0.3 s tween also serves as the pause before the plate returns; its callback goes through a
  // reference because the plate may be destroyed in that time.
  tweens->scale(plate, engine::Vec2{1.0f, 1.0f}, 0.3f).onComplete([self] {
    if (Plate* p = self.get()) p->reappear();
  });
}

void Plate::reappear() {
  gameObject().setActive(true);
  // Undoes applyDoubleTapRule, which stops the image taking taps when a dish is thrown away.
  if (auto* image = getComponent<engine::Image>()) image->setRaycastTarget(true);
}

void Plate::serveAutoITem() {
  if (!isAutoServeOn || !gameObject().activeInHierarchy() || !isMainItemPlaced) return;
  // A repeated request replaces the running wait, so its 0.5 s start afresh and one wait at most
  // is pending.
  if (autoServeCoroutine) stopRoutine(autoServeCoroutine);
  // servePlateAuto is virtual, so a derived plate's own version is the one started here.
  autoServeCoroutine = startRoutine(servePlateAuto());
}

engine::Routine Plate::servePlateAuto() { co_await engine::wait(0.5); }

void Plate::serveReadyItems() { serveAutoITem(); }

void Plate::visitFields(engine::FieldVisitor& v) {
  OrderServingScript::visitFields(v);
  v("originalPosition", originalPosition);
  v("positionOfItems", positionOfItems);
  v("parentOfItems", parentOfItems);
  v("nameOfItem", nameOfItem);
  v("isAdOn1Added", isAdOn1Added);
  v("isAdOn2Added", isAdOn2Added);
  v("isAdOn3Added", isAdOn3Added);
  v("isAdOn4Added", isAdOn4Added);
  v("isAdOn5Added", isAdOn5Added);
  v("isMainItemPlaced", isMainItemPlaced);
  v("isLocked", isLocked);
  v("isUpgraded", isUpgraded);
  v("unlockedNumber", unlockedNumber);
}
