/*
 * Checks how AppLifecycle delivers events to its subscribers and how long a subscription lasts.
 * Several cases subscribe handlers that write to one shared log, emit events and then compare the
 * whole log, so a missing, extra or misplaced call shows up. The token returned by subscribe has
 * to be held in a variable, because its destruction ends the subscription. The later cases cover
 * awkward timing: handlers that subscribe or unsubscribe while an event is going out, and a
 * lifecycle that dies before its token or inside its own emit.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/services/AppLifecycle.h"

namespace engine {
namespace {

class AppLifecycleTest : public ::testing::Test {
 protected:
  // A handler that appends "<tag>:<event>" to the shared log.
  AppLifecycle::Handler recorder(const std::string& tag) {
    // The lambda holds this, so it must not run once the fixture is gone; tag is copied and may
    // come from a temporary.
    return [this, tag](AppEvent e) { log.push_back(tag + ":" + appEventName(e)); };
  }

  AppLifecycle lifecycle;
  std::vector<std::string> log;
};

TEST_F(AppLifecycleTest, EventsReachSubscribersInOrderAndDuplicatesAreDropped) {
  auto a = lifecycle.subscribe(recorder("a"));
  auto b = lifecycle.subscribe(recorder("b"));

  lifecycle.emit(AppEvent::Resume);  // not paused: start-up is no resume
  lifecycle.emit(AppEvent::Pause);
  lifecycle.emit(AppEvent::Pause);
  EXPECT_TRUE(lifecycle.paused());
  lifecycle.emit(AppEvent::Resume);
  EXPECT_FALSE(lifecycle.paused());
  lifecycle.requestQuit();
  // Quit goes out once: two requests and an explicit emit leave one a:Quit and one b:Quit.
  lifecycle.requestQuit();
  lifecycle.emit(AppEvent::Quit);
  EXPECT_TRUE(lifecycle.quitRequested());

  EXPECT_EQ(log,
            (std::vector<std::string>{"a:Pause", "b:Pause", "a:Resume", "b:Resume", "a:Quit", "b:Quit"}));
}

TEST_F(AppLifecycleTest, TokenEndsTheSubscriptionWhenDestroyedOrReset) {
  auto kept = lifecycle.subscribe(recorder("kept"));
  {
    auto scoped = lifecycle.subscribe(recorder("scoped"));
    Subscription moved = std::move(scoped);  // the move keeps it, once
    EXPECT_TRUE(moved.active());
    EXPECT_FALSE(scoped.active());
    lifecycle.emit(AppEvent::Pause);
  }
  lifecycle.emit(AppEvent::Resume);
  kept.reset();
  kept.reset();
  lifecycle.emit(AppEvent::Pause);
  EXPECT_EQ(log, (std::vector<std::string>{"kept:Pause", "scoped:Pause", "kept:Resume"}));
  EXPECT_FALSE(lifecycle.subscribe(nullptr).active());
}

TEST_F(AppLifecycleTest, UnsubscribingDuringEmitStopsLaterCallsAndNewSubscribersWaitForNextEvent) {
  // Declared before the handler, which captures all three by reference and changes them while it
  // runs.
  Subscription self, victim, late;
  self = lifecycle.subscribe([&](AppEvent e) {
    log.push_back(std::string("self:") + appEventName(e));
    self.reset();    // itself, while running
    victim.reset();  // a later subscriber, not yet called
    // Subscribed during Pause, so its first entry is late:Resume.
    if (!late.active()) late = lifecycle.subscribe(recorder("late"));
  });
  victim = lifecycle.subscribe(recorder("victim"));
  auto last = lifecycle.subscribe(recorder("last"));

  lifecycle.emit(AppEvent::Pause);
  lifecycle.emit(AppEvent::Resume);
  EXPECT_EQ(log, (std::vector<std::string>{"self:Pause", "last:Pause", "last:Resume", "late:Resume"}));
}

TEST(AppLifecycle, TokensOutliveTheLifecycleSafely) {
  Subscription token;
  {
    AppLifecycle lifecycle;
    token = lifecycle.subscribe([](AppEvent) {});
  }
  token.reset();  // must not touch the freed lifecycle (ASan checks)
  EXPECT_FALSE(token.active());
}

TEST(AppLifecycle, AHandlerMayDestroyTheLifecycleDuringEmit) {
  auto lifecycle = std::make_unique<AppLifecycle>();
  int laterCalls = 0;
  // The handler frees the object whose emit is still running, so emit must not touch its members
  // or call the second handler afterwards.
  auto first = lifecycle->subscribe([&](AppEvent) { lifecycle.reset(); });
  auto second = lifecycle->subscribe([&](AppEvent) { ++laterCalls; });
  lifecycle->emit(AppEvent::Quit);
  EXPECT_EQ(lifecycle, nullptr);
  EXPECT_EQ(laterCalls, 0);
}

}  // namespace
}  // namespace engine
