// One frame of a busy scene: 300 active objects with an update each, 100 running tweens of
// mixed kinds and 50 routines waiting on game time. Goal: under 10 microseconds a frame, and no
// heap allocation in a frame ("allocs" counts them per frame).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/AllocationCounter.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/World.h"
#include "engine/tween/TweenSystem.h"

namespace {

// Stands for a behaviour with a little work each frame.
class Ticker final : public engine::Component {
 public:
  void update() override { frames_ += 1; }

 private:
  long frames_ = 0;
};

// Waits half a second, forever.
class Waiter final : public engine::Component {
 public:
  void start() override { startRoutine(loop()); }

 private:
  engine::Routine loop() {
    for (;;) co_await engine::wait(0.5);
  }
};

void BM_WorldFrame(benchmark::State& state) {
  engine::World world;
  auto& tweens = world.addSystem(std::make_unique<engine::TweenSystem>(world));
  std::vector<engine::GameObject*> objects;
  engine::GameObject& canvas = world.createObject("Canvas");
  for (int i = 0; i < 300; ++i) {
    engine::GameObject& o = world.createObject("Object" + std::to_string(i), i % 2 ? &canvas : nullptr);
    o.addComponent<Ticker>();
    objects.push_back(&o);
  }
  for (int i = 0; i < 100; ++i) {
    engine::GameObject& o = *objects[static_cast<std::size_t>(i)];
    const float duration = 0.5f + 0.01f * static_cast<float>(i);
    switch (i % 4) {
      case 0:
        tweens.move(o, {100.0f, 50.0f}, duration).setLoops(-1, engine::LoopType::Yoyo);
        break;
      case 1:
        tweens.scale(o, 1.2f, duration).setEase(engine::Ease::InOutSine).setLoops(-1, engine::LoopType::Yoyo);
        break;
      case 2:
        tweens.rotate(o, 360.0f, duration).setEase(engine::Ease::Linear).setLoops(-1);
        break;
      case 3:
        tweens.moveY(o, 20.0f, duration, engine::TweenSpace::World)
            .setRelative()
            .setEase(engine::Ease::OutBack)
            .setLoops(-1, engine::LoopType::Incremental);
        break;
    }
  }
  for (int i = 0; i < 50; ++i) objects[static_cast<std::size_t>(100 + i)]->addComponent<Waiter>();
  constexpr float kFrame = 1.0f / 60.0f;
  world.tick(kFrame);  // starts and first waits out of the measurement

  const bench::AllocationScope frames;
  for (auto _ : state) world.tick(kFrame);
  state.counters["allocs"] =
      static_cast<double>(frames.allocations()) / static_cast<double>(state.iterations());
  state.counters["tweens"] = static_cast<double>(tweens.activeCount());
  state.counters["routines"] = static_cast<double>(world.scheduler().routineCount());
}
BENCHMARK(BM_WorldFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
