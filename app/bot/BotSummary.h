#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

namespace app::bot {

// How a job went for the bot: the line `panquette --bot` prints.
struct BotSummary {
  int level = 0;
  int job = 0;
  // "success", or how the job was lost: "task missed", "side target broken", "undecided" (no end
  // within the bot's time), "unsupported kitchen" (a restaurant the bot does not know).
  std::string result = "undecided";
  int coins = 0;  // the level's coins, doubling included, combo coins not
  int dishes = 0;
  int thumbs = 0;
  int customersServed = 0;  // left with every dish they ordered
  int customersLost = 0;    // left with a dish missing: out of patience, or sent away at the end
  double gameSeconds = 0.0;
  double wallMilliseconds = 0.0;
  int taps = 0;
  double tapDelay = 0.0;
  std::uint64_t seed = 0;

  bool won() const { return result == "success"; }
  nlohmann::ordered_json toJson() const;
};

}  // namespace app::bot
