/*
 * Splits the system time into whole seconds and a millisecond remainder, turns the seconds into
 * local calendar fields and lets civilMilliseconds count them, so the result jumps when the zone's
 * offset changes.
 */
#include "engine/services/SystemClock.h"

#include <chrono>
#include <ctime>

#include "engine/base/Log.h"

namespace engine {

int64_t SystemClock::localMilliseconds() const {
  using namespace std::chrono;
  const auto now = time_point_cast<milliseconds>(system_clock::now());
  // Rounding down keeps the fraction within 0..999 before 1970 too: -1 ms becomes second -1 plus
  // 999.
  const auto whole = floor<std::chrono::seconds>(now);
  const int64_t fraction = (now - whole).count();
  const std::time_t seconds = system_clock::to_time_t(whole);

  std::tm local{};
  if (localtime_r(&seconds, &local) == nullptr) {
    logError("SystemClock: local time unavailable, using UTC");
    gmtime_r(&seconds, &local);
  }
  // A leap second (tm_sec 60) is folded into the last regular second.
  const int second = local.tm_sec > 59 ? 59 : local.tm_sec;
  const auto civil = civilMilliseconds(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                                       local.tm_min, second);
  return civil.value_or(0) + fraction;
}

}  // namespace engine
