/*
 * Takes a game from nothing to a chosen job's kitchen in a fixed order: boot scene, job lookup,
 * kitchen check, job selection, kitchen scene. The boot scene must come first because the economy
 * and dish catalogue are reached through static instances that are expected to exist once it has
 * run. Everything that can refuse a level by its kitchen happens before the job is selected or a
 * preference is stored for it. A kitchen that is absent gets its own outcome and a message listing
 * which levels are absent and which are present, while other problems end as a plain failure with
 * a reason.
 */
#include "app/KitchenLauncher.h"

#include <algorithm>
#include <optional>
#include <system_error>
#include <utility>

#include "app/GameApp.h"
#include "data/GameConstants.h"
#include "data/GameEconomy.h"
#include "data/LevelTable.h"
#include "data/ProductsGame.h"
#include "engine/base/Log.h"
#include "engine/scene/SceneManager.h"

namespace app {
namespace {

// Loads a scene and runs the frame of no time that activates it.
bool activate(GameApp& game, const std::shared_ptr<engine::SceneLoadOperation>& operation,
              const std::string& what, std::string& error) {
  // An operation that is already done, such as one that failed at once, needs no frame.
  if (!operation->isDone()) game.frame(0.0f);
  if (operation->isDone() && !operation->failed()) return true;
  error = "cannot load " + what + ": " + (operation->failed() ? operation->error() : "it did not activate");
  return false;
}

// The kitchen scene of a restaurant (GP_NO), when its file is in this build.
std::optional<std::string> kitchenOf(const engine::SceneManager& scenes, int gpNumber) {
  // The restaurant number is shifted past the scenes that come before the kitchens in the build
  // list: number 1 looks up index 4.
  const auto name = scenes.buildList().nameAt(gpNumber + KitchenLauncher::kFirstKitchenIndex);
  std::error_code ec;
  if (!name || !std::filesystem::is_regular_file(scenes.scenePath(*name), ec)) return std::nullopt;
  return name;
}

// The levels of the table whose first job's kitchen is not in this build, so the refusal stays true
// as kitchens land.
std::vector<int> levelsNotInBuild(const engine::SceneManager& scenes, const LevelTable& table) {
  std::vector<int> missing;
  for (int level = 1; level <= table.levelCount(); ++level) {
    // Only the first job stands for its level here. A level whose first job cannot be read is
    // listed as missing as well. Counting upwards keeps the result ascending, which describeLevels
    // needs.
    const auto read = table.readJob(level, KitchenLauncher::kFirstJob);
    if (!read.job || !kitchenOf(scenes, read.job->gpNumber)) missing.push_back(level);
  }
  return missing;
}

}  // namespace

// Folds neighbouring levels into runs, then writes the runs out. 11, 12, 13, 20 become the runs
// (11, 13) and (20, 20), which read "levels 11 to 13 and 20". The input must be ascending without
// repeats, since a level joins a run only when it is exactly one above its end. An empty list
// would leave a bare "levels ", so start() passes only lists that hold something.
std::string KitchenLauncher::describeLevels(const std::vector<int>& levels) {
  std::vector<std::pair<int, int>> runs;
  for (int level : levels) {
    if (!runs.empty() && level == runs.back().second + 1) {
      runs.back().second = level;
    } else {
      runs.emplace_back(level, level);
    }
  }
  if (runs.size() == 1 && runs[0].first == runs[0].second) return "level " + std::to_string(runs[0].first);
  std::string text = "levels ";
  for (std::size_t i = 0; i < runs.size(); ++i) {
    // The last run is joined with "and", the ones before it with commas: 1, 3, 5 read "levels 1, 3
    // and 5".
    if (i > 0) text += i + 1 == runs.size() ? " and " : ", ";
    text += std::to_string(runs[i].first);
    if (runs[i].second != runs[i].first) text += " to " + std::to_string(runs[i].second);
  }
  return text;
}

// Counts the entries of levelNumberForTutorial that the level has reached, so the order of the
// table does not matter. A level below all of them gives 0.
int KitchenLauncher::restaurantOfLevel(int level) {
  int restaurant = 0;
  for (int first : GameConstants::levelNumberForTutorial) {
    if (level >= first) ++restaurant;
  }
  return restaurant;
}

// Folds NotInThisBuild and Failed into false; a caller that must tell them apart uses start().
bool KitchenLauncher::open(GameApp& game, int level, int job, std::string& error) {
  return start(game, level, job, error) == Outcome::Started;
}

KitchenLauncher::Outcome KitchenLauncher::start(GameApp& game, int level, int job, std::string& error) {
  auto& scenes = *game.world().system<engine::SceneManager>();
  if (!activate(game, scenes.loadScene(kBootScene),
                std::string("the game's services (scene ") + kBootScene + ")", error)) {
    return Outcome::Failed;
  }
  // The services' first frame: the economy loads the level table and writes the first preferences.
  game.frame(0.0f);

  // Fetched only after the boot scene has been activated and has run a frame.
  GameEconomy* economy = GameEconomy::instance.get();
  ProductsGame* catalogue = ProductsGame::instance.get();
  if (!economy || !catalogue) {
    error = std::string("the scene ") + kBootScene + " holds no economy or no dish catalogue";
    return Outcome::Failed;
  }
  if (!economy->hasLevelTable()) {
    error = "the level table GameData cannot be read (the log says why)";
    return Outcome::Failed;
  }
  // The kitchen is checked before the job is selected, so a refused level leaves the save as it was.
  const auto read = economy->orderData->readJob(level, job);
  if (!read.job) {
    error = "level " + std::to_string(level) + " job " + std::to_string(job) +
            " cannot be read from the level table: " + read.error;
    return Outcome::Failed;
  }
  const auto name = kitchenOf(scenes, read.job->gpNumber);
  if (!name) {
    std::vector<int> missing = levelsNotInBuild(scenes, *economy->orderData);
    // levelsNotInBuild judges a level by its first job, while the job asked for may be the one
    // without a kitchen. The level is added in that case, so the message never leaves out the
    // level it refuses.
    if (std::find(missing.begin(), missing.end(), level) == missing.end()) missing.push_back(level);
    // The level may have been appended out of order, and both binary_search and describeLevels
    // need ascending input.
    std::sort(missing.begin(), missing.end());
    std::vector<int> present;
    for (int l = 1; l <= economy->orderData->levelCount(); ++l) {
      if (!std::binary_search(missing.begin(), missing.end(), l)) present.push_back(l);
    }
    // With level 4 missing out of four, the text reads "level 4 cannot be played: level 4 is not
    // in this build yet (levels 1 to 3 are)". The bracket is left out when no level is present.
    const bool many = missing.size() > 1;
    error = "level " + std::to_string(level) + " cannot be played: " + describeLevels(missing) +
            (many ? " are" : " is") + " not in this build yet" +
            (present.empty() ? std::string()
                             : " (" + describeLevels(present) + (present.size() > 1 ? " are)" : " is)"));
    return Outcome::NotInThisBuild;
  }

  economy->initializeData(level, job);
  // The economy counts jobs from 0, so job 2 must show up as subLevelNumber 1. Comparing both
  // numbers is how a selection that did not take effect is noticed.
  if (economy->levelNumber != level || economy->subLevelNumber != job - 1) {
    error = "level " + std::to_string(level) + " job " + std::to_string(job) +
            " cannot be read from the level table (the log says why)";
    return Outcome::Failed;
  }
  economy->setPreffrenceValue(GameConstants::selectedLevelNumber, level);
  // The preference holds the job counted from 1, unlike the economy's subLevelNumber.
  economy->setPreffrenceValue(GameConstants::selectedSubLevelNumber, job);
  economy->setPreffrenceValue("Restraunt", restaurantOfLevel(level));
  catalogue->loadTableStuff(economy->gpNumber);

  // The same sum as in kitchenOf, now with the economy's own restaurant number, which is read only
  // after the job has been selected.
  const int index = economy->gpNumber + kFirstKitchenIndex;
  if (!activate(game, scenes.loadScene(index), "the kitchen \"" + *name + "\"", error))
    return Outcome::Failed;
  engine::logDebug("level ", level, " job ", job, " started in \"", *name, "\"");
  return Outcome::Started;
}

}  // namespace app
