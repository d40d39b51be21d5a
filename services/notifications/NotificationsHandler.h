#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// Schedules the game's local notifications. When it first becomes active it replaces every pending
// notification of the game by one reminder 23 hours ahead.
class NotificationsHandler : public engine::Component {
 public:
  static engine::Ref<NotificationsHandler> instance;

  void awake() override;
  void start() override;

  void DefaultNotification();
  // The energy notice, ten minutes ahead, through the live handler's world.
  static void BellDailyRewNotification();
  void MessageDailyRewNotification();
};
