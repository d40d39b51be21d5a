/*
 * Checks how a sequence lays tweens, pauses and callbacks on one timeline and plays them as a
 * unit. The fixture advances the world in steps of 1/8 s, and the callbacks write into a shared
 * log. Positions show where the timeline stands, and the log shows the order of events. The tests
 * then cover looping, killing and completing, losing a target, and tweens that a sequence refuses.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "TweenFixture.h"

namespace engine::test {
namespace {

constexpr float kEps = 1e-4f;

TEST_F(TweenTest, SequencePlacesAppendJoinInsertIntervalAndCallback) {
  tweens.setDefaultEase(Ease::Linear);
  GameObject& b = world.createObject("B");
  // x: 0 -> 10 over [0, 1]; y alongside; pause to 1.5; call; b scales over [0.5, 1.5]; x back
  // to 0 over [1.5, 2.5].
  tweens.sequence()
      .append(tweens.moveX(obj, 10.0f, 1.0f).onComplete(note("x out")))
      .join(tweens.moveY(obj, 5.0f, 1.0f).onComplete(note("y")))
      .appendInterval(0.5f)
      .appendCallback(note("call"))
      .insert(0.5f, tweens.scale(b, 2.0f, 1.0f).onComplete(note("b")))
      .append(tweens.moveX(obj, 0.0f, 1.0f).onStart(note("x back starts")).onComplete(note("x back")))
      .onComplete(note("sequence"));

  // At 0.5 the inserted scale tween is only starting, so `b` still has its original size.
  run(0.5f);
  EXPECT_NEAR(obj.localPosition().x, 5.0f, kEps);
  EXPECT_NEAR(obj.localPosition().y, 2.5f, kEps);
  EXPECT_NEAR(b.localScale().x, 1.0f, kEps);
  run(0.5f);
  EXPECT_NEAR(obj.localPosition().x, 10.0f, kEps);
  EXPECT_NEAR(b.localScale().x, 1.5f, kEps);
  EXPECT_EQ(log, (std::vector<std::string>{"x out", "y"}));
  run(1.0f);
  // The last leg read its start (10) when it began, after the pause.
  EXPECT_NEAR(obj.localPosition().x, 5.0f, kEps);
  run(0.5f);
  EXPECT_NEAR(obj.localPosition().x, 0.0f, kEps);
  // At 1.5 three things meet: `b` ends, the callback fires and the last leg starts. They are
  // expected in that order, even though `b` was inserted after the callback was appended.
  EXPECT_EQ(log,
            (std::vector<std::string>{"x out", "y", "b", "call", "x back starts", "x back", "sequence"}));
}

TEST_F(TweenTest, OneLongFrameRunsASequenceInOrder) {
  tweens.sequence()
      .appendCallback(note("first"))
      .append(tweens.moveX(obj, 1.0f, 0.05f).onComplete(note("a")))
      .appendCallback(note("middle"))
      .append(tweens.moveX(obj, 2.0f, 0.05f).onComplete(note("b")))
      .appendCallback(note("last"));
  // One tick of 0.25 s spans the whole 0.1 s timeline. Each step still has to run in its turn, and
  // the second tween has to start from where the first one ended.
  world.tick(0.25f);
  EXPECT_EQ(log, (std::vector<std::string>{"first", "a", "middle", "b", "last"}));
  EXPECT_EQ(obj.localPosition().x, 2.0f);
}

// Expected x at three moments of a sequence that runs twice for 2 s each. At 2.5 the second cycle
// is half a second old: a restart is on its way from 0 to 10 and shows 5, while a yoyo comes back
// from 20 and shows 15.
struct SequenceLoopCase {
  LoopType type;
  float at2_5;
  float at3_5;
  float atEnd;
};

TEST_F(TweenTest, SequencesLoopAsAWhole) {
  tweens.setDefaultEase(Ease::Linear);
  const SequenceLoopCase cases[] = {
      {LoopType::Restart, 5.0f, 15.0f, 20.0f},
      {LoopType::Yoyo, 15.0f, 5.0f, 0.0f},
  };
  for (const auto& c : cases) {
    GameObject& o = world.createObject("Looper");
    // The cases share one log, so the counts below need it empty at the start.
    log.clear();
    tweens.sequence()
        .append(tweens.moveX(o, 10.0f, 1.0f))
        .append(tweens.moveX(o, 20.0f, 1.0f))
        .appendCallback(note("end of cycle"))
        .setLoops(2, c.type)
        .onComplete(note("done"));
    run(2.5f);
    EXPECT_NEAR(o.localPosition().x, c.at2_5, kEps) << static_cast<int>(c.type);
    run(1.0f);
    EXPECT_NEAR(o.localPosition().x, c.at3_5, kEps) << static_cast<int>(c.type);
    // Runs to 4.5, half a second past the end, so the final value must also hold.
    run(1.0f);
    EXPECT_NEAR(o.localPosition().x, c.atEnd, kEps) << static_cast<int>(c.type);
    const std::size_t calls = c.type == LoopType::Restart ? 2 : 1;  // calls run going forwards
    EXPECT_EQ(std::count(log.begin(), log.end(), "end of cycle"), static_cast<long>(calls));
    EXPECT_EQ(log.back(), "done");
  }
}

TEST_F(TweenTest, SequenceKillCompleteAndUnscaled) {
  // With game time stopped, the sequence marked unscaled is the one that can move.
  world.setTimeScale(0.0f);
  TweenHandle frozen = tweens.sequence().append(tweens.moveX(obj, 10.0f, 1.0f)).onComplete(note("frozen"));
  GameObject& ui = world.createObject("Ui");
  tweens.sequence().append(tweens.moveX(ui, 10.0f, 0.5f)).setUnscaled().onComplete(note("unscaled"));
  run(0.5f);
  EXPECT_EQ(obj.localPosition().x, 0.0f);
  EXPECT_EQ(ui.localPosition().x, 10.0f);

  // Completing jumps to the end value and fires the callback even though game time stands still.
  tweens.complete(frozen);
  EXPECT_EQ(obj.localPosition().x, 10.0f);
  EXPECT_EQ(log, (std::vector<std::string>{"unscaled", "frozen"}));

  log.clear();
  world.setTimeScale(1.0f);
  Sequence& linked = tweens.sequence();
  // This sequence has no tween of its own to tie it to an object, so `setTarget` is what lets
  // `kill(ui)` find it.
  linked.setTarget(ui).appendInterval(0.5f).appendCallback(note("linked"));
  TweenHandle plain = tweens.sequence().appendInterval(0.5f).appendCallback(note("plain"));
  tweens.kill(ui);
  tweens.kill(plain);
  // Runs past the 0.5 s at which both callbacks were due. Killing, unlike completing, must leave
  // them uncalled.
  run(1.0f);
  EXPECT_TRUE(log.empty());
}

TEST_F(TweenTest, SequenceOutlivesAChildWhoseTargetDies) {
  GameObject& doomed = world.createObject("Doomed");
  tweens.sequence()
      .append(tweens.moveX(doomed, 10.0f, 1.0f).onComplete(note("doomed")))
      .join(tweens.moveX(obj, 10.0f, 1.0f).onComplete(note("obj")))
      .appendCallback(note("after"));
  run(0.25f);
  // Destroying the object ends its tween without the "doomed" callback, but the time it took up
  // stays, so "after" still comes at 1 s.
  doomed.destroy();
  run(1.0f);
  EXPECT_EQ(log, (std::vector<std::string>{"obj", "after"}));
}

TEST_F(TweenTest, ASequenceTakesOnlyFreshTweens) {
  Tween& running = tweens.moveX(obj, 10.0f, 1.0f);
  // The handle is taken before the refused appends, so it can show that they left the tween
  // running.
  TweenHandle runningHandle = running;
  run(0.25f);
  Sequence& seq = tweens.sequence();
  seq.append(running);  // already started: refused, keeps running alone
  seq.append(seq);      // itself: refused
  EXPECT_TRUE(tweens.isActive(runningHandle));
  run(1.0f);
  EXPECT_EQ(obj.localPosition().x, 10.0f);
}

}  // namespace
}  // namespace engine::test
