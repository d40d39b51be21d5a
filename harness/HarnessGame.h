#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "app/GameApp.h"
#include "engine/services/ShiftedClock.h"

namespace harness {

// The real game, headless, on a given save, with the moves the harnesses make on it: play the
// next levels through the map, replay a job, go shopping on the map, tap at random.
class HarnessGame {
 public:
  HarnessGame(const std::filesystem::path& saveFolder, std::uint64_t seed,
              std::optional<engine::ShiftedClock::Setting> clock = std::nullopt);

  app::GameApp& app() { return *game_; }

  // Starts a scene by name; false with a line on stderr when it cannot.
  bool start(const std::string& scene);
  // Plays from the level map while there are levels of this build to win (the restaurant-4
  // kitchen), else replays a random job of them in its kitchen.
  void play(std::mt19937_64& random);
  // On the level map with enough coins and gems to buy: taps `taps` random buttons that take taps,
  // with a little time between them (upgrades, boosters, energy and level buttons alike).
  void shop(std::mt19937_64& random, int taps);
  // Taps a random point of the design area, then lets 1 to 12 frames run.
  void tapAnywhere(std::mt19937_64& random);
  // Taps a random button that takes taps now, if there is one; then lets 1 to 30 frames run.
  bool tapAButton(std::mt19937_64& random);

 private:
  std::unique_ptr<app::GameApp> game_;
};

}  // namespace harness
