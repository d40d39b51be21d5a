#pragma once

#include <cstdint>
#include <string>

namespace engine {
class World;
}

namespace notifications {

// Schedules one notification through the world's NotificationScheduler, under a fresh random id
// (any non-negative 32-bit value but the largest). False, with a log line, when the world has none.
bool scheduleNotice(engine::World& world, std::int64_t delaySeconds, const std::string& title,
                    const std::string& message, const std::string& smallIcon);

// Asks for the "Energy Restored" notice ten minutes ahead through the world's
// NotificationScheduler. False, with a log line, when the world has none.
bool requestEnergyRestored(engine::World& world);

}  // namespace notifications
