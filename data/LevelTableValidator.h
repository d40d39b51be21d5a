#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "data/LevelTable.h"

// Checks a whole level table before it ships: every job must load (LevelTableReader's layout and
// integer types), belong to its level's restaurant, order only that restaurant's dishes, have a
// positive target that the job's customers can reach, and every level must award its key.
class LevelTableValidator {
 public:
  struct Rules {
    int levels = 90;
    int minCustomers = 4;
  };

  // The restaurant number ("GP_NO") of a level: 3 for levels 1 to 10, 0 for 11 to 30, 1 for 31 to 50
  // and 2 from 51 on.
  static int restaurantOfLevel(int level);
  // Coins a dish earns at the default prices, without combos or boosters; 0 for an unknown id.
  static int defaultDishValue(const std::string& dishId);

  // One line per problem, naming the level and job; empty when the table is sound.
  static std::vector<std::string> validate(const LevelTable& table, const Rules& rules);
  static std::vector<std::string> validate(const nlohmann::json& table, const Rules& rules);
  static std::vector<std::string> validate(const nlohmann::json& table) { return validate(table, Rules{}); }
};
