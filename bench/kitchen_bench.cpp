// Frames of a shipped kitchen while the headless runner's bot plays a job through the engine's tap
// queue, as `panquette --headless --level 7 --job 3 --bot` does (no delay between taps); the
// benchmark's argument is the level: 7 plays restaurant 4's "Kitchen 4", 27 restaurant 1's
// "Kitchen 1", 45 restaurant 2's "Kitchen 2", 75 restaurant 3's "Kitchen 3" (KitchenSession.h opens them). A
// job that ends is opened again, outside the measurement.
//
// BM_Kitchen4Tick times World::tick alone (goal: under 5 microseconds); BM_Kitchen4BotFrame times
// a whole frame, the bot's look and choice included. Both count heap allocations per frame:
// "tick allocs" inside World::tick (engine and game code), "bot allocs" in the bot's step, of
// which "view allocs" in reading the screen.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>

#include "bench/KitchenSession.h"
#include "engine/base/Log.h"

namespace {

using bench::KitchenSession;

void BM_Kitchen4Tick(benchmark::State& state) {
  KitchenSession session(static_cast<int>(state.range(0)));
  std::uint64_t frames = 0;
  std::uint64_t tickAllocations = 0;
  for (auto _ : state) {
    if (!session.prepareFrame(state, /*pauseToOpen=*/false)) break;
    const bench::AllocationScope ticking;
    const auto begin = std::chrono::steady_clock::now();
    session.run().tick();
    const auto end = std::chrono::steady_clock::now();
    tickAllocations += ticking.allocations();
    ++frames;
    state.SetIterationTime(std::chrono::duration<double>(end - begin).count());
  }
  session.report(state, frames, tickAllocations);
}
BENCHMARK(BM_Kitchen4Tick)
    ->Arg(7)
    ->Arg(27)
    ->Arg(45)
    ->Arg(75)
    ->ArgName("level")
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

void BM_Kitchen4BotFrame(benchmark::State& state) {
  KitchenSession session(static_cast<int>(state.range(0)));
  std::uint64_t frames = 0;
  std::uint64_t tickAllocations = 0;
  for (auto _ : state) {
    if (!session.prepareFrame(state, /*pauseToOpen=*/true)) break;
    const bench::AllocationScope ticking;
    session.run().tick();
    tickAllocations += ticking.allocations();
    ++frames;
  }
  session.report(state, frames, tickAllocations);
}
BENCHMARK(BM_Kitchen4BotFrame)
    ->Arg(7)
    ->Arg(27)
    ->Arg(45)
    ->Arg(75)
    ->ArgName("level")
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  // The scene's own error lines (a missing picture) would drown the figures.
  engine::Log::setQuiet(true);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
