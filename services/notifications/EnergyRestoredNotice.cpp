/*
 * Builds a LocalNotification and hands it to the world's scheduler. requestEnergyRestored is
 * scheduleNotice with fixed texts and a delay of 600 seconds; fields not set here keep the
 * defaults of LocalNotification.
 */
#include "services/notifications/EnergyRestoredNotice.h"

#include <limits>

#include "engine/base/Log.h"
#include "engine/core/World.h"
#include "engine/services/Random.h"
#include "services/notifications/NotificationScheduler.h"

namespace notifications {

bool scheduleNotice(engine::World& world, std::int64_t delaySeconds, const std::string& title,
                    const std::string& message, const std::string& smallIcon) {
  auto* scheduler = world.service<NotificationScheduler>();
  if (!scheduler) {
    engine::logError("notifications: no scheduler; \"", title, "\" is not scheduled");
    return false;
  }
  LocalNotification notice;
  auto* random = world.service<engine::Random>();
  // Without a Random service each notice gets id 0, so ids are then no longer distinct.
  notice.id = random ? random->range(0, std::numeric_limits<int>::max()) : 0;
  notice.delaySeconds = delaySeconds;
  notice.title = title;
  notice.message = message;
  notice.smallIcon = smallIcon;
  scheduler->schedule(notice);
  // Means the notice was handed over; schedule itself reports nothing back.
  return true;
}

bool requestEnergyRestored(engine::World& world) {
  engine::logDebug("I Got Call");
  return scheduleNotice(world, 10 * 60, "Energy Restored", "Serve variety of dishes!", "bell");
}

}  // namespace notifications
