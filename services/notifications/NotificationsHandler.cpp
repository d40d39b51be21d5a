/*
 * Schedules the game's reminders as a component of the world. awake publishes the object through
 * `instance`, and start clears old notices and sets the 23-hour one anew, so that reminder counts
 * from the latest start.
 */
#include "services/notifications/NotificationsHandler.h"

#include "engine/base/Log.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "services/notifications/EnergyRestoredNotice.h"
#include "services/notifications/NotificationScheduler.h"

engine::Ref<NotificationsHandler> NotificationsHandler::instance;

PANQUETTE_REGISTER_COMPONENT(NotificationsHandler);

void NotificationsHandler::awake() { instance = engine::Ref<NotificationsHandler>(this); }

void NotificationsHandler::start() {
  // Must come before DefaultNotification, or the new reminder would be cancelled too.
  if (auto* scheduler = world().service<NotificationScheduler>()) scheduler->cancelAll();
  DefaultNotification();
}

void NotificationsHandler::DefaultNotification() {
  notifications::scheduleNotice(world(), 23 * 60 * 60, "Panquette", "Customer are hungry! Please serve them!",
                                "heart");
}

void NotificationsHandler::BellDailyRewNotification() {
  // Takes the world from `instance`; when that is empty, nothing is scheduled.
  NotificationsHandler* handler = instance.get();
  if (!handler) {
    // requestEnergyRestored logs the same line, so it appears on both paths.
    engine::logDebug("I Got Call");
    engine::logError("notifications: no notifications handler; the energy notice is not scheduled");
    return;
  }
  notifications::requestEnergyRestored(handler->world());
}

void NotificationsHandler::MessageDailyRewNotification() {
  // The delay is in seconds.
  notifications::scheduleNotice(world(), 7, "Daily Reward", "GO Grab Your Daily Reward", "message");
}
