/*
 * Keeps one number, totalToDecrease, that stands for seconds or for customers left. In a timed
 * level the routine tikkingClock lowers it once a second; otherwise subtractCustomer lowers it,
 * and isTimeRunning keeps the two apart. Each way of starting the clock first stops the routine
 * held in timeCoroutine, so two clocks do not tick together.
 */
#include "kitchen/TimerOrCustomer.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "kitchen/UiMAnager.h"

PANQUETTE_REGISTER_COMPONENT(TimerOrCustomer);

void TimerOrCustomer::setTargetIconAndText(int iconNumber, int totalTarget) {
  totalToDecrease = totalTarget;
  iconNumberActive = iconNumber;
  if (iconNumber >= 0 && iconNumber < static_cast<int>(customerOrTimerSprite.size())) {
    if (customerOfTimer) customerOfTimer->setSprite(customerOrTimerSprite[iconNumber]);
  } else {
    engine::logError("TimerOrCustomer: no mode icon for ", iconNumber, " (", customerOrTimerSprite.size(),
                     " set)");
  }
  showCount();
}

void TimerOrCustomer::subtractCustomer() {
  if (isTimeRunning) return;
  totalToDecrease -= 1;
  showCount();
}

// Started with 3, it shows 2, 1 and 0 after one, two and three seconds, then reports the time-out.
engine::Routine TimerOrCustomer::tikkingClock() {
  isTimeRunning = true;
  co_await engine::wait(1.0);
  while (true) {
    totalToDecrease -= 1;
    showCount();
    if (totalToDecrease <= 0) {
      isTimeRunning = false;
      // This routine is finished as far as the clock goes; forget its handle before the time-out
      // runs, so nothing stops a routine that is in the middle of its last step.
      timeCoroutine = {};
      if (uiManager) uiManager->timeEndOfLevel();
      co_return;
    }
    co_await engine::wait(1.0);
  }
}

void TimerOrCustomer::runClock() {
  stopHeldClock();
  timeCoroutine = startRoutine(tikkingClock());
}

// Works only while the clock is still marked as running: after stopTime or a time-out the flag is
// false and nothing restarts.
void TimerOrCustomer::resumeClockTime() {
  if (!isTimeRunning) return;
  stopHeldClock();
  timeCoroutine = startRoutine(tikkingClock());
}

void TimerOrCustomer::stopTime() {
  if (!isTimeRunning) return;
  isTimeRunning = false;
  stopHeldClock();
}

void TimerOrCustomer::addSecondsTime() {
  // The flag drops here and the new routine sets it again when it begins.
  if (isTimeRunning) {
    isTimeRunning = false;
    stopHeldClock();
  }
  totalToDecrease += timeToAdd;
  stopHeldClock();
  timeCoroutine = startRoutine(tikkingClock());
}

// The count shows at once: after a continue the display must not keep showing 0 customers.
void TimerOrCustomer::decreaseCustomer() { setCustomersLeft(4); }

void TimerOrCustomer::setCustomersLeft(int customers) {
  totalToDecrease = customers;
  showCount();
}

// Clears the handle as well, so a second call finds nothing to stop.
void TimerOrCustomer::stopHeldClock() {
  if (timeCoroutine) stopRoutine(timeCoroutine);
  timeCoroutine = {};
}

void TimerOrCustomer::showCount() {
  if (textOfTask) textOfTask->setText(std::to_string(totalToDecrease));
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
