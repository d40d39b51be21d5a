#include "app/KitchenLauncher.h"

#include <system_error>

#include "app/GameApp.h"
#include "data/GameConstants.h"
#include "data/GameEconomy.h"
#include "data/ProductsGame.h"
#include "engine/base/Log.h"
#include "engine/scene/SceneManager.h"

namespace app {
namespace {

// Loads a scene and runs the frame of no time that activates it.
bool activate(GameApp& game, const std::shared_ptr<engine::SceneLoadOperation>& operation,
              const std::string& what, std::string& error) {
  if (!operation->isDone()) game.frame(0.0f);
  if (operation->isDone() && !operation->failed()) return true;
  error = "cannot load " + what + ": " + (operation->failed() ? operation->error() : "it did not activate");
  return false;
}

}  // namespace

int KitchenLauncher::restaurantOfLevel(int level) {
  int restaurant = 0;
  for (int first : GameConstants::levelNumberForTutorial) {
    if (level >= first) ++restaurant;
  }
  return restaurant;
}

bool KitchenLauncher::open(GameApp& game, int level, int job, std::string& error) {
  auto& scenes = *game.world().system<engine::SceneManager>();
  if (!activate(game, scenes.loadScene(kBootScene),
                std::string("the game's services (scene ") + kBootScene + ")", error)) {
    return false;
  }
  // The services' first frame: the economy loads the level table and writes the first preferences.
  game.frame(0.0f);

  GameEconomy* economy = GameEconomy::instance.get();
  ProductsGame* catalogue = ProductsGame::instance.get();
  if (!economy || !catalogue) {
    error = std::string("the scene ") + kBootScene + " holds no economy or no dish catalogue";
    return false;
  }
  if (!economy->hasLevelTable()) {
    error = "the level table GameData cannot be read (the log says why)";
    return false;
  }
  economy->initializeData(level, job);
  if (economy->levelNumber != level || economy->subLevelNumber != job - 1) {
    error = "level " + std::to_string(level) + " job " + std::to_string(job) +
            " cannot be read from the level table (the log says why)";
    return false;
  }
  economy->setPreffrenceValue(GameConstants::selectedLevelNumber, level);
  economy->setPreffrenceValue(GameConstants::selectedSubLevelNumber, job);
  economy->setPreffrenceValue("Restraunt", restaurantOfLevel(level));
  catalogue->loadTableStuff(economy->gpNumber);

  const int index = economy->gpNumber + kFirstKitchenIndex;
  const auto name = scenes.buildList().nameAt(index);
  std::error_code ec;
  if (!name || !std::filesystem::is_regular_file(scenes.scenePath(*name), ec)) {
    error = "level " + std::to_string(level) + " job " + std::to_string(job) +
            " is played in the kitchen at build index " + std::to_string(index) +
            (name ? " (\"" + *name + "\")" : std::string()) + ", which does not exist yet";
    return false;
  }
  if (!activate(game, scenes.loadScene(index), "the kitchen \"" + *name + "\"", error)) return false;
  engine::logDebug("level ", level, " job ", job, " started in \"", *name, "\"");
  return true;
}

}  // namespace app
