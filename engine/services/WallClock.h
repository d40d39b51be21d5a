#pragma once

#include <cstdint>
#include <optional>

namespace engine {

// The device's local date and time as milliseconds since 0001-01-01 00:00 in the proleptic
// Gregorian calendar: the stored time stamps of the game are 100-ns ticks of local time since year
// 1 divided by 10,000, and this count matches them. Game code reads it through this interface so
// tests can set the time.
class WallClock {
 public:
  virtual ~WallClock() = default;

  virtual int64_t localMilliseconds() const = 0;

  // The count for a civil local date and time; nullopt for a date that does not exist (month 13,
  // 30 February, year 0) or a time field out of range.
  static std::optional<int64_t> civilMilliseconds(int year, int month, int day, int hour = 0, int minute = 0,
                                                  int second = 0, int millisecond = 0);
};

}  // namespace engine
