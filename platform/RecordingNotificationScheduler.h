#pragma once

#include <vector>

#include "services/notifications/NotificationScheduler.h"

// The local stand-in of the device's notifications: keeps what is pending, in order.
class RecordingNotificationScheduler final : public NotificationScheduler {
 public:
  void schedule(const LocalNotification& notification) override;
  void cancelAll() override { pending_.clear(); }

  const std::vector<LocalNotification>& pending() const { return pending_; }

 private:
  std::vector<LocalNotification> pending_;
};
