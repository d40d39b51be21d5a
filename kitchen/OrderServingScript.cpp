/*
 * Holds what servable dishes share: the claim and trash flags, the auto-serve switch and the
 * double-tap rule. A concrete dish overrides the empty hooks and passes its own throw-away action
 * to applyDoubleTapRule, which keeps the tap count and one timed window that sets it back to zero.
 */
#include "kitchen/OrderServingScript.h"

#include "data/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "kitchen/StationSupport.h"

PANQUETTE_REGISTER_COMPONENT(OrderServingScript);

void OrderServingScript::DoActiveItems() {
  station_support::applyUnlockRule(*this, byDefaultUnlock, unlockParticles);
}

void OrderServingScript::onTap(const engine::TapEvent&) {
  // The concrete dish acts on its own tap.
}

void OrderServingScript::resetProductID() { idOfProduct.clear(); }

void OrderServingScript::onServingAction() {}

void OrderServingScript::autoServePowerUpisActive() {
  isClickable = false;
  isAutoServeOn = true;
}

void OrderServingScript::findId() {}

void OrderServingScript::increaseDoubleTapCounter() {}

void OrderServingScript::start() {}

// Ends the timer but leaves doubleTap as it is, which lets applyDoubleTapRule restart the window
// without losing the first tap.
void OrderServingScript::stopDoubleTapCoroutine() {
  if (doubleTapCorouitne) stopRoutine(doubleTapCorouitne);
  doubleTapCorouitne = {};
}

engine::Routine OrderServingScript::startDoubleTapCoroutine() {
  co_await engine::wait(0.5);
  doubleTap = 0;
}

void OrderServingScript::applyDoubleTapRule(const std::function<void()>& throwAway) {
  if (isInFlight()) {
    engine::logDebug("Tap on ", gameObject().name(), " ignored: it is already on its way");
    return;
  }
  // Taps at 0 s and 0.4 s count 1 and then 2, so the second throws the dish away; a tap at 0.6 s
  // instead finds the count back at 0.
  doubleTap += 1;
  if (doubleTap > 1) {
    station_support::playEffect(&SoundManager::trashSound);
    if (auto* image = getComponent<engine::Image>()) image->setRaycastTarget(false);
    if (throwAway) throwAway();
  }
  stopDoubleTapCoroutine();
  // Checked after throwAway, which may have deactivated the dish; the window is started on an
  // active object only.
  if (gameObject().activeInHierarchy()) doubleTapCorouitne = startRoutine(startDoubleTapCoroutine());
}

void OrderServingScript::visitFields(engine::FieldVisitor& v) {
  v("orderNames", orderNames);
  v("idOfProduct", idOfProduct);
  v("unlockParticles", unlockParticles);
  v("priceOfServingItem", priceOfServingItem);
  v("isDrink", isDrink);
  v("isServed", isServed);
  v("isSentToCustomer", isSentToCustomer);
  v("isClickable", isClickable);
  v("byDefaultUnlock", byDefaultUnlock);
  v("isAutoServeOn", isAutoServeOn);
  v("doubleTap", doubleTap);
}
