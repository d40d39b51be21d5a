#include "kitchen/OrderServingScript.h"

#include "engine/core/ComponentRegistry.h"

PANQUETTE_REGISTER_COMPONENT(OrderServingScript);

void OrderServingScript::DoActiveItems() {
  // filled in with the station framework
}

void OrderServingScript::onTap(const engine::TapEvent&) {
  // The concrete dish acts on its own tap.
}

void OrderServingScript::resetProductID() {
  // filled in with the station framework
}

void OrderServingScript::onServingAction() {}

void OrderServingScript::autoServePowerUpisActive() {
  // filled in with the station framework
}

void OrderServingScript::findId() {}

void OrderServingScript::increaseDoubleTapCounter() {}

void OrderServingScript::start() {}

void OrderServingScript::stopDoubleTapCoroutine() {
  // filled in with the station framework
}

engine::Routine OrderServingScript::startDoubleTapCoroutine() {
  // filled in with the station framework
  co_return;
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
