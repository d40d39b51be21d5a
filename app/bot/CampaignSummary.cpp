/*
 * Turns a campaign's totals into one JSON object for printing, with the level range joined into a
 * single text, so levels 3 to 7 read "3-7".
 */
#include "app/bot/CampaignSummary.h"

#include <cmath>

namespace app::bot {
namespace {

// Rounds half away from zero: 1234.56 at 1 place becomes 12345.6, then 12346, then 1234.6.
double rounded(double value, int places) {
  const double scale = std::pow(10.0, places);
  return std::round(value * scale) / scale;
}

}  // namespace

nlohmann::ordered_json CampaignSummary::toJson() const {
  nlohmann::ordered_json line{{"campaign", std::to_string(firstLevel) + "-" + std::to_string(lastLevel)},
                              {"result", result},
                              {"levels_completed", levelsCompleted},
                              {"jobs_played", jobsPlayed},
                              {"jobs_won", jobsWon},
                              {"map_taps", mapTaps},
                              {"seconds", rounded(seconds, 2)},
                              {"wall_ms", rounded(wallMilliseconds, 1)},
                              {"seed", seed}};
  // The key is left out when there is no notice, so a reader of the line must not count on it.
  if (!notice.empty()) line["notice"] = notice;
  return line;
}

}  // namespace app::bot
