#pragma once

#include <cstdint>
#include <string>

// One local notification as the game asks for it.
struct LocalNotification {
  int id = 0;
  std::int64_t delaySeconds = 0;
  std::string title;
  std::string message;
  std::string ticker = "Ticker";
  std::string smallIcon;  // one of the platform's built-in small icons, by name
  float smallIconColour[4] = {0.0f, 0.5f, 0.0f, 1.0f};
  std::string largeIcon = "app_icon";
  bool sound = true;
  bool vibration = true;
  bool light = true;
};

// The device's local notifications: scheduled ones belong to the platform and outlive the game.
// The world holds one as a service; headless runs and tests use a recording stand-in.
class NotificationScheduler {
 public:
  virtual ~NotificationScheduler() = default;
  virtual void schedule(const LocalNotification& notification) = 0;
  // Cancels every notification the game has scheduled.
  virtual void cancelAll() = 0;
};
