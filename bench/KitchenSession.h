#pragma once

// A shipped kitchen played by the headless runner's bot, one decision before each frame, as
// `panquette --headless --level L --job 3 --bot` plays it (no delay between taps), for the
// benchmarks that need a real kitchen. The kitchen opens the way the tests open it, with the
// headless runner's silent sound: the run-long services, the job selected on the economy, the
// restaurant's pictures, then the level's kitchen scene of the build list. A job that ends is
// opened again. Counts heap allocations: include it from one source file of a binary only (see
// AllocationCounter.h).

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "app/bot/KitchenBot.h"
#include "app/bot/KitchenView.h"
#include "app/bot/TapAim.h"
#include "bench/AllocationCounter.h"
#include "data/GameConstants.h"
#include "data/GameEconomy.h"
#include "data/ProductsGame.h"
#include "engine/core/World.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/SilentAudioBackend.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/InputSystem.h"
#include "engine/ui/SpriteCatalog.h"
#include "kitchen/Table.h"
#include "services/analytics/AnalyticsManager.h"

namespace bench {

// The kitchens' scenes start at this build index, in restaurant ("GP_NO") order.
inline constexpr int kFirstKitchenIndex = 3;
inline constexpr int kJob = 3;
inline constexpr float kFrame = 1.0f / 60.0f;
// The bot's second tap of a double tap follows the first as a finger's does.
inline constexpr double kDoubleTapGap = 0.15;
// A job still open after this much game time is played again from the start.
inline constexpr double kMaxGameSeconds = 900.0;

inline nlohmann::json readJson(const std::filesystem::path& file) {
  std::ifstream in(file);
  return nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
}

// One job of the kitchen, played by the bot one decision before each frame.
class KitchenRun {
 public:
  KitchenRun() { AnalyticsManager::resetForTests(); }
  ~KitchenRun() { AnalyticsManager::resetForTests(); }
  KitchenRun(const KitchenRun&) = delete;
  KitchenRun& operator=(const KitchenRun&) = delete;

  // False, with `error` set, when the services, the job or the kitchen cannot be had.
  bool open(int level, int job, std::string& error) {
    engine::World& world = t_.world();
    // The headless runner's silent sound, not the tests' recorder, which keeps every call.
    world.setService<engine::AudioBackend>(std::make_unique<engine::SilentAudioBackend>());
    world.setService<engine::SpriteCatalog>(std::make_unique<engine::SpriteCatalog>(t_.assets()));
    const auto folder = t_.assets() / "scenes";
    const nlohmann::json services = readJson(folder / "templates" / "Game Services.json");
    if (services.is_discarded()) {
      error = "templates/Game Services.json is missing or not JSON";
      return false;
    }
    const auto loaded = t_.loadSceneJson({{"objects", nlohmann::json::array({services})}}, "Services");
    if (!loaded.ok()) {
      error = loaded.message();
      return false;
    }
    t_.advanceFrames(1);
    GameEconomy* economy = GameEconomy::instance.get();
    if (!economy || !ProductsGame::instance) {
      error = "the services did not start";
      return false;
    }
    t_.prefs().setInt(GameConstants::totalEnergy, 5);
    economy->initializeData(level, job);
    ProductsGame::instance->loadTableStuff(economy->gpNumber);
    const auto scene = t_.scenes().buildList().nameAt(economy->gpNumber + kFirstKitchenIndex);
    if (!scene || !t_.loadScene(*scene)) {
      error = "the kitchen of level " + std::to_string(level) + " did not load";
      return false;
    }
    scene_ = *scene;
    table_ = engine::Ref<Table>(app::bot::KitchenView::findTable(world));
    if (!table_) {
      error = "the kitchen has no level controller";
      return false;
    }
    startGameTime_ = world.time().time();
    nextTapAt_ = world.time().unscaledTime();
    return true;
  }

  // The bot looks at the kitchen and queues a tap when one is due; false once the job is over.
  // Allocations made in reading the screen are added to `viewAllocations`.
  bool decide(std::uint64_t& viewAllocations) {
    Table* table = table_.get();
    if (!table) return false;
    engine::World& world = t_.world();
    const AllocationScope reading;
    app::bot::KitchenView::read(*table, view_);
    viewAllocations += reading.allocations();
    const app::bot::KitchenView& view = view_;
    if (view.screen != app::bot::KitchenView::Screen::Playing) return false;
    if (world.time().time() - startGameTime_ > kMaxGameSeconds) return false;

    auto* input = world.system<engine::InputSystem>();
    const double now = world.time().unscaledTime();
    if (engine::GameObject* target = followUp_.get(); target && now >= followUpAt_) {
      followUp_.reset();
      if (const auto point = app::bot::TapAim::pointOn(world, *target)) input->tapAt(*point);
      return true;
    }
    if (followUp_ || now < nextTapAt_) return true;
    const AllocationScope choosing;
    ++decisions_;
    const auto tap = bot_.next(view, world, now);
    if (tap) bot_.tapped(*tap, view, now);
    decisionAllocations_ += choosing.allocations();
    if (!tap) return true;
    input->tapAt(tap->point);
    ++taps_;
    nextTapAt_ = now;
    if (tap->doubleTap) {
      followUp_ = engine::Ref<engine::GameObject>(tap->target);
      followUpAt_ = now + kDoubleTapGap;
    }
    return true;
  }

  void tick() {
    t_.world().tick(kFrame);
    ++ticks_;
  }
  // Whether a frame has run: the first one starts the job (the controller's playGame).
  bool started() const { return ticks_ > 0; }
  engine::World& world() { return t_.world(); }
  int taps() const { return taps_; }
  const std::string& scene() const { return scene_; }
  // The bot's choices of a tap (one a frame when it may tap) and the heap allocations they made.
  std::uint64_t decisions() const { return decisions_; }
  std::uint64_t decisionAllocations() const { return decisionAllocations_; }
  int coins() const { return table_ ? table_->currentCoins : 0; }

 private:
  engine::testing::TestWorld t_;
  std::string scene_;
  engine::Ref<Table> table_;
  app::bot::KitchenBot bot_;
  app::bot::KitchenView view_;  // read again before each frame, as the headless runner does
  double startGameTime_ = 0.0;
  double nextTapAt_ = 0.0;
  engine::Ref<engine::GameObject> followUp_;
  double followUpAt_ = 0.0;
  int taps_ = 0;
  std::uint64_t ticks_ = 0;
  std::uint64_t decisions_ = 0;
  std::uint64_t decisionAllocations_ = 0;
};

// Plays jobs back to back: a job that is over is followed by a new one.
class KitchenSession {
 public:
  // Plays job 3 of `level`.
  explicit KitchenSession(int level) : level_(level) {}

  // Makes the bot's step before the next frame, opening a job when none is running (with the
  // clock paused when `pauseToOpen`); false, with the benchmark skipped, when no job can be played.
  bool prepareFrame(benchmark::State& state, bool pauseToOpen) {
    for (int attempt = 0; attempt < 2; ++attempt) {
      if (!run_) {
        if (pauseToOpen) state.PauseTiming();
        const bool opened = open(state);
        if (pauseToOpen) state.ResumeTiming();
        if (!opened) return false;
      }
      const AllocationScope deciding;
      const bool playing = run_->decide(viewAllocations_);
      if (playing) {
        botAllocations_ += deciding.allocations();
        return true;
      }
      closeJob();
    }
    state.SkipWithError("a new job was over before its first frame");
    return false;
  }
  KitchenRun& run() { return *run_; }

  // Counts a tick's heap allocations apart for the frame that started its job (`opening`) and
  // the frames of play, for report().
  void countTick(std::uint64_t allocations, bool opening) {
    if (opening) {
      startAllocations_ += allocations;
      ++startTicks_;
    } else {
      playAllocations_ += allocations;
      ++playTicks_;
    }
  }

  // The frames played (`frames`, each one tick), heap allocations per tick (`tickAllocations`
  // in all), per frame of the bot's step and of its reading of the screen, and per decision.
  void report(benchmark::State& state, std::uint64_t frames, std::uint64_t tickAllocations) {
    const double n = frames ? static_cast<double>(frames) : 1.0;
    if (run_) closeJob();
    state.counters["ticks"] = static_cast<double>(frames);
    state.counters["tick allocs"] = static_cast<double>(tickAllocations) / n;
    state.counters["bot allocs"] = static_cast<double>(botAllocations_) / n;
    state.counters["view allocs"] = static_cast<double>(viewAllocations_) / n;
    if (startTicks_ > 0)
      state.counters["start allocs"] = static_cast<double>(startAllocations_) / startTicks_;
    if (playTicks_ > 0) state.counters["play allocs"] = static_cast<double>(playAllocations_) / playTicks_;
    state.counters["decision allocs"] =
        decisions_ ? static_cast<double>(decisionAllocations_) / static_cast<double>(decisions_) : 0.0;
    state.counters["jobs"] = jobs_;
    state.counters["coins/job"] = jobs_ > 0 ? coins_ / jobs_ : 0.0;
  }

 private:
  bool open(benchmark::State& state) {
    run_ = std::make_unique<KitchenRun>();
    std::string error;
    if (run_->open(level_, kJob, error)) {
      state.SetLabel(run_->scene());
      return true;
    }
    run_.reset();
    state.SkipWithError(error.c_str());
    return false;
  }
  void closeJob() {
    jobs_ += 1;
    coins_ += run_->coins();
    decisions_ += run_->decisions();
    decisionAllocations_ += run_->decisionAllocations();
    run_.reset();
  }

  int level_;
  std::unique_ptr<KitchenRun> run_;
  std::uint64_t botAllocations_ = 0;
  std::uint64_t viewAllocations_ = 0;
  std::uint64_t decisions_ = 0;
  std::uint64_t decisionAllocations_ = 0;
  std::uint64_t startAllocations_ = 0;
  std::uint64_t startTicks_ = 0;
  std::uint64_t playAllocations_ = 0;
  std::uint64_t playTicks_ = 0;
  double jobs_ = 0;
  double coins_ = 0;
};

}  // namespace bench
