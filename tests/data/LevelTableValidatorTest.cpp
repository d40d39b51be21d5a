/*
 * Tests the level table validator on the real data and on a small table built to pass. The shipped
 * table must give no problems under the default rules. The small table is then damaged in one way
 * per case, and the validator's messages are searched for the fault and its place. The helpers
 * build that table, shorten the rules to three levels and join the messages into one text.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/LevelTableReader.h"
#include "data/LevelTableValidator.h"
#include "engine/services/TextResources.h"
#include "tests/data/DataTestSupport.h"

namespace {

using datatest::jobOf;
using datatest::json;

std::string joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& line : lines) out += line + "\n";
  return out;
}

// A small table that passes: three levels of restaurant 4, each job with four one-egg customers.
json soundTable() {
  json t = datatest::table(3);
  for (int level = 1; level <= 3; ++level) {
    for (int job = 1; job <= 3; ++job) {
      json& record = jobOf(t, level, job);
      record["GP_NO"] = 3;
      // Exactly the most this job can earn: four customers with one egg dish at 5 coins each make
      // 20, so a target of 21 is already out of reach.
      record["Coins"] = 20;
      record["Customers"] = json::array();
      for (int c = 0; c < 4; ++c) record["Customers"].push_back({{"Order 1", "T4_A1"}});
    }
  }
  return t;
}

LevelTableValidator::Rules threeLevels() {
  LevelTableValidator::Rules rules;
  rules.levels = 3;
  return rules;
}

TEST(LevelTableValidator, TheShippedTablePasses) {
  engine::TextResources resources;
  const auto table = resources.loadJson("GameData");
  ASSERT_TRUE(table) << "assets/data/GameData.json is missing or not JSON";
  EXPECT_EQ(LevelTableReader::levelCount(*table), 90);
  const auto problems = LevelTableValidator::validate(*table);
  EXPECT_TRUE(problems.empty()) << joined(problems);
  for (int level = 1; level <= 90; ++level) EXPECT_EQ(LevelTableReader::jobCount(*table, level), 3) << level;
}

TEST(LevelTableValidator, EachRestaurantServesItsOwnLevels) {
  // The rows pin the first and last level of each range: 1 to 10 belong to restaurant 3, 11 to 30
  // to 0, 31 to 50 to 1, and 51 to 90 to 2.
  const std::vector<std::pair<int, int>> cases = {{1, 3},  {10, 3}, {11, 0}, {30, 0},
                                                  {31, 1}, {50, 1}, {51, 2}, {90, 2}};
  for (auto [level, restaurant] : cases) EXPECT_EQ(LevelTableValidator::restaurantOfLevel(level), restaurant);
  EXPECT_EQ(LevelTableValidator::defaultDishValue("T4_A7"), 5 + 3 + 3 + 3);
  EXPECT_EQ(LevelTableValidator::defaultDishValue("T3_B1"), 5 + 12);
}

TEST(LevelTableValidator, ReportsEachFaultWithItsPlace) {
  // The undamaged table has to pass first; otherwise a problem found below might not come from the
  // damage.
  EXPECT_TRUE(LevelTableValidator::validate(soundTable(), threeLevels()).empty())
      << joined(LevelTableValidator::validate(soundTable(), threeLevels()));
  struct Case {
    const char* name;
    std::function<void(json&)> damage;
    const char* problem;
  };
  const std::vector<Case> cases = {
      {"wrong restaurant", [](json& t) { jobOf(t, 2, 1)["GP_NO"] = 0; }, "level 2 job 1: \"GP_NO\" is 0"},
      {"foreign dish", [](json& t) { jobOf(t, 1, 2)["Customers"][3]["Order 1"] = "T1_A1"; },
       "level 1 job 2: customer 4 orders \"T1_A1\" of another restaurant"},
      {"no dish", [](json& t) { jobOf(t, 1, 2)["Customers"][0]["Order 1"] = "T4_A3"; }, "which is no dish"},
      {"no target", [](json& t) { jobOf(t, 3, 3)["Coins"] = 0; }, "level 3 job 3: no positive target"},
      {"coins out of reach", [](json& t) { jobOf(t, 1, 1)["Coins"] = 21; },
       "\"Coins\" 21 is more than the 20"},
      {"dishes out of reach",
       [](json& t) {
         // Coins is the sound job's only positive target, so clearing it leaves Dishes as the one
         // target. Four customers with one order each allow at most 4 dishes, which makes 5 the
         // first impossible number.
         jobOf(t, 1, 1)["Coins"] = 0;
         jobOf(t, 1, 1)["Dishes"] = 5;
       },
       "\"Dishes\" 5 is more than the 4"},
      {"thumbs out of reach",
       [](json& t) {
         jobOf(t, 1, 1)["Coins"] = 0;
         jobOf(t, 1, 1)["Thumbs Up"] = 5;
       },
       "\"Thumbs Up\" 5 is more than the 4"},
      {"few customers", [](json& t) { jobOf(t, 2, 2)["Customers"].erase(0); }, "3 customers, at least 4"},
      {"no patience", [](json& t) { jobOf(t, 2, 2)["Customer Time"] = 0; },
       "\"Customer Time\" is not positive"},
      {"no key", [](json& t) { jobOf(t, 3, 1)["Key"] = 0; }, "level 3: no job awards the level's key"},
      {"bad unlock",
       [](json& t) {
         jobOf(t, 1, 3)["Unlock Items"] = {2, 2};
       },
       "holds 2 twice"},
      {"layout", [](json& t) { jobOf(t, 2, 3)["Time"] = 1.5; },
       "level 2 job 3: \"Time\" is not a 32-bit integer"},
      {"four jobs", [](json& t) { t[0][1].push_back(t[0][1][0]); }, "level 1: 4 jobs, 1 to 3 expected"},
      {"missing level", [](json& t) { t[0].erase(3); }, "the table holds 2 levels, 3 expected"},
  };
  for (const auto& c : cases) {
    // Each case damages a fresh table, so faults do not pile up. The search accepts further
    // messages, since one change can break more than one rule.
    json t = soundTable();
    c.damage(t);
    const std::string problems = joined(LevelTableValidator::validate(t, threeLevels()));
    EXPECT_NE(problems.find(c.problem), std::string::npos) << c.name << ":\n" << problems;
  }
}

}  // namespace
