#pragma once

#include <string>

// The integer codes that the level controller, the head-up display and the in-level interface
// hand to each other, by name. The integers themselves are what the scenes, the level table and
// the save hold, so the values never change.
namespace level_codes {

// What a level's task counts: Table::currentTask, and the index of the task pictures.
enum Task : int { TaskCoins = 0, TaskDishes = 1, TaskThumbsUp = 2 };

// A job's goal: the first positive of its coins, dishes and thumbs-up targets; task -1 when none is.
struct Goal {
  int task = -1;
  int target = 0;
};
constexpr Goal goalOf(int coins, int dishes, int thumbsUp) {
  if (coins > 0) return {TaskCoins, coins};
  if (dishes > 0) return {TaskDishes, dishes};
  if (thumbsUp > 0) return {TaskThumbsUp, thumbsUp};
  return {};
}

// What the clock widget counts down, and the index of the continue offer's pictures
// (UiMAnager::iconOfAlertDialogue).
enum ClockCounts : int { CountsSeconds = 0, CountsCustomers = 1 };

// The continue boosters as GameEconomy::SUBTRACT_TOTAL_BOOST_EXTRA_CUSTOMER_OR_TIME names them.
enum ContinueBooster : int { ExtraCustomers = 1, ExtraTime = 2 };

// The boosters switched on before a level, as PowerUp numbers them (its icons, its flag keys) and
// Table::activePowerUp applies them.
enum PreLevelBooster : int { NoAngryCustomers = 0, NoBurning = 1, InstantCooking = 2, DoubleCoins = 3 };

// A restaurant is counted three ways: its place on the map, 0 to 3 (the job's "GP_NO",
// GameEconomy::gpNumber); the stored "Restraunt" of the analytics names, 1 to 4 in the same order
// (0 when none was chosen); and the build index of its kitchen scene, 3 to 6.
inline const std::string kStoredRestaurantKey = "Restraunt";
constexpr int kNoStoredRestaurant = 0;

}  // namespace level_codes
