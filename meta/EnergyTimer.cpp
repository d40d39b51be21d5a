/*
 * Converts between saved time-stamp text and the whole refill periods that have passed, using
 * integers throughout so that partial periods are dropped.
 */
#include "meta/EnergyTimer.h"

#include <algorithm>
#include <charconv>

namespace energy_timer {

std::optional<std::int64_t> parseStamp(const std::string& text) {
  if (text.empty()) return std::nullopt;
  std::int64_t value = 0;
  const char* first = text.data();
  const char* last = text.data() + text.size();
  auto [end, error] = std::from_chars(first, last, value);
  // from_chars stops at the first character it cannot use, so "12x" parses as 12 but fails the end
  // check.
  if (error != std::errc() || end != last) return std::nullopt;
  return value;
}

std::string formatStamp(std::int64_t milliseconds) { return std::to_string(milliseconds); }

std::int64_t elapsedMilliseconds(std::int64_t then, std::int64_t now) {
  if (now <= then) return 0;
  // Stamps from a damaged save can be far apart; the difference saturates instead of overflowing.
  if (then < 0 && now > INT64_MAX + then) return INT64_MAX;
  return now - then;
}

int livesDue(std::int64_t minutesSinceBase, int alreadyRestored, int refillMinutes, int missing) {
  if (refillMinutes <= 0 || missing <= 0 || minutesSinceBase <= 0) return 0;
  // 95 minutes at 30 per life gives 3 periods; with 1 already restored, 2 are due.
  const std::int64_t periods = minutesSinceBase / refillMinutes - std::max(0, alreadyRestored);
  return static_cast<int>(std::clamp<std::int64_t>(periods, 0, missing));
}

}  // namespace energy_timer
