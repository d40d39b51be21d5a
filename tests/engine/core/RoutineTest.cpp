/*
 * Checks the coroutines and delayed calls that a component starts and the world's scheduler
 * resumes during ticks. The fixture supplies one owner component, and the routines write to its
 * journal whenever they get past a wait, so the journal shows both whether and in which order they
 * resumed. Time moves only through run() or a direct tick, which makes due times exact enough to
 * compare. Besides the two clocks, the tests cover what ends a routine: a stop by handle, an
 * inactive or destroyed owner, and an exception.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CoreFixtures.h"

namespace engine::testing_core {
namespace {

using Journal = std::vector<std::string>;

// The label is taken by value so that the coroutine frame owns it across the wait. The journal is
// a reference and has to outlive the routine.
Routine waitsThenNotes(Journal& j, std::string label, double seconds, TimeKind clock) {
  j.push_back(label + ":begin");
  if (clock == TimeKind::Game) {
    co_await wait(seconds);
  } else {
    co_await waitReal(seconds);
  }
  j.push_back(label + ":end");
}

// The order of the members matters: the object needs the world and the owner needs the object, and
// in reverse order of destruction the journal outlives the world and its routines.
struct RoutineTest : ::testing::Test {
  Journal j;
  World world;
  GameObject& object = world.createObject("Owner");
  Linked& owner = object.addComponent<Linked>();

  // Ticks in whole steps until the time is covered, so run(0.25f) makes three ticks of 0.1. The
  // small slack keeps float drift in t from adding one tick too many.
  void run(float seconds, float step = 0.1f) {
    for (float t = 0; t < seconds - 1e-6f; t += step) world.tick(step);
  }
};

TEST_F(RoutineTest, StartingRunsToTheFirstWait) {
  owner.startRoutine(waitsThenNotes(j, "r", 1.0, TimeKind::Game));
  EXPECT_EQ(j, (Journal{"r:begin"}));
  run(0.9f);
  EXPECT_EQ(j.size(), 1u);
  run(0.2f);
  EXPECT_EQ(j, (Journal{"r:begin", "r:end"}));
}

TEST_F(RoutineTest, GameWaitsFreezeWithTimeScaleZeroButRealWaitsDoNot) {
  owner.startRoutine(waitsThenNotes(j, "game", 0.5, TimeKind::Game));
  owner.startRoutine(waitsThenNotes(j, "real", 0.5, TimeKind::Real));
  world.setTimeScale(0);
  run(1.0f);
  EXPECT_EQ(j, (Journal{"game:begin", "real:begin", "real:end"}));
  world.setTimeScale(1);
  // None of the 0.5 seconds passed while the scale was 0, so the game wait needs its full length
  // now.
  run(0.6f);
  EXPECT_EQ(j.back(), "game:end");
}

TEST_F(RoutineTest, DueRoutinesResumeByDueTimeThenStartOrder) {
  owner.startRoutine(waitsThenNotes(j, "late", 0.2, TimeKind::Game));
  owner.startRoutine(waitsThenNotes(j, "early", 0.1, TimeKind::Game));
  owner.startRoutine(waitsThenNotes(j, "tie", 0.2, TimeKind::Game));
  j.clear();
  // The order is by due time, not start: early at 0.1 goes first. The two due at 0.2 keep the
  // order in which they were started.
  world.tick(0.25f);  // everything is due in the same frame
  EXPECT_EQ(j, (Journal{"early:end", "late:end", "tie:end"}));
}

TEST_F(RoutineTest, DeactivatingOrDestroyingTheOwnerStopsItsRoutines) {
  owner.startRoutine(waitsThenNotes(j, "a", 0.2, TimeKind::Game));
  object.setActive(false);
  run(0.5f);
  EXPECT_EQ(j, (Journal{"a:begin"}));
  // Reactivating does not revive the stopped routine: "a:end" is missing from the final journal as
  // well.
  object.setActive(true);
  owner.startRoutine(waitsThenNotes(j, "b", 0.2, TimeKind::Game));
  object.destroy();
  run(0.5f);
  EXPECT_EQ(j, (Journal{"a:begin", "b:begin"}));
  EXPECT_EQ(world.scheduler().routineCount(), 0u);
}

TEST_F(RoutineTest, StopByHandleAndStartingOnInactiveObjectIsRefused) {
  auto handle = owner.startRoutine(waitsThenNotes(j, "a", 0.2, TimeKind::Game));
  EXPECT_TRUE(world.scheduler().running(handle));
  owner.stopRoutine(handle);
  run(0.5f);
  EXPECT_EQ(j, (Journal{"a:begin"}));
  object.setActive(false);
  // A refused start gives a handle that tests false, and the body does not even run to its first
  // wait, or "b:begin" would be in the journal.
  EXPECT_FALSE(owner.startRoutine(waitsThenNotes(j, "b", 0.2, TimeKind::Game)));
  EXPECT_EQ(j.size(), 1u);
}

Routine child(Journal& j) {
  j.push_back("child:begin");
  co_await wait(0.2);
  j.push_back("child:end");
}

Routine parent(Journal& j) {
  co_await child(j);
  j.push_back("parent:after");
  co_await nextFrame();
  j.push_back("parent:frame");
}

TEST_F(RoutineTest, AwaitingASubRoutineResumesWhenItFinishes) {
  owner.startRoutine(parent(j));
  EXPECT_EQ(j, (Journal{"child:begin"}));
  // Three ticks must hold both the 0.2 wait and the nextFrame after it, so the parent has to go on
  // in the very frame in which the child ends.
  run(0.3f);
  EXPECT_EQ(j, (Journal{"child:begin", "child:end", "parent:after", "parent:frame"}));
}

// Takes a pointer because the handle is assigned only after startRoutine returns. The first
// nextFrame makes sure that has happened before the handle is read.
Routine stopsItself(Linked& owner, Journal& j, RoutineHandle* self) {
  co_await nextFrame();
  j.push_back("before");
  owner.stopRoutine(*self);
  co_await nextFrame();
  j.push_back("after");
}

TEST_F(RoutineTest, RoutineMayStopItself) {
  RoutineHandle handle;
  handle = owner.startRoutine(stopsItself(owner, j, &handle));
  run(0.5f);
  EXPECT_EQ(j, (Journal{"before"}));
  EXPECT_EQ(world.scheduler().routineCount(), 0u);
}

Routine throws() {
  // Moves the throw out of startRoutine and into a tick, where other routines are waiting as well.
  co_await nextFrame();
  throw std::runtime_error("boom");
}

TEST_F(RoutineTest, AnExceptionEndsOnlyThatRoutine) {
  owner.startRoutine(throws());
  owner.startRoutine(waitsThenNotes(j, "ok", 0.2, TimeKind::Game));
  run(0.5f);
  EXPECT_EQ(j.back(), "ok:end");
}

Routine untilFlag(Journal& j, const bool& flag) {
  // The predicate reads the caller's flag through a reference on each check, so the flag must live
  // as long as the routine waits.
  co_await waitUntil([&] { return flag; });
  j.push_back("flag");
}

TEST_F(RoutineTest, WaitUntilChecksEveryFrame) {
  bool flag = false;
  owner.startRoutine(untilFlag(j, flag));
  run(0.3f);
  EXPECT_TRUE(j.empty());
  flag = true;
  world.tick(0.1f);
  EXPECT_EQ(j, (Journal{"flag"}));
}

TEST_F(RoutineTest, DelayedCallsRunInTheirClockAndCanBeCancelled) {
  owner.invoke("game", 0.5, [&] { j.push_back("game"); });
  owner.invoke(
      "real", 0.5, [&] { j.push_back("real"); }, TimeKind::Real);
  auto cancelled = owner.invoke("gone", 0.2, [&] { j.push_back("gone"); });
  world.scheduler().cancel(cancelled);
  world.setTimeScale(0);
  run(0.6f);
  EXPECT_EQ(j, (Journal{"real"}));
  // The real clock has passed 0.5 but the game clock stood still, so this call is still pending
  // and can be cancelled by name.
  EXPECT_TRUE(owner.isInvoking("game"));
  owner.cancelInvoke("game");
  world.setTimeScale(1);
  run(0.6f);
  EXPECT_EQ(j, (Journal{"real"}));
}

TEST_F(RoutineTest, RepeatingCallsAndDestroyedOwnersCallsAreDropped) {
  int count = 0;
  // The first number is the delay before the first call, the second the interval after it. The run
  // uses steps of 0.05, finer than both.
  owner.invokeRepeating("tick", 0.1, 0.2, [&] { ++count; });
  run(1.0f, 0.05f);
  EXPECT_EQ(count, 5);  // 0.1, 0.3, 0.5, 0.7, 0.9
  object.destroy();
  run(1.0f);
  EXPECT_EQ(count, 5);
  EXPECT_EQ(world.scheduler().callCount(), 0u);
}

}  // namespace
}  // namespace engine::testing_core
