/*
 * Logs each scheduled notification's title and delay, then appends it, so duplicates are kept.
 */
#include "platform/RecordingNotificationScheduler.h"

#include "engine/base/Log.h"

void RecordingNotificationScheduler::schedule(const LocalNotification& notification) {
  engine::logDebug("notification scheduled: ", notification.title, " in ", notification.delaySeconds, " s");
  pending_.push_back(notification);
}
