/*
 * Checks a whole level table against rules that reading a single job does not cover, and returns
 * the problems as messages. validate goes through the levels and jobs, reports jobs that do not
 * read, and passes the others to checkJob, which looks at one job's targets, unlocks and orders.
 * Findings are added to one list and checking goes on, except after an unusable root. Dish values
 * come from DishCatalogue's ingredients and a price map built once from a default GameEconomy.
 */
#include "data/LevelTableValidator.h"

#include <map>
#include <set>

#include "data/DishCatalogue.h"
#include "data/GameConstants.h"
#include "data/GameEconomy.h"
#include "data/LevelTableReader.h"

namespace {

// What each ingredient adds to its dish at the economy's default prices (plates add nothing).
const std::map<std::string, int>& defaultIngredientPrices() {
  static const std::map<std::string, int> prices = [] {
    using C = GameConstants;
    // A fresh GameEconomy supplies the prices, so values changed in another instance do not affect
    // the checks.
    const GameEconomy defaults;
    return std::map<std::string, int>{
        {C::table1Steak, defaults.priceOfTable1Steak},
        {C::table1Tikka, defaults.priceOfTable1Tikka},
        {C::table1Cucumber, defaults.priceOfTable1SaladLettuce},
        {C::table1Tomato, defaults.priceOfTable1SaladTomato},
        {C::table1RedSauce, defaults.priceOfTable1SauceRed},
        {C::table1BrownSauce, defaults.priceOfTable1SauceBrown},
        {C::table1Juice, defaults.priceOfTable1Juice},
        {C::table1Cake, defaults.priceOfTable1Cake},
        {C::table2Octopus, defaults.priceOfTable2Octopus},
        {C::table2Lobster, defaults.priceOfTable2Lobster},
        {C::table2Cucumber, defaults.priceOfTable2SaladCucumber},
        {C::table2Onion, defaults.priceOfTable2SaladOnion},
        {C::table2SauceWhite, defaults.priceOfTable2SauceWhite},
        {C::table2Pasta, defaults.priceOfTable2Pasta},
        {C::table2VegiCup, defaults.priceOfTable2_VegiCup},
        {C::table2Juice, defaults.priceOfTable2Juice},
        {C::table3Empanada, defaults.priceOfTable3_Empanada},
        {C::table3SoupPlate, defaults.priceOfTable3_Soup},
        {C::table3GreenSauce, defaults.priceOfTable3GreenSauce},
        {C::table3RedSauce, defaults.priceOfTable3_Red_Sauce},
        {C::table3Chicken, defaults.priceOfTable3_Chicken},
        {C::table3Corn, defaults.priceOfTable3_Corn},
        {C::table3Tomato, defaults.priceOfTable3_Tomato},
        {C::table3Pie, defaults.priceOfTable3_Pie},
        {C::table3IceCream, defaults.priceOfTable3IceCream},
        {C::table3Pista, defaults.priceOfTable3Pista},
        {C::table3Mango, defaults.priceOfTable3Mango},
        {C::table3Strawberry, defaults.priceOfTable3Strawberry},
        {C::table3Cream, defaults.priceOfTable3_Cream},
        {C::table3PieMango, defaults.priceOfTable3_PieMango},
        {C::table3PieStrawberry, defaults.priceOfTable3_PieStrawberry},
        {C::table3Juice, defaults.priceOfTable3Juice},
        {C::table4Egg, defaults.priceOfTable4Egg},
        {C::table4EggBreadAddon, defaults.priceOfTable4EggBreadAddon},
        {C::table4Choco, defaults.priceOfTable4Choclate},
        {C::table4Yellowjam, defaults.priceOfTable4EggYellowjam},
        {C::table4BlueBerries, defaults.priceOfTable4EggBlueberries},
        {C::table4Strawberry, defaults.priceOfTable4EggStrawberry},
        {C::table4Coffee, defaults.priceOfTable4Coffee},
    };
  }();
  return prices;
}

std::string where(int level, int job) {
  // Job 0 stands for the level itself: level 4 with job 0 gives "level 4: ", and with job 2 "level
  // 4 job 2: ".
  return "level " + std::to_string(level) + (job > 0 ? " job " + std::to_string(job) : std::string()) + ": ";
}

void checkJob(const LevelJob& job, int level, int jobNumber, const LevelTableValidator::Rules& rules,
              std::vector<std::string>& problems) {
  const std::string at = where(level, jobNumber);
  const int restaurant = LevelTableValidator::restaurantOfLevel(level);
  // The expected restaurant follows from the level alone. The orders below are compared with the
  // record's own "GP_NO" instead, so a wrong number here can bring messages about the dishes too.
  if (job.gpNumber != restaurant) {
    problems.push_back(at + "\"GP_NO\" is " + std::to_string(job.gpNumber) + ", the level's restaurant is " +
                       std::to_string(restaurant));
  }
  if (job.targetCoins <= 0 && job.targetDishes <= 0 && job.targetThumbsUp <= 0) {
    problems.push_back(at + "no positive target (\"Coins\", \"Dishes\" or \"Thumbs Up\")");
  }
  if (job.targetTime < 0) problems.push_back(at + "\"Time\" is negative");
  if (job.targetCustomerTime <= 0) problems.push_back(at + "\"Customer Time\" is not positive");
  if (static_cast<int>(job.customers.size()) < rules.minCustomers) {
    problems.push_back(at + std::to_string(job.customers.size()) + " customers, at least " +
                       std::to_string(rules.minCustomers) + " expected");
  }
  std::set<int> unlock;
  for (int index : job.unlockItemNumbers) {
    if (index < 0)
      problems.push_back(at + "\"Unlock Items\" holds the negative index " + std::to_string(index));
    // insert reports false for an index already there, so one listed three times is reported
    // twice. A negative index goes into the set as well and can bring both messages.
    if (!unlock.insert(index).second) {
      problems.push_back(at + "\"Unlock Items\" holds " + std::to_string(index) + " twice");
    }
  }

  long long dishes = 0;
  long long coins = 0;
  for (std::size_t c = 0; c < job.customers.size(); ++c) {
    for (const std::string& id : job.customers[c]) {
      // Counted before the lookup, so an unknown dish still counts towards "Dishes" but adds
      // nothing to coins.
      ++dishes;
      const DishRecipe* recipe = DishCatalogue::find(id);
      if (!recipe) {
        problems.push_back(at + "customer " + std::to_string(c + 1) + " orders \"" + id +
                           "\", which is no dish");
      } else if (recipe->tableNumber != job.gpNumber) {
        problems.push_back(at + "customer " + std::to_string(c + 1) + " orders \"" + id +
                           "\" of another restaurant");
      } else {
        coins += LevelTableValidator::defaultDishValue(id);
      }
    }
  }
  // The task is the first positive of coins, dishes and thumbs-up; only that one has to be reachable.
  if (job.targetCoins > 0) {
    // Exactly reaching the target is enough: orders worth 120 satisfy "Coins" 120, while 121 is
    // reported. The dishes and thumbs-up targets are not compared in that case.
    if (job.targetCoins > coins) {
      problems.push_back(at + "\"Coins\" " + std::to_string(job.targetCoins) + " is more than the " +
                         std::to_string(coins) + " its orders pay at the default prices");
    }
  } else if (job.targetDishes > 0) {
    if (job.targetDishes > dishes) {
      problems.push_back(at + "\"Dishes\" " + std::to_string(job.targetDishes) + " is more than the " +
                         std::to_string(dishes) + " dishes ordered");
    }
  } else if (job.targetThumbsUp > static_cast<int>(job.customers.size())) {
    // A customer counts for one thumbs-up at most. A job with no positive target also comes to
    // this branch but adds no second message, as zero or less is never above the number of
    // customers.
    problems.push_back(at + "\"Thumbs Up\" " + std::to_string(job.targetThumbsUp) + " is more than the " +
                       std::to_string(job.customers.size()) + " customers");
  }
}

}  // namespace

int LevelTableValidator::restaurantOfLevel(int level) {
  // The first limit that fits wins: level 10 gives 3, level 11 gives 0, level 31 gives 1, and
  // level 51 and above give 2.
  if (level <= 10) return 3;
  if (level <= 30) return 0;
  if (level <= 50) return 1;
  return 2;
}

int LevelTableValidator::defaultDishValue(const std::string& dishId) {
  const DishRecipe* recipe = DishCatalogue::find(dishId);
  // An unknown dish is worth 0, the same as one whose ingredients have no price, so checkJob looks
  // the dish up itself before asking for its value.
  if (!recipe) return 0;
  const auto& prices = defaultIngredientPrices();
  int value = 0;
  for (const auto& ingredient : recipe->ingredients) {
    const auto it = prices.find(ingredient);
    if (it != prices.end()) value += it->second;
  }
  return value;
}

std::vector<std::string> LevelTableValidator::validate(const nlohmann::json& table, const Rules& rules) {
  return validate(LevelTableReader::read(table), rules);
}

std::vector<std::string> LevelTableValidator::validate(const LevelTable& table, const Rules& rules) {
  std::vector<std::string> problems;
  // Without a usable root there are no levels to check, so this is the single message.
  if (!table.rootError().empty()) {
    problems.push_back(table.rootError());
    return problems;
  }
  const int levels = table.levelCount();
  // A wrong number of levels is reported once, and the levels that are there are still checked.
  if (levels != rules.levels) {
    problems.push_back("the table holds " + std::to_string(levels) + " levels, " +
                       std::to_string(rules.levels) + " expected");
  }
  for (int level = 1; level <= levels; ++level) {
    const int jobs = table.jobCount(level);
    if (jobs < 1 || jobs > 3) {
      problems.push_back(where(level, 0) + std::to_string(jobs) + " jobs, 1 to 3 expected");
      // Skips the key check too, so a level with no jobs gets one message, not two.
      continue;
    }
    bool awardsKey = false;
    for (int job = 1; job <= jobs; ++job) {
      const auto read = table.readJob(level, job);
      if (!read.job) {
        // An unreadable job does not reach awardsKey, so if it was the only one with "Key" 1, the
        // level is also reported as having no job that awards the key.
        problems.push_back(where(level, job) + read.error);
        continue;
      }
      awardsKey = awardsKey || read.job->targetKeys == 1;
      checkJob(*read.job, level, job, rules, problems);
    }
    if (!awardsKey) problems.push_back(where(level, 0) + "no job awards the level's key");
  }
  return problems;
}
