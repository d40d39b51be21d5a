#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/services/WallClock.h"

namespace engine {

// The device's clock moved by a fixed amount, so timers that run on the wall clock (energy,
// notifications) can be tried on the real program: a run can start at a chosen local time, or
// hours ahead of the last, and the clock then runs at the real pace.
class ShiftedClock : public WallClock {
 public:
  // What a user asked for: a signed offset ("+90m", "-2h", "+1d", "+3600s", "+500ms") or a local
  // start time ("2024-05-01T12:00" or "2024-05-01T12:00:30", a space in place of the T).
  struct Setting {
    enum class Kind { Offset, Start };
    Kind kind = Kind::Offset;
    std::int64_t milliseconds = 0;  // the offset, or the start as WallClock counts it
    bool operator==(const Setting&) const = default;
  };
  // Nullopt for anything else, out-of-range amounts and dates that do not exist included.
  static std::optional<Setting> parse(std::string_view text);
  // Says what `setting` does, for a log line.
  static std::string describe(const Setting& setting);

  ShiftedClock(std::unique_ptr<WallClock> device, const Setting& setting);

  int64_t localMilliseconds() const override { return device_->localMilliseconds() + offset_; }
  std::int64_t offset() const { return offset_; }

 private:
  std::unique_ptr<WallClock> device_;
  std::int64_t offset_;
};

}  // namespace engine
