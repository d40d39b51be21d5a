#pragma once

#include "services/notifications/NotificationScheduler.h"

// Shows a notification through the desktop's notification service (libnotify over D-Bus). False,
// with a log line, when there is no such service (no session bus, no notification daemon).
bool showDesktopNotification(const LocalNotification& notification);

namespace engine {
class World;
}

// Puts the desktop's notifications in place of the world's scheduler: the schedule kept in the
// data folder, due ones shown through showDesktopNotification while the game runs. Nothing (with a
// line) when the world has no data folder or clock.
void useDesktopNotifications(engine::World& world);
