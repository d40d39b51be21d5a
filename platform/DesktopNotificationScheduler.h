#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "services/notifications/NotificationScheduler.h"

namespace engine {
class WallClock;
}

// The desktop's notifications: there is no system scheduler that outlives the game here, so the
// schedule is kept in a file of the data folder (due times on the wall clock) and each notification
// is shown through the desktop's notification service once it is due while the game runs (at the
// next start when it fell due while the game was closed). A damaged schedule file is dropped with
// an error line.
class DesktopNotificationScheduler final : public NotificationScheduler {
 public:
  static constexpr const char* kFileName = "notifications.json";
  static constexpr std::size_t kMaxPending = 64;

  // Shows one notification; false when the desktop refused it (it is then dropped, with a line).
  using Display = std::function<bool(const LocalNotification&)>;

  struct Pending {
    LocalNotification notification;
    std::int64_t dueMilliseconds = 0;
  };

  DesktopNotificationScheduler(std::filesystem::path file, const engine::WallClock& clock, Display display);

  void schedule(const LocalNotification& notification) override;
  void cancelAll() override;

  // Shows, in due order, every notification whose time has come, and forgets it.
  void showDue();
  const std::vector<Pending>& pending() const { return pending_; }

  // Reads a schedule file's text; nullopt when it is damaged (not a list of at most kMaxPending
  // notifications with whole-number ids and due times and texts for title, message and icon).
  static std::optional<std::vector<Pending>> parse(const std::string& text);

 private:
  void load();
  void save() const;

  std::filesystem::path file_;
  const engine::WallClock& clock_;
  Display display_;
  std::vector<Pending> pending_;
};

// Runs the scheduler's showDue about once a second of real time.
class DesktopNotificationPump final : public engine::WorldSystem {
 public:
  explicit DesktopNotificationPump(DesktopNotificationScheduler& scheduler) : scheduler_(scheduler) {}
  void afterUpdate(engine::World& world) override;

 private:
  DesktopNotificationScheduler& scheduler_;
  double nextCheck_ = 0.0;
};
