// The count of a world's running work, and the storm check built on it.

#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/testing/LiveWork.h"
#include "engine/testing/TestWorld.h"
#include "engine/tween/TweenSystem.h"

namespace engine::testing {
namespace {

// Each poke starts a routine that never ends on its own; a tidy spinner first stops the one it
// started before.
class Spinner : public Component {
 public:
  bool tidy = false;

  void poke() {
    if (tidy) stopRoutine(last_);
    last_ = startRoutine(spin());
  }

 private:
  Routine spin() {
    while (true) co_await waitReal(2.0);
  }
  RoutineHandle last_;
};

TEST(LiveWork, CountsRoutinesCallsAndTweensWhileTheyRun) {
  TestWorld t;
  const LiveWork empty = liveWork(t.world());
  GameObject& o = t.world().createObject("O");
  auto& spinner = o.addComponent<Spinner>();
  spinner.poke();
  spinner.invoke("later", 1.0, [] {});
  t.tweens().scale(o, 2.0f, 0.5f);
  t.advanceFrames(1);
  EXPECT_EQ(liveWork(t.world()), (LiveWork{empty.routines + 1, empty.calls + 1, empty.tweens + 1}));

  t.advance(1.2);  // the call and the tween are over; the routine spins on
  EXPECT_EQ(liveWork(t.world()), (LiveWork{empty.routines + 1, empty.calls, empty.tweens}));
  o.destroy();
  t.advanceFrames(1);
  EXPECT_EQ(liveWork(t.world()), empty);
}

TEST(LiveWork, AStormPeakRisesWithTheRoundsOnlyWhenWorkIsLeftBehind) {
  for (const bool tidy : {false, true}) {
    SCOPED_TRACE(tidy ? "tidy" : "leaking");
    TestWorld t;
    auto& spinner = t.world().createObject("O").addComponent<Spinner>();
    spinner.tidy = tidy;
    const std::size_t before = liveWork(t.world()).routines;
    const LiveWork peak = peakLiveWork(t, 50, [&] { spinner.poke(); });
    EXPECT_EQ(peak.routines, before + (tidy ? 1 : 50));
  }
}

}  // namespace
}  // namespace engine::testing
