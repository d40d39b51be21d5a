#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The clock arithmetic of the energy refill. Time stamps are the decimal text of local
// milliseconds since year 1 (the save format); these helpers never let a bad stamp or a clock set
// back turn into negative time or into more energy than is missing.
namespace energy_timer {

// The stamp's milliseconds; nullopt for empty text, anything but decimal digits (one leading '-'
// allowed) or a number beyond 64 bits.
std::optional<std::int64_t> parseStamp(const std::string& text);
std::string formatStamp(std::int64_t milliseconds);

// now - then, or 0 when the clock went back.
std::int64_t elapsedMilliseconds(std::int64_t then, std::int64_t now);

// Lives earned since the period's base time: whole refill periods in `minutesSinceBase` beyond
// the `alreadyRestored` lives, at most `missing`, never below 0. A refill time of 0 or less earns
// nothing.
int livesDue(std::int64_t minutesSinceBase, int alreadyRestored, int refillMinutes, int missing);

}  // namespace energy_timer
