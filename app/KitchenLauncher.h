#pragma once

#include <string>
#include <vector>

namespace app {

class GameApp;

// Starts a job straight in its kitchen, the way the splash, the menu and the level map would get
// there: the run-long services of the scene "Boot" first (economy, dish catalogue, sound,
// achievements, adverts, analytics), then the job selected on the economy as the map selects it,
// the restaurant's order pictures, and the kitchen scene at build index "GP_NO" + 3.
class KitchenLauncher {
 public:
  static constexpr const char* kBootScene = "Boot";
  static constexpr int kFirstKitchenIndex = 3;

  static constexpr int kFirstLevel = 1;
  static constexpr int kFirstJob = 1;

  enum class Outcome {
    Started,         // the kitchen is the active scene, before its first frame ran
    NotInThisBuild,  // the level's kitchen is not shipped yet; `error` names the levels that are not
    Failed,          // the services or the job cannot be had; `error` says why
  };
  static Outcome start(GameApp& game, int level, int job, std::string& error);
  // start() == Outcome::Started.
  static bool open(GameApp& game, int level, int job, std::string& error);

  // Levels in ascending order as a player reads them: "level 4", "levels 11 to 30 and 51 to 90".
  static std::string describeLevels(const std::vector<int>& levels);

  // The restaurant's number in the map's order (1 to 4) that the restaurant selection stores.
  static int restaurantOfLevel(int level);
};

}  // namespace app
