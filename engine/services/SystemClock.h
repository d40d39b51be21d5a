#pragma once

#include "engine/services/WallClock.h"

namespace engine {

// The real clock of the device, in the local time zone the C library reports (TZ applied).
class SystemClock : public WallClock {
 public:
  int64_t localMilliseconds() const override;
};

}  // namespace engine
