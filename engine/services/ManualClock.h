#pragma once

#include <cstdint>

#include "engine/services/WallClock.h"

namespace engine {

// A wall clock that only moves when told to, for tests and the headless runner.
class ManualClock : public WallClock {
 public:
  explicit ManualClock(int64_t localMilliseconds = 0) : now_(localMilliseconds) {}

  int64_t localMilliseconds() const override { return now_; }

  void set(int64_t localMilliseconds) { now_ = localMilliseconds; }
  void advance(int64_t milliseconds) { now_ += milliseconds; }
  void advanceSeconds(int64_t seconds) { now_ += seconds * 1000; }

 private:
  int64_t now_;
};

}  // namespace engine
