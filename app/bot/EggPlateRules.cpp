/*
 * Decides from the ids already on a plate whether one more topping fits, with no state kept
 * between calls.
 */
#include "app/bot/EggPlateRules.h"

#include <algorithm>

#include "data/GameConstants.h"

namespace app::bot {
namespace {

bool holds(const std::vector<std::string>& onPlate, const std::string& id) {
  return std::find(onPlate.begin(), onPlate.end(), id) != onPlate.end();
}

}  // namespace

bool EggPlateRules::takes(const std::vector<std::string>& onPlate, const std::string& topping) {
  using C = GameConstants;
  if (holds(onPlate, topping)) return false;
  if (topping == C::table4EggBreadAddon) return true;
  if (!holds(onPlate, C::table4EggBreadAddon)) return false;
  // Either member of a family shuts out the other family but not its own partner: on bread with
  // yellow jam, blueberries are accepted and chocolate is refused.
  const bool jamFamily = holds(onPlate, C::table4BlueBerries) || holds(onPlate, C::table4Yellowjam);
  const bool fruitFamily = holds(onPlate, C::table4Strawberry) || holds(onPlate, C::table4Choco);
  if (topping == C::table4BlueBerries || topping == C::table4Yellowjam) return !fruitFamily;
  if (topping == C::table4Strawberry || topping == C::table4Choco) return !jamFamily;
  return false;
}

}  // namespace app::bot
