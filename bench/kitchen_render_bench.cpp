// Frames of the shipped restaurant-4 kitchen drawn by the front end at 540 x 960 under SDL's
// offscreen driver, while the headless runner's bot plays level 7 job 3 (see kitchen_bench.cpp):
// the real scene "Kitchen 4" with its customers, dishes, texts and dialogs as they come.
//
// BM_Kitchen4Draw times the CPU of a frame's drawing and present (the game's tick is not in it);
// goal with the software renderer: under 1 ms. "sprites" is the share of sprites drawn without
// scaling and "opaque" the share drawn without blending.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <time.h>

#include <memory>
#include <string>

#include "bench/KitchenSession.h"
#include "engine/render/Frontend.h"
#include "engine/services/TextResources.h"

namespace {

double threadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

void BM_Kitchen4Draw(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  engine::Frontend::Options options;
  options.software = state.range(0) == 1;
  options.vsync = false;
  options.fitToDisplay = false;
  std::string error;
  auto frontend = engine::Frontend::open(options, engine::TextResources::defaultAssetsRoot(), error);
  if (!frontend) {
    state.SkipWithError(error.c_str());
    return;
  }
  bench::KitchenSession session(7);
  std::uint64_t frames = 0;
  for (auto _ : state) {
    if (!session.prepareFrame(state, /*pauseToOpen=*/false)) break;
    session.run().tick();
    const double begin = threadSeconds();
    frontend->draw(session.run().world());
    frontend->present();
    state.SetIterationTime(threadSeconds() - begin);
    ++frames;
  }
  session.report(state, frames, 0);
  state.SetLabel(frontend->rendererName() + (frontend->accelerated() ? " (accelerated)" : " (software)"));
}
BENCHMARK(BM_Kitchen4Draw)->Arg(1)->ArgName("software")->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
