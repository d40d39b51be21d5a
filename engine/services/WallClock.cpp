/*
 * Validates a civil date and time, then counts whole days since year 1 and adds the time of day in
 * milliseconds.
 */
#include "engine/services/WallClock.h"

#include <chrono>

namespace engine {
namespace {

// Days from 0001-01-01 to 1970-01-01, the epoch of std::chrono::sys_days.
constexpr int64_t kDaysBeforeUnixEpoch = 719162;
constexpr int64_t kMillisecondsPerDay = 86'400'000;

}  // namespace

std::optional<int64_t> WallClock::civilMilliseconds(int year, int month, int day, int hour, int minute,
                                                    int second, int millisecond) {
  // Ranges are tested before the conversion below because chrono's month and day do not reliably
  // hold values above 255.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31) return std::nullopt;
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
      millisecond > 999) {
    return std::nullopt;
  }
  const std::chrono::year_month_day date{std::chrono::year{year},
                                         std::chrono::month{static_cast<unsigned>(month)},
                                         std::chrono::day{static_cast<unsigned>(day)}};
  if (!date.ok()) return std::nullopt;
  const int64_t days = std::chrono::sys_days{date}.time_since_epoch().count() + kDaysBeforeUnixEpoch;
  // 1970-01-02 00:00:01.500 is day 719,163, giving 62,135,683,200,000 + 1,500; 0001-01-01 00:00
  // gives 0.
  return days * kMillisecondsPerDay + ((hour * 60 + minute) * 60 + second) * int64_t{1000} + millisecond;
}

}  // namespace engine
