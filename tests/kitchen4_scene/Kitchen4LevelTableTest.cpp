// Levels 1 to 10 of the shipped level table against the shipped restaurant-4 kitchen: every
// "Unlock Items" number indexes the controller's station list, and every job unlocks each station
// its orders need, so any job can be played from a fresh save.

#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/LevelTableReader.h"
#include "engine/services/TextResources.h"
#include "tests/kitchen4_scene/Kitchen4Fixture.h"

namespace kitchen4 {
namespace {

// The scene's unlockItemsbyLevel, as station object names.
std::vector<std::string> unlockList() {
  std::vector<std::string> names;
  forEachObject(kitchenFile()["objects"], "", [&](const nlohmann::json& o, const std::string&) {
    for (const auto& c : o.value("components", nlohmann::json::array())) {
      if (c.value("type", std::string()) != "Table4") continue;
      for (const auto& link : c["unlockItemsbyLevel"]) {
        const std::string path = link;
        names.push_back(path.substr(path.rfind('/') + 1));
      }
    }
  });
  return names;
}

TEST(Kitchen4LevelTable, UnlockItemsIndexTheKitchensStationsAndCoverEveryOrder) {
  // What each dish needs beyond the egg, the first stove and the first plate.
  const std::map<std::string, std::set<std::string>> needs = {
      {"T4_A1", {}},
      {"T4_A2", {"T4 Bread"}},
      {"T4_A5", {"T4 Bread", "T4 Chocolate"}},
      {"T4_A6", {"T4 Bread", "T4 Yellow Jam"}},
      {"T4_A7", {"T4 Bread", "T4 Yellow Jam", "T4 Sprinkles"}},
      {"T4_A8", {"T4 Bread", "T4 Chocolate", "T4 Strawberry"}},
      {"T4_B1", {"T4 Coffee Corner"}},
  };
  const std::vector<std::string> stations = unlockList();
  ASSERT_EQ(stations.size(), 6u);

  engine::TextResources resources;
  const auto table = resources.loadJson("GameData");
  ASSERT_TRUE(table);
  for (int level = 1; level <= 10; ++level) {
    for (int job = 1; job <= 3; ++job) {
      const auto read = LevelTableReader::readJob(*table, level, job);
      ASSERT_TRUE(read.job) << read.error;
      std::set<std::string> unlocked;
      for (int index : read.job->unlockItemNumbers) {
        ASSERT_GE(index, 0);
        ASSERT_LT(index, static_cast<int>(stations.size())) << "level " << level << " job " << job;
        unlocked.insert(stations[static_cast<std::size_t>(index)]);
      }
      for (const auto& order : read.job->customers) {
        for (const auto& dish : order) {
          ASSERT_TRUE(needs.count(dish)) << dish;
          for (const auto& station : needs.at(dish)) {
            EXPECT_TRUE(unlocked.count(station)) << "level " << level << " job " << job << " orders " << dish
                                                 << " without unlocking " << station;
          }
        }
      }
    }
  }
}

// The tutorial levels open with one customer who orders the level's new dish alone, so that the
// hint chain of that dish runs from its first step.
TEST(Kitchen4LevelTable, TutorialLevelsOpenWithTheirNewDishAlone) {
  const std::map<int, std::string> newDish = {
      {1, "T4_A1"}, {2, "T4_A2"}, {3, "T4_A5"}, {4, "T4_A7"}, {5, "T4_B1"}};
  engine::TextResources resources;
  const auto table = resources.loadJson("GameData");
  ASSERT_TRUE(table);
  for (const auto& [level, dish] : newDish) {
    for (int job = 1; job <= 3; ++job) {
      const auto read = LevelTableReader::readJob(*table, level, job);
      ASSERT_TRUE(read.job) << read.error;
      EXPECT_EQ(read.job->customers.front(), std::vector<std::string>{dish})
          << "level " << level << " job " << job;
    }
  }
}

}  // namespace
}  // namespace kitchen4
