#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class UiMAnager;

// The level clock of a timer level, or the customers-left count of a customer-count level.
class TimerOrCustomer : public engine::Component {
 public:
  // Sets the mode icon (0 clock, 1 customers) and the starting number.
  void setTargetIconAndText(int iconNumber, int totalTarget);
  // One customer sent: the count goes down, only while the clock is not running.
  void subtractCustomer();
  // The clock: one second off every second; at 0 the level's time is out.
  engine::Routine tikkingClock();
  // Starts the clock.
  void runClock();
  // Restarts the clock after the pause dialog, from its current count.
  void resumeClockTime();
  // Stops the clock.
  void stopTime();
  // The extra-time continue: adds timeToAdd seconds and restarts the clock.
  void addSecondsTime();
  // The extra-customers continue: four customers to go.
  void decreaseCustomer();
  // The extra-customers continue of a job with fewer than four customers: that many to go.
  void setCustomersLeft(int customers);

  void visitFields(engine::FieldVisitor& v) override;

  engine::Ref<UiMAnager> uiManager;
  engine::Ref<engine::Text> textOfTask;
  engine::Ref<engine::Image> customerOfTimer;      // the mode icon
  std::vector<std::string> customerOrTimerSprite;  // [0] clock, [1] customers
  engine::RoutineHandle timeCoroutine;             // the running clock
  bool isTimeRunning = false;
  int iconNumberActive = 0;
  int totalToDecrease = 0;  // seconds or customers left
  int timeToAdd = 0;        // seconds of an extra-time continue

 private:
  void stopHeldClock();
  void showCount();
};
