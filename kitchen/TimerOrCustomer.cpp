#include "kitchen/TimerOrCustomer.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "kitchen/UiMAnager.h"

PANQUETTE_REGISTER_COMPONENT(TimerOrCustomer);

void TimerOrCustomer::setTargetIconAndText(int, int) {
  // filled in with the kitchen interface
}

void TimerOrCustomer::subtractCustomer() {
  // filled in with the kitchen interface
}

engine::Routine TimerOrCustomer::tikkingClock() {
  // filled in with the kitchen interface
  co_return;
}

void TimerOrCustomer::runClock() {
  // filled in with the kitchen interface
}

void TimerOrCustomer::resumeClockTime() {
  // filled in with the kitchen interface
}

void TimerOrCustomer::stopTime() {
  // filled in with the kitchen interface
}

void TimerOrCustomer::addSecondsTime() {
  // filled in with the kitchen interface
}

void TimerOrCustomer::decreaseCustomer() {
  // filled in with the kitchen interface
}

void TimerOrCustomer::visitFields(engine::FieldVisitor& v) {
  v("uiManager", uiManager);
  v("textOfTask", textOfTask);
  v("customerOfTimer", customerOfTimer);
  v("customerOrTimerSprite", customerOrTimerSprite);
  v("isTimeRunning", isTimeRunning);
  v("iconNumberActive", iconNumberActive);
  v("totalToDecrease", totalToDecrease);
  v("timeToAdd", timeToAdd);
}
