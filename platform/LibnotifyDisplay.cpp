/*
 * Connects the notification scheduler to libnotify. useDesktopNotifications installs a file-backed
 * scheduler as the world's service, and a pump that drives it. When an entry falls due, the
 * scheduler calls showDesktopNotification; a false answer only adds a log line there, as the entry
 * has already left the schedule.
 */
#include "platform/LibnotifyDisplay.h"

#include <libnotify/notify.h>

#include "engine/base/Log.h"
#include "engine/core/World.h"
#include "engine/services/DataFolder.h"
#include "engine/services/WallClock.h"
#include "platform/DesktopNotificationScheduler.h"

namespace {

// The desktop's icon names for the game's small icons.
const char* iconName(const std::string& smallIcon) {
  if (smallIcon == "heart") return "emblem-favorite";
  if (smallIcon == "bell") return "appointment-soon";
  if (smallIcon == "message") return "mail-unread";
  return "dialog-information";
}

}  // namespace

bool showDesktopNotification(const LocalNotification& notification) {
  // Initialised at the first notification, and tried again on a later one if that failed.
  if (!notify_is_initted() && !notify_init("Panquette")) {
    engine::logWarning("notifications: the desktop has no notification service");
    return false;
  }
  NotifyNotification* shown = notify_notification_new(
      notification.title.c_str(), notification.message.c_str(), iconName(notification.smallIcon));
  GError* error = nullptr;
  const bool ok = notify_notification_show(shown, &error);
  if (!ok) {
    engine::logWarning("notifications: \"", notification.title, "\" was not shown (",
                       error ? error->message : "?", ")");
    if (error) g_error_free(error);
  }
  // Releases the reference taken at creation, whether or not the notification was shown.
  g_object_unref(G_OBJECT(shown));
  return ok;
}

void useDesktopNotifications(engine::World& world) {
  auto* folder = world.service<engine::DataFolder>();
  auto* clock = world.service<engine::WallClock>();
  auto file = folder ? folder->file(DesktopNotificationScheduler::kFileName) : std::nullopt;
  if (!file || !clock) {
    engine::logWarning("notifications: no data folder or clock; they are only recorded");
    return;
  }
  // The scheduler keeps a reference to the clock and the pump one to the scheduler, so each must
  // outlive its user.
  auto& scheduler = world.setService<NotificationScheduler>(
      std::make_unique<DesktopNotificationScheduler>(*file, *clock, showDesktopNotification));
  // The cast holds because the service set just above is of this very type.
  world.addSystem(
      std::make_unique<DesktopNotificationPump>(static_cast<DesktopNotificationScheduler&>(scheduler)));
}
