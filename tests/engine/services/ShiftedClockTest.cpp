#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/services/ManualClock.h"
#include "engine/services/ShiftedClock.h"

namespace engine {
namespace {

using Setting = ShiftedClock::Setting;
using Kind = Setting::Kind;

TEST(ShiftedClock, ParsesOffsetsAndStartTimes) {
  struct Case {
    const char* text;
    std::optional<Setting> expected;
  };
  const auto start = [](int y, int mo, int d, int h, int mi, int s) {
    return Setting{Kind::Start, *WallClock::civilMilliseconds(y, mo, d, h, mi, s)};
  };
  const Case cases[] = {
      {"+90m", Setting{Kind::Offset, 90 * 60'000}},
      {"-2h", Setting{Kind::Offset, -2 * 3'600'000}},
      {"+1d", Setting{Kind::Offset, 86'400'000}},
      {"+3600s", Setting{Kind::Offset, 3'600'000}},
      {"+500ms", Setting{Kind::Offset, 500}},
      {"-0s", Setting{Kind::Offset, 0}},
      {"2024-05-01T12:00", start(2024, 5, 1, 12, 0, 0)},
      {"2024-02-29 23:59:30", start(2024, 2, 29, 23, 59, 30)},
      // Refused: no sign, no unit, a unit it does not know, junk, out of range, dates that do not
      // exist, a time field out of range, half a date.
      {"90m", std::nullopt},
      {"+90", std::nullopt},
      {"+9w", std::nullopt},
      {"+-5m", std::nullopt},
      {"+5m ", std::nullopt},
      {"+99999999d", std::nullopt},
      {"+9223372036854775807ms", std::nullopt},
      {"2023-02-29T00:00", std::nullopt},
      {"2024-05-01T24:00", std::nullopt},
      {"2024-05-01T12:00:61", std::nullopt},
      {"2024-5-1T12:00", std::nullopt},
      {"2024-05-01", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ShiftedClock::parse(c.text), c.expected) << '"' << c.text << '"';
  }
}

// The clock keeps the device's pace: a start time holds at the moment it is set and moves on
// with the device from there.
TEST(ShiftedClock, MovesWithTheDeviceFromItsSetting) {
  const std::int64_t deviceNow = *WallClock::civilMilliseconds(2025, 1, 10, 8, 0);
  for (const Setting& setting : {*ShiftedClock::parse("-2h"), *ShiftedClock::parse("2024-05-01T12:00")}) {
    auto device = std::make_unique<ManualClock>(deviceNow);
    ManualClock& deviceClock = *device;
    ShiftedClock clock(std::move(device), setting);
    const std::int64_t first =
        setting.kind == Kind::Offset ? deviceNow + setting.milliseconds : setting.milliseconds;
    EXPECT_EQ(clock.localMilliseconds(), first);
    deviceClock.advanceSeconds(90);
    EXPECT_EQ(clock.localMilliseconds(), first + 90'000);
  }
}

TEST(ShiftedClock, DescribesItsSettingForTheLog) {
  EXPECT_EQ(ShiftedClock::describe(*ShiftedClock::parse("2024-05-01T12:00:30")),
            "started at 2024-05-01 12:00:30 local time, then running at the real pace");
  EXPECT_EQ(ShiftedClock::describe(*ShiftedClock::parse("-90m")),
            "moved by -5400.000 s from the device's clock");
}

}  // namespace
}  // namespace engine
