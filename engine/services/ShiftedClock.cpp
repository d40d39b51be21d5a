/*
 * Turns a user's text into a Setting, describes it, and builds a clock that adds one fixed offset
 * to the device's clock. parse() tries the signed offset first and then the start time; no text
 * fits both, as one must begin with a sign and the other with a digit. The constructor reduces
 * either kind to an offset, so reading the time afterwards is a single addition.
 */
#include "engine/services/ShiftedClock.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <utility>

namespace engine {
namespace {

// Ten years either way is far more than any timer of the game needs, and keeps every sum in range.
constexpr std::int64_t kMaxOffset = 10LL * 366 * 86'400'000;

// Reads a field made up wholly of decimal digits. std::from_chars alone would take "-5" as a valid
// two-character field, so the loop refuses the sign.
std::optional<int> digits(std::string_view text) {
  int value = 0;
  if (text.empty()) return std::nullopt;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
  }
  return value;
}

// "+90m" becomes 90 * 60'000 = 5'400'000. The shortest valid form has three characters: sign,
// digit and unit.
std::optional<std::int64_t> parseOffset(std::string_view text) {
  if (text.size() < 3 || (text[0] != '+' && text[0] != '-')) return std::nullopt;
  const bool negative = text[0] == '-';
  text.remove_prefix(1);
  struct Unit {
    std::string_view suffix;
    std::int64_t milliseconds;
  };
  // "ms" before "s", so "500ms" is not read as 500 "m" followed by an "s".
  static constexpr Unit kUnits[] = {
      {"ms", 1}, {"s", 1000}, {"m", 60'000}, {"h", 3'600'000}, {"d", 86'400'000}};
  for (const Unit& unit : kUnits) {
    if (!text.ends_with(unit.suffix)) continue;
    const std::string_view number = text.substr(0, text.size() - unit.suffix.size());
    std::int64_t amount = 0;
    // The sign has been removed already; without this check from_chars would accept a second one,
    // as in "+-5m".
    if (number.empty() || number.front() < '0' || number.front() > '9') return std::nullopt;
    const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), amount);
    if (ec != std::errc() || end != number.data() + number.size()) return std::nullopt;
    // Dividing the limit instead of multiplying the amount avoids overflow. For days the quotient
    // is 3660, so "+3660d" passes and "+3661d" does not.
    if (amount > kMaxOffset / unit.milliseconds) return std::nullopt;
    return (negative ? -amount : amount) * unit.milliseconds;
  }
  return std::nullopt;
}

// YYYY-MM-DDTHH:MM[:SS], a space allowed for the T.
std::optional<std::int64_t> parseStart(std::string_view text) {
  // The two exact lengths, without and with seconds, make every fixed position read below lie
  // inside the text.
  if (text.size() != 16 && text.size() != 19) return std::nullopt;
  if (text[4] != '-' || text[7] != '-' || (text[10] != 'T' && text[10] != ' ') || text[13] != ':') {
    return std::nullopt;
  }
  if (text.size() == 19 && text[16] != ':') return std::nullopt;
  const auto year = digits(text.substr(0, 4));
  const auto month = digits(text.substr(5, 2));
  const auto day = digits(text.substr(8, 2));
  const auto hour = digits(text.substr(11, 2));
  const auto minute = digits(text.substr(14, 2));
  const auto second = text.size() == 19 ? digits(text.substr(17, 2)) : std::optional<int>(0);
  if (!year || !month || !day || !hour || !minute || !second) return std::nullopt;
  // The code above checks the layout and the digits but no ranges: a month of 13 reaches
  // civilMilliseconds as it stands.
  return WallClock::civilMilliseconds(*year, *month, *day, *hour, *minute, *second);
}

}  // namespace

std::optional<ShiftedClock::Setting> ShiftedClock::parse(std::string_view text) {
  if (auto amount = parseOffset(text)) return Setting{Setting::Kind::Offset, *amount};
  if (auto when = parseStart(text)) return Setting{Setting::Kind::Start, *when};
  return std::nullopt;
}

std::string ShiftedClock::describe(const Setting& setting) {
  if (setting.kind == Setting::Kind::Offset) {
    char text[64];
    // The forced sign shows the direction: 5'400'000 ms prints as "+5400.000 s".
    std::snprintf(text, sizeof text, "%+.3f s", static_cast<double>(setting.milliseconds) / 1000.0);
    return std::string("moved by ") + text + " from the device's clock";
  }
  // Back from WallClock's count to a civil date: days since 0001-01-01 to days since 1970.
  constexpr std::int64_t kDaysBeforeUnixEpoch = 719162;
  // Day 0 is 0001-01-01, so day 719162 is 1970-01-01. A remainder of 45'000'000 ms on that day
  // prints as 12:30:00. Division truncates toward zero, so the split into date and time holds for
  // counts that are not negative.
  const std::int64_t days = setting.milliseconds / 86'400'000;
  const std::int64_t ms = setting.milliseconds % 86'400'000;
  const std::chrono::year_month_day date{
      std::chrono::sys_days{std::chrono::days{days - kDaysBeforeUnixEpoch}}};
  char text[64];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u %02lld:%02lld:%02lld", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                static_cast<long long>(ms / 3'600'000), static_cast<long long>(ms / 60'000 % 60),
                static_cast<long long>(ms / 1000 % 60));
  return std::string("started at ") + text + " local time, then running at the real pace";
}

// device_ is declared before offset_ and so is initialized first; offset_ must read the member,
// because the parameter has been moved from. The device must not be null. A start of 1'000'000
// with the device at 400'000 gives an offset of 600'000, and time then advances with the device.
ShiftedClock::ShiftedClock(std::unique_ptr<WallClock> device, const Setting& setting)
    : device_(std::move(device)),
      offset_(setting.kind == Setting::Kind::Offset ? setting.milliseconds
                                                    : setting.milliseconds - device_->localMilliseconds()) {}

}  // namespace engine
