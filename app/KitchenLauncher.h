#pragma once

#include <string>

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

  // True once the kitchen is the active scene, before its first frame ran. False, with `error`
  // set, when the services, the job or the kitchen cannot be had.
  static bool open(GameApp& game, int level, int job, std::string& error);

  // The restaurant's number in the map's order (1 to 4) that the restaurant selection stores.
  static int restaurantOfLevel(int level);
};

}  // namespace app
