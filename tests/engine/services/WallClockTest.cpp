/*
 * Checks the conversion of civil dates to milliseconds since year one, then two clocks that report
 * local time on that scale. The manual clock is moved by hand across calendar boundaries. The
 * system clock is compared with the C++ clock under several time zones.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>

#include "ScopedEnv.h"
#include "engine/services/ManualClock.h"
#include "engine/services/SystemClock.h"
#include "engine/services/WallClock.h"

namespace engine {
namespace {

// Values of the platform convention (DateTime ticks of the date / 10,000).
TEST(WallClock, CivilDatesConvertToMillisecondsSinceYearOne) {
  struct Case {
    int y, mo, d, h, mi, s, ms;
    int64_t expected;
  };
  // The 2024-02-29 row can be worked out from the one above it: 59 days add 5,097,600,000 and
  // 12:34:56.789 adds 45,296,789. The last row is the final millisecond of year 9999.
  const Case cases[] = {
      {1, 1, 1, 0, 0, 0, 0, 0},
      {1, 1, 2, 0, 0, 0, 0, 86'400'000},
      {1600, 3, 1, 0, 0, 0, 0, 50'464'684'800'000},
      {1970, 1, 1, 0, 0, 0, 0, 62'135'596'800'000},
      {2000, 1, 1, 0, 0, 0, 0, 63'082'281'600'000},
      {2024, 1, 1, 0, 0, 0, 0, 63'839'664'000'000},
      {2024, 2, 29, 12, 34, 56, 789, 63'844'806'896'789},
      {9999, 12, 31, 23, 59, 59, 999, 315'537'897'599'999},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WallClock::civilMilliseconds(c.y, c.mo, c.d, c.h, c.mi, c.s, c.ms), c.expected)
        << c.y << "-" << c.mo << "-" << c.d;
  }
}

TEST(WallClock, DatesThatDoNotExistAreRefused) {
  EXPECT_FALSE(WallClock::civilMilliseconds(2023, 2, 29));
  EXPECT_FALSE(WallClock::civilMilliseconds(1900, 2, 29));  // century, not a leap year
  EXPECT_TRUE(WallClock::civilMilliseconds(2000, 2, 29));   // divisible by 400: leap year
  EXPECT_FALSE(WallClock::civilMilliseconds(2024, 4, 31));
  EXPECT_FALSE(WallClock::civilMilliseconds(2024, 13, 1));
  EXPECT_FALSE(WallClock::civilMilliseconds(0, 1, 1));
  // Hour 24, minute 60 and millisecond 1000 are refused, not carried into the next unit.
  EXPECT_FALSE(WallClock::civilMilliseconds(2024, 1, 1, 24));
  EXPECT_FALSE(WallClock::civilMilliseconds(2024, 1, 1, 0, 60));
  EXPECT_FALSE(WallClock::civilMilliseconds(2024, 1, 1, 0, 0, 0, 1000));
}

TEST(WallClock, ManualClockAdvancesAcrossDayAndYearEnds) {
  ManualClock clock(*WallClock::civilMilliseconds(2023, 12, 31, 23, 59, 59, 500));
  clock.advance(500);
  EXPECT_EQ(clock.localMilliseconds(), WallClock::civilMilliseconds(2024, 1, 1));
  // 59 days from January 1 are the 31 of January and 28 more, which lands on the leap day.
  clock.advanceSeconds(59 * 86'400);
  EXPECT_EQ(clock.localMilliseconds(), WallClock::civilMilliseconds(2024, 2, 29));
}

int64_t unixNowMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// The system clock must apply the local zone: with TZ set, local = UTC + offset.
TEST(WallClock, SystemClockReadsLocalTimeOfTheZone) {
  constexpr int64_t unixEpoch = 62'135'596'800'000;
  struct Case {
    const char* tz;
    int64_t offsetMs;
  };
  // POSIX TZ strings count offsets westwards, so "PQT-3" is three hours ahead of UTC and
  // "PQT+5:30" is behind it. That is why the signs in the two columns are opposite.
  const Case cases[] = {{"UTC0", 0}, {"PQT-3", 3 * 3'600'000}, {"PQT+5:30", -(5 * 60 + 30) * 60'000}};
  for (const Case& c : cases) {
    test::ScopedEnv tz("TZ", c.tz);
    // Makes the C library read TZ again after the change.
    tzset();
    // The two UTC readings bracket the local one, so the check needs no tolerance for time passing
    // between the calls.
    const int64_t before = unixNowMs();
    const int64_t local = SystemClock().localMilliseconds();
    const int64_t after = unixNowMs();
    EXPECT_GE(local, before + unixEpoch + c.offsetMs) << c.tz;
    EXPECT_LE(local, after + unixEpoch + c.offsetMs) << c.tz;
  }
  tzset();
}

}  // namespace
}  // namespace engine
