// Frames of every shipped kitchen while the headless runner's bot plays a job through the engine's
// tap queue, as `panquette --headless --level L --job 3 --bot` does (no delay between taps). The
// benchmark's argument is the level: 20 plays restaurant 1's "Kitchen 1", 40 restaurant 2's
// "Kitchen 2", 75 and 88 restaurant 3's "Kitchen 3" (a middle and a late job), 7 restaurant 4's
// "Kitchen 4" (KitchenSession.h opens them). A job that ends is opened again, outside the
// measurement. Release builds give the figures that count.
//
// BM_KitchenTick times World::tick alone (goal: under 5 microseconds for every kitchen);
// BM_KitchenBotFrame times a whole frame, the bot's look and choice included. Both report the
// frames played ("ticks") and heap allocations: "tick allocs" per tick inside World::tick (engine
// and game code), split into "start allocs" for the frame that starts a job and "play allocs" per
// frame after it; "bot allocs" per frame in the bot's step, of which "view allocs" in reading the
// screen, and "decision allocs" per choice of a tap (goal for the bot: none after warm-up).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>

#include "bench/KitchenSession.h"
#include "engine/base/Log.h"

namespace {

using bench::KitchenSession;

// A level of each kitchen, the last of restaurant 3 beside its middle: 20 (Kitchen 1), 40
// (Kitchen 2), 75 and 88 (Kitchen 3), 7 (Kitchen 4).
void everyKitchen(benchmark::internal::Benchmark* b) {
  for (int level : {20, 40, 75, 88, 7}) b->Arg(level);
  b->ArgName("level");
}

void BM_KitchenTick(benchmark::State& state) {
  KitchenSession session(static_cast<int>(state.range(0)));
  std::uint64_t frames = 0;
  std::uint64_t tickAllocations = 0;
  for (auto _ : state) {
    if (!session.prepareFrame(state, /*pauseToOpen=*/false)) break;
    const bool opening = !session.run().started();
    const bench::AllocationScope ticking;
    const auto begin = std::chrono::steady_clock::now();
    session.run().tick();
    const auto end = std::chrono::steady_clock::now();
    tickAllocations += ticking.allocations();
    session.countTick(ticking.allocations(), opening);
    ++frames;
    state.SetIterationTime(std::chrono::duration<double>(end - begin).count());
  }
  session.report(state, frames, tickAllocations);
}
BENCHMARK(BM_KitchenTick)->Apply(everyKitchen)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_KitchenBotFrame(benchmark::State& state) {
  KitchenSession session(static_cast<int>(state.range(0)));
  std::uint64_t frames = 0;
  std::uint64_t tickAllocations = 0;
  for (auto _ : state) {
    if (!session.prepareFrame(state, /*pauseToOpen=*/true)) break;
    const bool opening = !session.run().started();
    const bench::AllocationScope ticking;
    session.run().tick();
    tickAllocations += ticking.allocations();
    session.countTick(ticking.allocations(), opening);
    ++frames;
  }
  session.report(state, frames, tickAllocations);
}
BENCHMARK(BM_KitchenBotFrame)->Apply(everyKitchen)->Unit(benchmark::kMicrosecond);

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
