/*
 * Turns a job's summary into one JSON object for printing, with the two measured times rounded.
 */
#include "app/bot/BotSummary.h"

#include <cmath>

namespace app::bot {
namespace {

// To `places` decimals, so the line reads 52.87 rather than 52.870000000000005.
double rounded(double value, int places) {
  // Shifts the wanted decimals left of the point, rounds and shifts back: 52.8749 at 2 places
  // becomes 5287.49, then 5287, then 52.87.
  const double scale = std::pow(10.0, places);
  return std::round(value * scale) / scale;
}

}  // namespace

nlohmann::ordered_json BotSummary::toJson() const {
  // ordered_json keeps the keys in this order, where plain json would sort them by name.
  return nlohmann::ordered_json{{"level", level},
                                {"job", job},
                                {"result", result},
                                {"coins", coins},
                                {"dishes", dishes},
                                {"thumbs", thumbs},
                                {"customers_served", customersServed},
                                {"customers_lost", customersLost},
                                {"game_seconds", rounded(gameSeconds, 2)},
                                {"wall_ms", rounded(wallMilliseconds, 1)},
                                {"taps", taps},
                                {"bot_delay", tapDelay},
                                {"seed", seed}};
}

}  // namespace app::bot
