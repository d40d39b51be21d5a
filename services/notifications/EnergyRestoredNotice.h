#pragma once

namespace engine {
class World;
}

namespace notifications {

// Asks for the "Energy Restored" notice ten minutes ahead through the world's
// NotificationScheduler. False, with a log line, when the world has none.
bool requestEnergyRestored(engine::World& world);

}  // namespace notifications
