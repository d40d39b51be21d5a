#pragma once

#include <string>
#include <vector>

namespace app::bot {

// What a player of the egg and coffee restaurant learns of its plates: a topping goes to the first
// plate, in the plates' order, that will take it; bread goes first on an egg, once; every other
// topping needs the bread, fills its place once, and blueberry sprinkles and jam never share a
// plate with strawberry or chocolate.
class EggPlateRules {
 public:
  // `onPlate`: the ingredient ids of what lies on a plate that holds its egg and is at rest.
  static bool takes(const std::vector<std::string>& onPlate, const std::string& topping);
};

}  // namespace app::bot
