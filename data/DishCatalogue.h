#pragma once

#include <string>
#include <string_view>
#include <vector>

// The recipes of the 43 dishes of the four restaurants, in catalogue order. A dish id is "T" + the
// restaurant's table number (1 to 4) + "_" + a family letter and a variant digit; its ingredients
// are ingredient ids of GameConstants, plate or base item first (the order of the order bubble).
struct DishRecipe {
  int tableNumber;  // 0 to 3: the restaurant of the "T1_" .. "T4_" dishes
  std::string id;
  std::vector<std::string> ingredients;
};

class DishCatalogue {
 public:
  DishCatalogue() = delete;

  static const std::vector<DishRecipe>& dishes();
  // The recipe of a dish id; null for an id that is no dish.
  static const DishRecipe* find(std::string_view dishId);
};
