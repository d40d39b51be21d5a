#pragma once

// The shipped level map "Levels Upgrades 1.1", loaded through the scene manager as the game loads
// it, over a save the test writes first.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

#include "data/GameConstants.h"
#include "data/GameEconomy.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/Level.h"
#include "meta/LevelAndUpgradeManager.h"
#include "meta/LevelManager.h"
#include "meta/SelectionScene_CustumTovel.h"
#include "services/analytics/AnalyticsManager.h"

namespace maptest {

inline constexpr const char* kMap = "Levels Upgrades 1.1";

// A save: the highest completed level, the keys total, and per level its completed jobs and
// whether its key was won; "counted" marks the key as already added to the total.
struct Save {
  int levelNumber = 0;
  int keys = 0;
  int energy = 5;
  std::map<int, int> jobsDone;
  std::map<int, bool> keyWon;
  std::map<int, bool> counted;
};

class Map : public ::testing::Test {
 protected:
  Map() = default;
  explicit Map(engine::testing::TestWorld::Options options) : t(std::move(options)) {}

  void SetUp() override { AnalyticsManager::resetForTests(); }
  void TearDown() override { AnalyticsManager::resetForTests(); }

  engine::PreferenceStore& prefs() { return t.prefs(); }

  void write(const Save& save) {
    prefs().setInt(GameConstants::levelNumber, save.levelNumber);
    prefs().setInt(GameConstants::keyValue, save.keys);
    prefs().setInt(GameConstants::totalEnergy, save.energy);
    // A player with a save has had the first-run energy already.
    prefs().setInt(GameConstants::firstTimeGiveAssets, 1);
    for (const auto& [level, jobs] : save.jobsDone) prefs().setInt(GameConstants::levelJobKey(level), jobs);
    for (const auto& [level, won] : save.keyWon)
      prefs().setInt(GameConstants::levelKeyKey(level), won ? 1 : 0);
    for (const auto& [level, c] : save.counted)
      prefs().setInt(GameConstants::levelKeyAddedKey(level), c ? 1 : 0);
  }

  // Loads the map over the save; false (with a failure) when it does not come up.
  bool open(const Save& save) {
    write(save);
    // The economy writes its first values only where nothing is stored, so the save stands.
    if (!t.loadScene(kMap)) {
      ADD_FAILURE() << "the map scene did not load";
      return false;
    }
    t.advanceFrames(2);
    hub = t.component<LevelAndUpgradeManager>("/Map");
    levels = t.component<LevelManager>("/Map");
    selection = t.component<SelectionScene_CustumTovel>("/Map");
    if (!hub || !levels || !selection || levels->level.size() != 90) {
      ADD_FAILURE() << "the map's hub, level list or selection is missing";
      return false;
    }
    return true;
  }

  Level& level(int number) { return *levels->levelButton(number); }
  std::string picture(int number) { return level(number).selfImage->sprite(); }
  bool childActive(int number, const char* child) {
    engine::GameObject* o = level(number).gameObject().find(child);
    return o && o->activeSelf();
  }
  int starsShown(int number) {
    int n = 0;
    for (int s = 1; s <= 3; ++s)
      n += childActive(number, ("Stars/Star " + std::to_string(s)).c_str()) ? 1 : 0;
    return n;
  }
  int keys() { return prefs().getInt(GameConstants::keyValue, 0); }
  bool active(const std::string& path) {
    engine::GameObject* o = t.find(path);
    return o && o->activeInHierarchy();
  }

  engine::testing::TestWorld t;
  LevelAndUpgradeManager* hub = nullptr;
  LevelManager* levels = nullptr;
  SelectionScene_CustumTovel* selection = nullptr;
};

}  // namespace maptest
