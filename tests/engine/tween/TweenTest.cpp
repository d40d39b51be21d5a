/*
 * Checks tweens against a simulated world: the tests create them on objects, advance time with run
 * or tick, then compare the values reached and the callbacks logged. Creating a tween moves
 * nothing by itself; values change and callbacks fire in later updates, except where from,
 * complete or a completing kill acts at once. Linear easing is set where a midpoint has to be easy
 * to work out by hand. Callbacks share one log, so a test with several phases clears it or counts
 * on from what it already holds.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "TweenFixture.h"

namespace engine::test {
namespace {

constexpr float kEps = 1e-4f;

// The default ease is fixed when a tween is created, so changing it later leaves the first tween
// alone. Half way, OutQuad gives 1 - 0.5 * 0.5 = 0.75, hence 75, while the linear one is at 50.
TEST_F(TweenTest, UsesTheProjectEaseUnlessTold) {
  GameObject& other = world.createObject("Other");
  tweens.moveX(obj, 100.0f, 1.0f);
  tweens.setDefaultEase(Ease::Linear);
  tweens.moveX(other, 100.0f, 1.0f);
  run(0.5f);
  EXPECT_NEAR(obj.localPosition().x, 75.0f, kEps);  // OutQuad
  EXPECT_NEAR(other.localPosition().x, 50.0f, kEps);
}

// Expected positions for two one-second cycles from 0 to 10, sampled at 1.25 s and again after the
// end.
struct LoopCase {
  LoopType type;
  float atQuarterOfSecondCycle;
  float atEnd;
};

// A quarter into the second cycle, Restart is at 2.5 again, Yoyo is coming back at 10 - 2.5 = 7.5,
// and Incremental has gone on from 10 to 12.5.
TEST_F(TweenTest, LoopsRestartYoyoAndIncrement) {
  const LoopCase cases[] = {
      {LoopType::Restart, 2.5f, 10.0f},
      {LoopType::Yoyo, 7.5f, 0.0f},
      {LoopType::Incremental, 12.5f, 20.0f},
  };
  for (const auto& c : cases) {
    GameObject& o = world.createObject("Looper");
    int completions = 0;
    // The callback refers to this iteration's counter, so the tween has to finish before the
    // iteration ends; it does, at 2 s of the 2.25 s run. One completion is expected for the whole
    // tween, not one for each cycle.
    tweens.moveX(o, 10.0f, 1.0f).setEase(Ease::Linear).setLoops(2, c.type).onComplete([&] { ++completions; });
    run(1.25f);
    EXPECT_NEAR(o.localPosition().x, c.atQuarterOfSecondCycle, kEps) << static_cast<int>(c.type);
    run(1.0f);
    EXPECT_NEAR(o.localPosition().x, c.atEnd, kEps) << static_cast<int>(c.type);
    EXPECT_EQ(completions, 1);
  }
}

TEST_F(TweenTest, EndlessLoopsKeepGoing) {
  TweenHandle h = tweens.rotate(obj, 90.0f, 0.5f).setEase(Ease::Linear).setLoops(-1, LoopType::Yoyo);
  // 10.25 s is 20.5 cycles of 0.5 s. Twenty full cycles end back at 0, so the next one runs
  // forwards and is half way, at 45.
  run(10.25f);
  EXPECT_TRUE(tweens.isActive(h));
  EXPECT_NEAR(obj.localRotation(), 45.0f, kEps);
}

TEST_F(TweenTest, DelayAndUnscaledTimeWhileFrozen) {
  GameObject& menu = world.createObject("Menu");
  world.setTimeScale(0.0f);
  int gameStarts = 0;
  TweenHandle game = tweens.moveX(obj, 10.0f, 1.0f).setDelay(0.25f).onStart([&] { ++gameStarts; });
  tweens.moveX(menu, 10.0f, 1.0f).setEase(Ease::Linear).setDelay(0.25f).setUnscaled();
  // The unscaled tween spends 0.25 s on its delay and 0.5 s moving, which gives 5. The other
  // counts game time, so with a time scale of 0 not even its delay runs down.
  run(0.75f);
  EXPECT_NEAR(menu.localPosition().x, 5.0f, kEps);
  EXPECT_EQ(obj.localPosition().x, 0.0f);
  EXPECT_EQ(gameStarts, 0);
  EXPECT_TRUE(tweens.isActive(game));

  world.setTimeScale(1.0f);
  // Exactly the length of the delay: the start callback fires only if the frozen 0.75 s was not
  // counted and the delay is used up by this run.
  run(0.25f);
  EXPECT_EQ(gameStarts, 1);
}

TEST_F(TweenTest, StartValuesAreReadWhenTheDelayEnds) {
  GameObject& other = world.createObject("Other");
  tweens.moveX(obj, 10.0f, 1.0f).setEase(Ease::Linear).setDelay(0.5f);
  tweens.moveX(other, 10.0f, 1.0f).setEase(Ease::Linear).setDelay(0.5f).setRelative();
  run(0.25f);
  // Both objects are moved while their tweens are still waiting. A start value read at creation
  // would be 0 and give 5 and 10 below; read at the end of the delay it is 4, so the absolute move
  // is half way from 4 to 10, at 7.
  obj.setLocalPosition({4.0f, 0.0f});
  other.setLocalPosition({4.0f, 0.0f});
  run(0.75f);  // half way through the move
  EXPECT_NEAR(obj.localPosition().x, 7.0f, kEps);
  EXPECT_NEAR(other.localPosition().x, 9.0f, kEps);  // 4 -> 14
}

TEST_F(TweenTest, FromPlacesTheTargetAtOnce) {
  obj.setLocalScale({3.0f, 3.0f});
  // The start value is written straight away although the delay has a second to go, so the object
  // does not show its old scale of 3 meanwhile. The end value stays 1, which puts the scale at 0.5
  // half way.
  tweens.scale(obj, 1.0f, 1.0f).setEase(Ease::Linear).setDelay(1.0f).from(0.0f);
  EXPECT_EQ(obj.localScale(), (Vec2{0.0f, 0.0f}));
  run(1.5f);
  EXPECT_NEAR(obj.localScale().x, 0.5f, kEps);
  EXPECT_NEAR(obj.localScale().y, 0.5f, kEps);
}

TEST_F(TweenTest, WorldMovesGoThroughTheParent) {
  GameObject& parent = world.createObject("Parent");
  parent.setLocalPosition({100.0f, 0.0f});
  parent.setLocalScale({2.0f, 2.0f});
  GameObject& child = parent.createChild("Child");
  // The world target is turned into the parent's space: (300 - 100) / 2 = 100 and 40 / 2 = 20.
  tweens.move(child, {300.0f, 40.0f}, 0.5f, TweenSpace::World);
  run(0.5f);
  EXPECT_NEAR(child.localPosition().x, 100.0f, kEps);
  EXPECT_NEAR(child.localPosition().y, 20.0f, kEps);
}

TEST_F(TweenTest, CallbacksRunInOrderOnce) {
  tweens.moveY(obj, 1.0f, 0.25f).onStart(note("start")).onUpdate(note("update")).onComplete(note("complete"));
  // Runs well past the 0.25 s length, so a callback that fired again after completion would show
  // up in the log.
  run(1.0f);
  EXPECT_EQ(log, (std::vector<std::string>{"start", "update", "update", "complete"}));
}

TEST_F(TweenTest, KillWithAndWithoutCompleting) {
  GameObject& other = world.createObject("Other");
  GameObject& third = world.createObject("Third");
  tweens.moveX(obj, 10.0f, 1.0f).setEase(Ease::Linear).onComplete(note("obj"));
  tweens.moveX(other, 10.0f, 1.0f)
      .setEase(Ease::Linear)
      .setLoops(3, LoopType::Yoyo)
      .onComplete(note("other"));
  TweenHandle h = tweens.moveX(third, 10.0f, 1.0f).setEase(Ease::Linear).onComplete(note("third"));
  run(0.5f);

  tweens.kill(obj);
  // Completing jumps to the end of all the loops, not of the current one: three yoyo cycles go
  // out, back and out, ending at 10. Its callback runs inside this call, which is why "other" is
  // logged before "third".
  tweens.kill(other, true);
  run(0.5f);
  EXPECT_NEAR(obj.localPosition().x, 5.0f, kEps);     // left where it was
  EXPECT_NEAR(other.localPosition().x, 10.0f, kEps);  // end of an odd yoyo count
  EXPECT_NEAR(third.localPosition().x, 10.0f, kEps);  // untouched by the kills
  EXPECT_EQ(log, (std::vector<std::string>{"other", "third"}));
  EXPECT_FALSE(tweens.isActive(h));

  log.clear();
  TweenHandle pending =
      tweens.moveY(obj, 8.0f, 1.0f).setDelay(5.0f).onStart(note("start")).onComplete(note("done"));
  // The tween is still in its delay, so completing it has to run the start callback first, then
  // place the object at the end value and run the completion.
  tweens.complete(pending);
  EXPECT_EQ(obj.localPosition().y, 8.0f);
  EXPECT_EQ(log, (std::vector<std::string>{"start", "done"}));

  tweens.moveY(obj, 0.0f, 1.0f).onComplete(note("never"));
  tweens.rotate(other, 5.0f, 1.0f).onComplete(note("never"));
  tweens.killAll();
  run(2.0f);
  // The two entries are those of the completed tween above; killAll adds none.
  EXPECT_EQ(log.size(), 2u);
  EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(TweenTest, ATweenDiesSilentlyWithItsTarget) {
  GameObject& holder = world.createObject("Holder");
  auto& comp = holder.addComponent<Component>();
  float driven = 0.0f;
  TweenHandle onObject =
      tweens.moveX(obj, 10.0f, 1.0f).onUpdate(note("obj update")).onComplete(note("obj done"));
  // A value tween drives whatever its getter and setter reach, here a local float. The component
  // passed first only ties the tween to a lifetime.
  TweenHandle onComponent = tweens
                                .value(
                                    comp, [&] { return driven; }, [&](float v) { driven = v; }, 1.0f, 1.0f)
                                .onComplete(note("comp done"));
  // Destroyed from its own callback: nothing after that callback runs.
  GameObject& third = world.createObject("Third");
  // Zero length puts start, update and completion in the same update, so destroying the object in
  // the first must hold back the other two.
  tweens.moveX(third, 1.0f, 0.0f)
      .onStart([&] { third.destroy(); })
      .onUpdate(note("never"))
      .onComplete(note("never"));
  run(0.5f);
  EXPECT_EQ(std::count(log.begin(), log.end(), "never"), 0);
  // Drops the updates logged while the object was alive; from here on, any entry is a callback
  // that ran after destruction.
  log.clear();

  obj.destroy();  // takes effect at the end of the frame; no callback runs meanwhile
  comp.destroy();
  const float drivenBefore = driven;
  run(1.0f);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(driven, drivenBefore);
  EXPECT_FALSE(tweens.isActive(onObject));
  EXPECT_FALSE(tweens.isActive(onComponent));
  EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(TweenTest, CompletingATargetThatIsBeingDestroyedRunsNothing) {
  tweens.moveX(obj, 10.0f, 1.0f).onComplete(note("done"));
  run(0.25f);
  obj.destroy();
  // The object still exists until the end of the frame, but being marked for destruction is enough
  // to keep a completing kill from running its callback.
  tweens.kill(obj, true);
  EXPECT_TRUE(log.empty());
}

TEST_F(TweenTest, ZeroLengthTweenCompletesOnTheNextUpdateEvenWhileFrozen) {
  GameObject& other = world.createObject("Other");
  world.setTimeScale(0.0f);
  tweens.moveX(obj, 10.0f, 0.0f).setUnscaled().onComplete(note("unscaled"));
  tweens.moveX(other, 10.0f, 0.0f).onComplete(note("game"));
  // Even a zero-length tween leaves its target alone until an update reaches it.
  EXPECT_EQ(obj.localPosition().x, 0.0f);
  world.tick(kStep);
  EXPECT_EQ(obj.localPosition().x, 10.0f);
  EXPECT_EQ(log, (std::vector<std::string>{"unscaled"}));
  EXPECT_EQ(other.localPosition().x, 0.0f);  // game time stands still
  world.setTimeScale(1.0f);
  world.tick(kStep);
  EXPECT_EQ(other.localPosition().x, 10.0f);
}

TEST_F(TweenTest, CallbacksMayKillAndCreateTweens) {
  GameObject& other = world.createObject("Other");
  // A chain: each end starts the next leg, which first runs on the following update.
  tweens.moveX(obj, 10.0f, 0.25f).onComplete([&] {
    log.push_back("leg 1");
    tweens.moveX(obj, 0.0f, 0.25f).onComplete(note("leg 2"));
  });
  // A tween that kills itself and one that kills another mid-update.
  TweenHandle victim;
  // Refers to a handle that is filled in by the next statement, before any update runs. This tween
  // is created first and kills the victim before the victim's first update, so the scale stays at
  // 1 and nothing is logged.
  tweens.rotate(other, 90.0f, 1.0f).onUpdate([&] { tweens.kill(victim); });
  victim = tweens.scale(other, 2.0f, 1.0f).onUpdate(note("victim update"));
  TweenHandle self;
  // The handle is declared separately so that the callback can refer to it; it is set before the
  // first update calls back.
  self = tweens.moveY(other, 5.0f, 1.0f).onUpdate([&] { tweens.kill(self); }).onComplete(note("self done"));
  // Completing its own target from its start.
  GameObject& third = world.createObject("Third");
  // Starts and completes in the first update, which puts "third done" ahead of "leg 1" at 0.25 s.
  tweens.moveX(third, 3.0f, 1.0f).onStart([&] { tweens.kill(third, true); }).onComplete(note("third done"));

  run(1.0f);
  EXPECT_EQ(log, (std::vector<std::string>{"third done", "leg 1", "leg 2"}));
  EXPECT_EQ(obj.localPosition().x, 0.0f);
  EXPECT_EQ(third.localPosition().x, 3.0f);
  EXPECT_EQ(other.localScale(), (Vec2{1.0f, 1.0f}));

  log.clear();
  // The callback kills the tween it belongs to and the one created after it, then makes a new one.
  // Only tweens that exist when killAll is called are hit, so the replacement lives on and
  // finishes within the 0.5 s run.
  tweens.moveX(obj, 1.0f, 0.25f).onUpdate([&] {
    tweens.killAll();
    tweens.moveX(obj, -1.0f, 0.25f).onComplete(note("made in killAll"));
  });
  tweens.moveY(obj, 1.0f, 0.25f).onComplete(note("killed"));
  run(0.5f);
  EXPECT_EQ(log, (std::vector<std::string>{"made in killAll"}));
}

TEST_F(TweenTest, SceneChangeKeepsOnlyTweensOfKeptObjects) {
  GameObject& kept = world.createObject("Kept");
  world.keepAcrossLoads(kept);
  GameObject& keptChild = kept.createChild("Child");
  TweenHandle keptTween = tweens.moveX(kept, 10.0f, 1.0f).onComplete(note("kept"));
  // The child was not marked as kept itself; its tween survives because its parent was.
  TweenHandle childTween = tweens.moveX(keptChild, 10.0f, 1.0f);
  TweenHandle sceneTween = tweens.moveX(obj, 10.0f, 1.0f).onComplete(note("scene"));
  // A sequence with no target has no kept object to hold it, so the scene change ends it.
  TweenHandle loose = tweens.sequence().appendInterval(1.0f).appendCallback(note("loose")).handle();
  run(0.25f);

  world.clearScene();
  EXPECT_TRUE(tweens.isActive(keptTween));
  EXPECT_TRUE(tweens.isActive(childTween));
  EXPECT_FALSE(tweens.isActive(sceneTween));
  EXPECT_FALSE(tweens.isActive(loose));
  run(1.0f);
  EXPECT_EQ(log, (std::vector<std::string>{"kept"}));
}

TEST_F(TweenTest, PunchAndShakeSettleBackAtTheStart) {
  obj.setLocalPosition({5.0f, 5.0f});
  bool wobbled = false;
  bool stayedInside = true;
  // The two flags latch over all updates: one sample above 1.05 proves movement, and one sample
  // outside the strength on either axis fails the shake.
  tweens.punchScale(obj, {0.5f, 0.5f}, 1.0f).onUpdate([&] { wobbled |= obj.localScale().x > 1.05f; });
  tweens.shakePosition(obj, {2.0f, 3.0f}, 1.0f).onUpdate([&] {
    const Vec2 d = obj.localPosition() - Vec2{5.0f, 5.0f};
    stayedInside &= std::abs(d.x) <= 2.0f && std::abs(d.y) <= 3.0f;
  });
  run(1.0f);
  EXPECT_TRUE(wobbled);
  EXPECT_TRUE(stayedInside);
  // Exact comparison on purpose: the last update must put back the start values themselves, not
  // something close to them.
  EXPECT_EQ(obj.localScale(), (Vec2{1.0f, 1.0f}));
  EXPECT_EQ(obj.localPosition(), (Vec2{5.0f, 5.0f}));
}

TEST_F(TweenTest, SpeedBasedTakesItsTimeFromTheDistance) {
  obj.setLocalPosition({0.0f, 0.0f});
  // With setSpeedBased the third argument is units per second. The distance is 50 (a 30-40-50
  // triangle), so at 25 it takes 2 s and is half way after one.
  TweenHandle h = tweens.move(obj, {30.0f, 40.0f}, 25.0f).setSpeedBased().setEase(Ease::Linear);
  run(1.0f);
  EXPECT_NEAR(obj.localPosition().x, 15.0f, kEps);
  run(1.0f);
  EXPECT_FALSE(tweens.isActive(h));
}

}  // namespace
}  // namespace engine::test
