// What a headless job spends before its first frame of play, in process (the program's own
// start, its libraries and its exit are timed as whole commands instead): a game on a throwaway
// save opening a kitchen as `panquette-headless --level L --job 3 --bot` does, cold (every scene
// read, expanded and built anew) and with the scenes, the level table and the tutorial steps
// already read (a process playing many jobs), then the two reads that dominate the cold start: the
// level table (parsed, and from the build's bake) and a kitchen's scene file (whole, and its
// descriptions parsed or from the build's bake), and the tutorials' step table.
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>

#include "app/GameApp.h"
#include "app/KitchenLauncher.h"
#include "data/BakedLevelTable.h"
#include "data/LevelTableCache.h"
#include "data/LevelTableReader.h"
#include "engine/base/Log.h"
#include "engine/scene/SceneFileCache.h"
#include "engine/scene/SceneFileRead.h"
#include "engine/scene/SceneLoader.h"
#include "engine/services/TextResources.h"
#include "engine/testing/TempDir.h"
#include "kitchen/TutorialStepTable.h"

namespace {

// A level of each restaurant: 7 (Kitchen 4), 20 (Kitchen 1), 45 (Kitchen 2), 80 (Kitchen 3).
void kitchenLevels(benchmark::internal::Benchmark* b) {
  for (int level : {7, 20, 45, 80}) b->Arg(level);
}

// The data files already read, as the games of a many-job process share them.
struct JobData {
  LevelTableCache levelTables;
  TutorialStepCache tutorialSteps;
};

void startJob(benchmark::State& state, const std::shared_ptr<engine::SceneFileCache>& scenes,
              const std::optional<JobData>& data) {
  engine::Log::setQuiet(true);
  engine::test::TempDir save;
  const auto assets = engine::TextResources::defaultAssetsRoot();
  const int level = static_cast<int>(state.range(0));
  for (auto _ : state) {
    app::GameApp::Config config;
    config.assets = assets;
    config.dataDir = save.path();
    config.throwawaySave = true;
    config.seed = 1;
    config.sceneCache = scenes;
    if (data) {
      config.levelTables = data->levelTables;
      config.tutorialSteps = data->tutorialSteps;
    }
    app::GameApp game(std::move(config));
    std::string error;
    if (app::KitchenLauncher::start(game, level, 3, error) != app::KitchenLauncher::Outcome::Started) {
      state.SkipWithError(error.c_str());
      break;
    }
    benchmark::DoNotOptimize(game.world());
    // The game's end is part of a process's run too.
  }
}

void BM_StartJobCold(benchmark::State& state) { startJob(state, nullptr, std::nullopt); }
BENCHMARK(BM_StartJobCold)->Apply(kitchenLevels)->Unit(benchmark::kMillisecond);

void BM_StartJobScenesRead(benchmark::State& state) {
  startJob(state, std::make_shared<engine::SceneFileCache>(), JobData());
}
BENCHMARK(BM_StartJobScenesRead)->Apply(kitchenLevels)->Unit(benchmark::kMillisecond);

void BM_ReadLevelTable(benchmark::State& state) {
  engine::Log::setQuiet(true);
  const engine::TextResources resources;
  for (auto _ : state) {
    const auto text = resources.load("GameData");
    auto read = LevelTableReader::parse(text.value_or(""));
    if (!read.table || !read.table->rootError().empty()) {
      state.SkipWithError("GameData is not a level table");
      break;
    }
    benchmark::DoNotOptimize(read.table->levelCount());
  }
}
BENCHMARK(BM_ReadLevelTable)->Unit(benchmark::kMillisecond);

// The same table from the build's bake, as a program's start reads it.
void BM_ReadBakedLevelTable(benchmark::State& state) {
  engine::Log::setQuiet(true);
  const engine::TextResources resources;
  const BakedLevelTable baked(BakedLevelTable::besideProgram());
  for (auto _ : state) {
    const auto text = resources.load("GameData");
    const auto table = baked.load(text.value_or(""));
    if (!table) {
      state.SkipWithError("no bake of GameData beside the benchmark");
      break;
    }
    benchmark::DoNotOptimize(table->levelCount());
  }
}
BENCHMARK(BM_ReadBakedLevelTable)->Unit(benchmark::kMillisecond);

// The tutorials' step table, read once by a process's first tutorial.
void BM_ReadTutorialSteps(benchmark::State& state) {
  engine::Log::setQuiet(true);
  const engine::TextResources resources;
  for (auto _ : state) {
    const auto text = resources.load("TutorialSteps");
    const auto read = TutorialStepTable::read(text.value_or(""));
    if (!read.refusal.empty()) {
      state.SkipWithError(read.refusal.c_str());
      break;
    }
    benchmark::DoNotOptimize(read.table.chains().size());
  }
}
BENCHMARK(BM_ReadTutorialSteps)->Unit(benchmark::kMicrosecond);

// Read, templates expanded and built in a world of its own (no cache).
void BM_ReadKitchenScene(benchmark::State& state) {
  engine::Log::setQuiet(true);
  const auto file = engine::TextResources::defaultAssetsRoot() / "scenes" /
                    ("Kitchen " + std::to_string(state.range(0)) + ".json");
  for (auto _ : state) {
    const auto result = engine::validateScene(file);
    if (!result.errors.empty()) {
      state.SkipWithError(result.errors.front().c_str());
      break;
    }
  }
}
BENCHMARK(BM_ReadKitchenScene)->DenseRange(1, 4)->Unit(benchmark::kMillisecond);

// A kitchen's descriptions as a build's first step takes them, before any object is built: its
// JSON parsed and its templates expanded (0), or decoded from the build's bake (1).
void BM_KitchenSceneDescriptions(benchmark::State& state) {
  engine::Log::setQuiet(true);
  const auto file = engine::TextResources::defaultAssetsRoot() / "scenes" / "Kitchen 1.json";
  const bool baked = state.range(0) == 1;
  for (auto _ : state) {
    std::shared_ptr<const engine::SceneFileCache::Entry> entry;
    if (baked) {
      entry = app::GameApp::sceneFiles()->find(file);
    } else {
      engine::SceneErrors errors(file.string());
      std::string name;
      entry = engine::SceneFileRead::read(file, errors, name);
    }
    if (!entry) {
      state.SkipWithError(baked ? "no baked Kitchen 1 beside the benchmark" : "Kitchen 1 does not read");
      break;
    }
    benchmark::DoNotOptimize(entry->objects.size());
  }
}
BENCHMARK(BM_KitchenSceneDescriptions)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
