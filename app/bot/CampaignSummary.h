#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

namespace app::bot {

// How a run through the level map went: the closing line of `panquette --bot --campaign`.
struct CampaignSummary {
  int firstLevel = 0;
  int lastLevel = 0;
  // "complete" (every level up to the last was won), "not in this build" (the map refused the
  // kitchen of the next level; `notice` is its text), or why the run stopped: "blocked" (a notice
  // the bot cannot get past, such as no energy), "lost" (a level lost too often in a row),
  // "unsupported kitchen", "wrong start" (the save's next level is not the first asked for),
  // "undecided" (stopped before the end, or nothing to tap for too long).
  std::string result = "undecided";
  std::string notice;
  int levelsCompleted = 0;  // the save's highest completed level at the end
  int jobsPlayed = 0;
  int jobsWon = 0;
  int mapTaps = 0;
  double seconds = 0.0;  // the game's frames, in seconds of its own clock
  double wallMilliseconds = 0.0;
  std::uint64_t seed = 0;

  // The range was played as far as this build allows.
  bool ok() const { return result == "complete" || result == "not in this build"; }
  nlohmann::ordered_json toJson() const;
};

}  // namespace app::bot
