#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/services/ShiftedClock.h"

namespace app {

// What the command line asks of `panquette`.
struct AppOptions {
  std::optional<std::filesystem::path> dataDir;
  std::optional<std::string> scene;
  std::optional<std::uint64_t> seed;
  bool headless = false;
  std::optional<std::filesystem::path> screenshot;
  std::optional<int> frames;
  std::optional<std::filesystem::path> script;
  // The wall clock the game reads (energy, notifications): moved by an offset or started at a
  // local time; empty: $PANQUETTE_CLOCK, else the device's clock.
  std::optional<engine::ShiftedClock::Setting> clock;
  // Either given alone means the other's first: --job 2 is level 1 job 2, --level 5 is job 1.
  std::optional<int> level;
  std::optional<int> job;
  // With --bot headless, --level, --job and --seed may each be a range FIRST-LAST: level, job and
  // seed then hold the first, these the last, and one process plays every job of the ranges.
  std::optional<int> lastLevel;
  std::optional<int> lastJob;
  std::optional<std::uint64_t> lastSeed;
  bool botJobs() const { return lastLevel || lastJob || lastSeed; }
  // The bot plays the job (see KitchenBot); botDelay is the least time between its taps.
  bool bot = false;
  std::optional<double> botDelay;
  // With --bot: the bot plays these levels (first, last) one job each through the level map.
  std::optional<std::pair<int, int>> campaign;
  bool software = false;
  bool fullscreen = false;
  bool verbose = false;  // debug lines on stderr too
  bool help = false;
};

// Reads the flags (see help()). Anything it does not know, a missing or malformed value, a flag
// given twice or flags that cannot go together is an error, which the app reports with exit code 2.
class CommandLine {
 public:
  static constexpr int kMaxFrames = 10'000'000;
  static constexpr int kLevels = 90;
  static constexpr int kJobs = 3;
  static constexpr double kMaxBotDelay = 60.0;

  struct Result {
    AppOptions options;
    std::string error;
    bool ok() const { return error.empty(); }
  };

  // The arguments after the program name.
  static Result parse(const std::vector<std::string>& args);
  static std::string help();
};

}  // namespace app
