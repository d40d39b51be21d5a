// Frames of the four shipped kitchens drawn by the front end at 540 x 960 under SDL's offscreen
// driver, while the headless runner's bot plays job 3 of a level of each restaurant (see
// kitchen_bench.cpp): the real scenes with their customers, dishes, texts and dialogs as they come.
// Kitchen 1 plays level 20, Kitchen 2 level 40, Kitchen 3 level 75 and Kitchen 4 level 7.
//
// BM_KitchenDraw times the CPU of a frame's drawing and present (the game's tick is not in it);
// goal with the software renderer: under 1 ms for every kitchen. "redrawn %" is the share of the
// window drawn again in a frame (the software renderer keeps the rest from the last frame),
// "whole %" the share of frames drawn whole, "calls" the drawing calls a frame is made of. BM_EmptyFrame is
// the floor: a world with nothing in it, drawn and presented.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <time.h>

#include <memory>
#include <string>

#include "bench/KitchenSession.h"
#include "engine/core/World.h"
#include "engine/render/Frontend.h"
#include "engine/services/TextResources.h"

namespace {

double threadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// A 540 x 960 window under the offscreen driver, not waiting for the display; null, with the
// benchmark skipped, when none opens.
std::unique_ptr<engine::Frontend> openWindow(benchmark::State& state, bool software) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  engine::Frontend::Options options;
  options.software = software;
  options.vsync = false;
  options.fitToDisplay = false;
  std::string error;
  auto frontend = engine::Frontend::open(options, engine::TextResources::defaultAssetsRoot(), error);
  if (!frontend) state.SkipWithError(error.c_str());
  return frontend;
}

std::string label(const engine::Frontend& frontend) {
  return frontend.rendererName() + (frontend.accelerated() ? " (accelerated)" : " (software)");
}

// Arguments: the level played, and 1 for the software renderer.
void BM_KitchenDraw(benchmark::State& state) {
  auto frontend = openWindow(state, state.range(1) == 1);
  if (!frontend) return;
  bench::KitchenSession session(static_cast<int>(state.range(0)));
  std::uint64_t frames = 0, whole = 0;
  double redrawn = 0.0, commands = 0.0;
  const auto& drawn = frontend->sceneRenderer().lastFrame();
  const double pixels =
      static_cast<double>(frontend->viewport().pixelWidth()) * frontend->viewport().pixelHeight();
  for (auto _ : state) {
    if (!session.prepareFrame(state, /*pauseToOpen=*/false)) break;
    session.run().tick();
    const double begin = threadSeconds();
    frontend->draw(session.run().world());
    frontend->present();
    state.SetIterationTime(threadSeconds() - begin);
    ++frames;
    redrawn += static_cast<double>(drawn.redrawnPixels) / pixels;
    whole += drawn.redrawnPixels == static_cast<std::int64_t>(pixels) ? 1 : 0;
    commands += drawn.commands;
  }
  const double n = frames ? static_cast<double>(frames) : 1.0;
  state.counters["redrawn %"] = 100.0 * redrawn / n;
  state.counters["whole %"] = 100.0 * static_cast<double>(whole) / n;
  state.counters["calls"] = commands / n;
  session.report(state, frames, 0);
  state.SetLabel(label(*frontend));
}
BENCHMARK(BM_KitchenDraw)
    ->ArgNames({"level", "software"})
    ->Args({20, 1})  // Kitchen 1
    ->Args({40, 1})  // Kitchen 2
    ->Args({75, 1})  // Kitchen 3
    ->Args({7, 1})   // Kitchen 4
    ->Args({7, 0})   // Kitchen 4, accelerated renderer
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_EmptyFrame(benchmark::State& state) {
  auto frontend = openWindow(state, state.range(0) == 1);
  if (!frontend) return;
  engine::World world;
  for (auto _ : state) {
    frontend->draw(world);
    frontend->present();
  }
  state.SetLabel(label(*frontend));
}
BENCHMARK(BM_EmptyFrame)->Arg(1)->ArgName("software")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
