/*
 * Holds the fixed list of dishes and looks them up by id. The list is built once, inside dishes(),
 * and find scans that same list, so both hand out views of one shared, unchanging set of recipes.
 * Ingredient ids come from GameConstants rather than being spelled out here, which keeps a recipe
 * in step when a constant's text changes.
 */
#include "data/DishCatalogue.h"

#include "data/GameConstants.h"

// The first field of a row counts from 0 while the id counts from 1, so a "T3_" dish carries 2;
// keep both in step when adding a row. Variant digits may have gaps: "T4_A2" is followed by
// "T4_A5", so don't derive ids by counting.
const std::vector<DishRecipe>& DishCatalogue::dishes() {
  using C = GameConstants;
  // Built on first use, after the constants' static initialisation.
  static const std::vector<DishRecipe> recipes = {
      {0, "T1_A1", {C::table1SteakPlate, C::table1Steak}},
      {0, "T1_A2", {C::table1SteakPlate, C::table1Cucumber, C::table1Steak}},
      {0, "T1_A3", {C::table1SteakPlate, C::table1Cucumber, C::table1Steak, C::table1BrownSauce}},
      {0, "T1_B1", {C::table1TikkaPlate, C::table1Tikka}},
      {0, "T1_B2", {C::table1TikkaPlate, C::table1Tomato, C::table1Tikka}},
      {0, "T1_B3", {C::table1TikkaPlate, C::table1Tomato, C::table1Tikka, C::table1RedSauce}},
      {0, "T1_C1", {C::table1Cake}},
      {0, "T1_D1", {C::table1Juice}},
      {1, "T2_A1", {C::table2OcopusPlate, C::table2Octopus}},
      {1, "T2_A2", {C::table2OcopusPlate, C::table2Cucumber, C::table2Octopus}},
      {1, "T2_A3", {C::table2OcopusPlate, C::table2Cucumber, C::table2Octopus, C::table2Onion}},
      {1, "T2_B1", {C::table2LobsterPlate, C::table2Lobster}},
      {1, "T2_B2", {C::table2LobsterPlate, C::table2Lobster, C::table2SauceWhite}},
      {1, "T2_B3", {C::table2LobsterPlate, C::table2Pasta, C::table2Lobster, C::table2SauceWhite}},
      {1, "T2_C1", {C::table2VegiCup}},
      {1, "T2_D1", {C::table2Juice}},
      {2, "T3_A1", {C::table3EmpanadaPlate, C::table3Empanada}},
      {2, "T3_A2", {C::table3EmpanadaPlate, C::table3GreenSauce, C::table3Empanada}},
      {2, "T3_A3", {C::table3EmpanadaPlate, C::table3RedSauce, C::table3Empanada}},
      {2, "T3_A4", {C::table3EmpanadaPlate, C::table3GreenSauce, C::table3RedSauce, C::table3Empanada}},
      {2, "T3_B1", {C::table3SoupPlate, C::table3Chicken}},
      {2, "T3_B2", {C::table3SoupPlate, C::table3Corn}},
      {2, "T3_B3", {C::table3SoupPlate, C::table3Tomato}},
      {2, "T3_C1", {C::table3IceCream}},
      {2, "T3_C2", {C::table3IceCream, C::table3Pista}},
      {2, "T3_C3", {C::table3IceCream, C::table3Mango}},
      {2, "T3_C4", {C::table3IceCream, C::table3Strawberry}},
      {2, "T3_D1", {C::table3Pie}},
      {2, "T3_D2", {C::table3Pie, C::table3Cream}},
      {2, "T3_D3", {C::table3Pie, C::table3PieMango}},
      {2, "T3_D4", {C::table3Pie, C::table3PieStrawberry}},
      {2, "T3_D5", {C::table3Pie, C::table3Cream, C::table3PieMango}},
      {2, "T3_D6", {C::table3Pie, C::table3Cream, C::table3PieStrawberry}},
      {2, "T3_D7", {C::table3Pie, C::table3PieMango, C::table3PieStrawberry}},
      {2, "T3_D8", {C::table3Pie, C::table3Cream, C::table3PieMango, C::table3PieStrawberry}},
      {2, "T3_E1", {C::table3Juice}},
      {3, "T4_A1", {C::table4EggPlate, C::table4Egg}},
      {3, "T4_A2", {C::table4EggPlate, C::table4EggBreadAddon, C::table4Egg}},
      {3, "T4_A5", {C::table4EggPlate, C::table4EggBreadAddon, C::table4Egg, C::table4Choco}},
      {3, "T4_A6", {C::table4EggPlate, C::table4EggBreadAddon, C::table4Egg, C::table4Yellowjam}},
      {3,
       "T4_A7",
       {C::table4EggPlate, C::table4EggBreadAddon, C::table4Egg, C::table4Yellowjam, C::table4BlueBerries}},
      {3,
       "T4_A8",
       {C::table4EggPlate, C::table4EggBreadAddon, C::table4Egg, C::table4Choco, C::table4Strawberry}},
      {3, "T4_B1", {C::table4Coffee}},
  };
  // The list lives until the program ends and is never changed, so callers may keep references and
  // pointers into it.
  return recipes;
}

// Compares whole ids, case included, in catalogue order; were an id listed twice, the first row
// would win. The pointer refers into the shared list, so the caller must not delete it.
const DishRecipe* DishCatalogue::find(std::string_view dishId) {
  for (const auto& recipe : dishes()) {
    if (recipe.id == dishId) return &recipe;
  }
  // Reached for an empty id too, since no recipe has one; callers must check for null before use.
  return nullptr;
}
