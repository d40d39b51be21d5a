#include "services/notifications/EnergyRestoredNotice.h"

#include <limits>

#include "engine/base/Log.h"
#include "engine/core/World.h"
#include "engine/services/Random.h"
#include "services/notifications/NotificationScheduler.h"

namespace notifications {

bool requestEnergyRestored(engine::World& world) {
  engine::logDebug("I Got Call");
  auto* scheduler = world.service<NotificationScheduler>();
  if (!scheduler) {
    engine::logError("notifications: no scheduler; the energy notice is not scheduled");
    return false;
  }
  LocalNotification notice;
  // Any non-negative 32-bit id but the largest.
  auto* random = world.service<engine::Random>();
  notice.id = random ? random->range(0, std::numeric_limits<int>::max()) : 0;
  notice.delaySeconds = 10 * 60;
  notice.title = "Energy Restored";
  notice.message = "Serve variety of dishes!";
  notice.smallIcon = "bell";
  scheduler->schedule(notice);
  return true;
}

}  // namespace notifications
