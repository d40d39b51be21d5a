// One drawn frame of a busy screen in a 540 x 960 window: 300 sprites (some turned, some partly
// filled) and 50 texts, five of which change every frame like timers. Goal: under 2 ms of CPU a
// frame with the accelerated renderer and under 8 ms with the software one. BM_ResidentMemory
// draws the screen 10,000 times and reports how resident memory moved.
// The plain runs count the CPU time of the game's thread; the process_time runs count every
// thread, which matters where "accelerated" is a software GL driver (llvmpipe) with threads of
// its own.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <fstream>
#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/render/Frontend.h"
#include "engine/services/TextResources.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteCatalog.h"
#include "engine/ui/Text.h"

namespace {

using namespace engine;

void buildScene(World& world) {
  world.setService<SpriteCatalog>(std::make_unique<SpriteCatalog>(TextResources::defaultAssetsRoot()));
  static const char* kSprites[] = {"demo/pancakes", "demo/button", "demo/dial", "demo/jar", "demo/bar"};
  GameObject& board = world.createObject("Board");
  for (int i = 0; i < 300; ++i) {
    GameObject& o = world.createObject("Sprite" + std::to_string(i), &board);
    o.setLocalPosition({static_cast<float>((i % 15) * 72 - 504), static_cast<float>((i / 15) * 90 - 860)});
    o.setSize({110.0f, 90.0f});
    if (i % 7 == 0) o.setLocalRotation(static_cast<float>(i % 90));
    auto& image = o.addComponent<Image>();
    image.setSprite(kSprites[i % 5]);
    if (i % 10 == 3) {
      image.setFillMethod(i % 20 == 3 ? FillMethod::Radial360 : FillMethod::Horizontal);
      image.setFillAmount(0.6f);
    }
  }
  for (int i = 0; i < 50; ++i) {
    GameObject& o = world.createObject("Text" + std::to_string(i), &board);
    o.setLocalPosition({static_cast<float>((i % 5) * 210 - 420), static_cast<float>((i / 5) * 180 - 820)});
    o.setSize({200.0f, 60.0f});
    auto& text = o.addComponent<Text>();
    text.setText("Order " + std::to_string(i));
    text.setFontSize(36);
  }
}

// A 540 x 960 window under the offscreen driver, not waiting for the display; null, with the
// benchmark skipped, when none opens.
std::unique_ptr<Frontend> openWindow(benchmark::State& state, bool software) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  Frontend::Options options;
  options.software = software;
  options.vsync = false;
  options.fitToDisplay = false;
  std::string error;
  auto frontend = Frontend::open(options, TextResources::defaultAssetsRoot(), error);
  if (!frontend) state.SkipWithError(error.c_str());
  return frontend;
}

// Draws frames with the chosen renderer; with `submitOnly` only the building of the frame (the
// walk of the scene and the draw calls handed to SDL) is timed, not the present that executes them.
void renderFrames(benchmark::State& state, bool submitOnly) {
  auto frontend = openWindow(state, state.range(0) == 1);
  if (!frontend) return;
  World world;
  buildScene(world);
  std::vector<Text*> timers;
  for (int i = 0; i < 5; ++i)
    timers.push_back(world.find("/Board/Text" + std::to_string(i))->getComponent<Text>());

  long frame = 0;
  for (auto _ : state) {
    // Counting timers: a few texts change every frame, which is what a level does.
    for (Text* timer : timers) timer->setText(std::to_string(frame / 6 % 100) + " s");
    frontend->draw(world);
    if (submitOnly) state.PauseTiming();
    frontend->present();
    if (submitOnly) state.ResumeTiming();
    ++frame;
  }
  state.SetLabel(frontend->rendererName() + (frontend->accelerated() ? " (accelerated)" : " (software)"));
}

// Resident memory of the process, in MiB.
double residentMiB() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  }
  return 0.0;
}

// Resident memory over many frames of the busy screen with the accelerated renderer under the
// offscreen driver: "growth %" from the 500th frame to the last (goal: within 10 over 10,000).
void BM_ResidentMemory(benchmark::State& state) {
  auto frontend = openWindow(state, /*software=*/false);
  if (!frontend) return;
  World world;
  buildScene(world);
  Text* timer = world.find("/Board/Text0")->getComponent<Text>();
  const auto frames = state.range(0);
  double settled = 0.0, last = 0.0;
  for (auto _ : state) {
    for (long frame = 0; frame < frames; ++frame) {
      timer->setText(std::to_string(frame / 6 % 100) + " s");
      frontend->draw(world);
      frontend->present();
      if (frame == 500) settled = residentMiB();
    }
    last = residentMiB();
  }
  state.counters["MiB at 500"] = settled;
  state.counters["MiB at end"] = last;
  state.counters["growth %"] = settled > 0.0 ? 100.0 * (last - settled) / settled : 0.0;
  state.SetLabel(frontend->rendererName() + (frontend->accelerated() ? " (accelerated)" : " (software)"));
}

void BM_RenderFrame(benchmark::State& state) { renderFrames(state, false); }
void BM_BuildFrame(benchmark::State& state) { renderFrames(state, true); }
BENCHMARK(BM_RenderFrame)->Arg(0)->Arg(1)->ArgName("software")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderFrame)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("software")
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildFrame)->Arg(0)->ArgName("software")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ResidentMemory)->Arg(10'000)->ArgName("frames")->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
