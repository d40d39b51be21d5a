// A storm of random taps over the real game, scene by scene, with time running between them (half
// anywhere on the screen, half on a control that takes taps):
// nothing may crash, and balances, booster stocks and energy must stay in range throughout.
// Prints one JSON line per scene with the taps, the time they took in equal slices (a run that
// slows as it goes shows here) and the most work (routines, calls, tweens) seen running.
//
//   tap_storm [--taps N] [--seed S] [--scene NAME]...   (default: every scene, 10^6 taps each)
//
// "Kitchen 4" is started as level 1 job 1, the map and the Demo by name. Exit code 0 when every
// check held, 1 otherwise.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "app/KitchenLauncher.h"
#include "data/GameConstants.h"
#include "engine/base/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/LiveWork.h"
#include "engine/testing/TempDir.h"
#include "harness/HarnessGame.h"
#include "meta/LevelAndUpgradeManager.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr const char* kKitchen = "Kitchen 4";
constexpr int kSlices = 10;
// The most energy the game grants or sells (EnergyHandler::energyBuyAndAdd in the map scene).
constexpr int kMostEnergy = 5;
// Taps given to a scene the storm reached from its own, and taps before the scene starts afresh.
constexpr long long kTapsAway = 500;
constexpr long long kTapsPerRun = 20'000;

bool startScene(harness::HarnessGame& game, const std::string& scene) {
  if (scene != kKitchen) return game.start(scene);
  std::string error;
  if (app::KitchenLauncher::start(game.app(), 1, 1, error) == app::KitchenLauncher::Outcome::Started)
    return true;
  std::cerr << "tap_storm: " << error << '\n';
  return false;
}

// What is out of range in the save now.
std::vector<std::string> outOfRange(const engine::PreferenceStore& prefs) {
  std::vector<std::string> problems;
  auto atLeastZero = [&](const std::string& key) {
    if (const int value = prefs.getInt(key, 0); value < 0) {
      problems.push_back(key + " is " + std::to_string(value));
    }
  };
  for (const std::string* key :
       {&GameConstants::totalCoins, &GameConstants::totalGems, &GameConstants::totalCupCakes,
        &GameConstants::keyValue, &GameConstants::numberOfInstantCookBoosts,
        &GameConstants::numberOfNoBurnBoosts, &GameConstants::numberOfCustomerBoosts,
        &GameConstants::numberOfDoubleCoinsBoosts, &GameConstants::numberOfAutoServeCustomerBoosts,
        &GameConstants::numberOfExtraCustomerBoosts, &GameConstants::numberOfExtraTimeBoosts}) {
    atLeastZero(*key);
  }
  if (const int energy = prefs.getInt(GameConstants::totalEnergy, 0); energy < 0 || energy > kMostEnergy) {
    problems.push_back(GameConstants::totalEnergy + " is " + std::to_string(energy));
  }
  return problems;
}

}  // namespace

int main(int argc, char** argv) {
  long long taps = 1'000'000;
  std::uint64_t seed = 1;
  std::vector<std::string> scenes;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--taps" && i + 1 < argc) {
      taps = std::atoll(argv[++i]);
    } else if (arg == "--seed" && i + 1 < argc) {
      seed = std::strtoull(argv[++i], nullptr, 10);
    } else if (arg == "--scene" && i + 1 < argc) {
      scenes.emplace_back(argv[++i]);
    } else {
      std::cerr << "usage: tap_storm [--taps N] [--seed S] [--scene NAME]...\n";
      return 2;
    }
  }
  if (taps < kSlices) taps = kSlices;
  if (scenes.empty()) scenes = {kKitchen, LevelAndUpgradeManager::kMapScene, "Demo"};
  engine::Log::setQuiet(true);

  int failures = 0;
  for (const std::string& scene : scenes) {
    engine::test::TempDir save;
    std::optional<harness::HarnessGame> game;
    game.emplace(save.path(), seed);
    std::mt19937_64 random(seed);
    if (!startScene(*game, scene)) {
      ++failures;
      continue;
    }
    engine::SceneManager* sceneManager = game->app().world().system<engine::SceneManager>();
    long long tapsAway = 0;
    long long tapsInRun = 0;
    std::vector<double> sliceSeconds;
    engine::testing::LiveWork peak;
    int restarts = 0;
    std::vector<std::string> problems;
    const long long perSlice = taps / kSlices;
    for (int slice = 0; slice < kSlices && problems.empty(); ++slice) {
      const auto start = Clock::now();
      for (long long i = 0; i < perSlice && problems.empty(); ++i) {
        // A control that quits the game ends the run, and a scene the storm has tapped its way
        // out of gets a while; then the storm goes on in a new run of the game from the scene, as
        // it does now and then in any case so that every part of the scene is stormed. One game
        // at a time: its singletons belong to its world.
        const bool quit = game->app().quitRequested();
        tapsAway = sceneManager->activeSceneName() != scene ? tapsAway + 1 : 0;
        if (quit || tapsAway > kTapsAway || ++tapsInRun > kTapsPerRun) {
          game.reset();
          game.emplace(save.path(), random());
          sceneManager = game->app().world().system<engine::SceneManager>();
          tapsAway = 0;
          tapsInRun = 0;
          ++restarts;
          if (!startScene(*game, scene)) {
            problems.push_back("after " + std::to_string(slice * perSlice + i) +
                               " taps: the scene did not start again");
            break;
          }
        }
        // Half the taps fall anywhere, half on a control that takes taps now, so the storm gets
        // past dialogs and pauses as often as into them.
        if (random() % 2 == 0 || !game->tapAButton(random)) game->tapAnywhere(random);
        if (i % 256 == 0) {
          const auto work = engine::testing::liveWork(game->app().world());
          peak.routines = std::max(peak.routines, work.routines);
          peak.calls = std::max(peak.calls, work.calls);
          peak.tweens = std::max(peak.tweens, work.tweens);
          if (const auto* prefs = game->app().world().service<engine::PreferenceStore>()) {
            for (auto& problem : outOfRange(*prefs)) {
              problems.push_back("after " + std::to_string(slice * perSlice + i) + " taps: " + problem);
            }
          }
        }
      }
      sliceSeconds.push_back(std::chrono::duration<double>(Clock::now() - start).count());
    }
    double total = 0.0;
    for (double s : sliceSeconds) total += s;
    // Where the storm ended up, for the reader: the scene's first object and the clocks.
    const auto& roots = game->app().world().sceneRoot().children();
    const std::string endedIn = roots.empty() ? std::string() : roots.front()->name();
    std::cout << nlohmann::json{{"scene", scene},
                                {"taps", perSlice * kSlices},
                                {"seconds", total},
                                {"sliceSeconds", sliceSeconds},
                                {"restarts", restarts},
                                {"endedIn", endedIn},
                                {"gameSeconds", game->app().world().time().time()},
                                {"realSeconds", game->app().world().time().unscaledTime()},
                                {"peakRoutines", peak.routines},
                                {"peakCalls", peak.calls},
                                {"peakTweens", peak.tweens},
                                {"problems", problems}}
                     .dump()
              << std::endl;
    if (!problems.empty()) ++failures;
  }
  return failures == 0 ? 0 : 1;
}
