/*
 * Checks the small components behind menu effects: sprite frame animation, actions on enable and
 * disable, the appear sound, turning by pointer and the naming of a list of objects. Each test
 * builds a bare TestWorld in code and adds the component under test, with no scene loaded. Time
 * moves when a test advances it, so the Animation helper can read the sprite in the middle of each
 * frame interval. The other tests call a component's methods or switch its object, then read the
 * result.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/SoundManager.h"
#include "engine/services/RecordingAudioBackend.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "meta/CustumSpriteAnimation.h"
#include "meta/EnableDisable.h"
#include "meta/MISCL.h"
#include "meta/Rotate.h"
#include "meta/TempValidateItems.h"

namespace {

// A frame animation on an image, frames "f0".."fN-1", 0.5 s a frame; the test reads which frame
// shows at each half second.
struct Animation {
  // Sets no mode flags; a test has to set them before the first frame, because the component's
  // start acts on them.
  explicit Animation(int frames) {
    engine::GameObject& o = t.world().createObject("Anim");
    image = &o.addComponent<engine::Image>();
    anim = &o.addComponent<CustumSpriteAnimation>();
    for (int i = 0; i < frames; ++i) anim->spriteAnimation.push_back("f" + std::to_string(i));
  }
  // The sprite shown in the middle of each half second after the start (0.25, 0.75, ...).
  std::vector<std::string> shown(int steps) {
    std::vector<std::string> out;
    t.advanceFrames(1);  // start
    // The quarter second puts each reading halfway between two frame changes, so small timing
    // differences cannot alter the result.
    t.advance(0.25);
    for (int i = 0; i < steps; ++i) {
      out.push_back(image->sprite());
      t.advance(0.5);
    }
    return out;
  }
  engine::testing::TestWorld t;
  // Both pointers lead into the world of t and are valid as long as it is.
  engine::Image* image;
  CustumSpriteAnimation* anim;
};

using Frames = std::vector<std::string>;

TEST(CustumSpriteAnimation, ModesShowTheirFrameOrders) {
  struct Case {
    const char* mode;
    int frames;
    Frames expected;
  };
  // The loop case takes seven readings so that it wraps twice, and the single case five to show
  // that the last frame stays.
  const Case cases[] = {
      {"single", 3, {"f0", "f1", "f2", "f2", "f2"}},
      {"loop", 3, {"f0", "f1", "f2", "f0", "f1", "f2", "f0"}},
      // Forward, then the last frame again for one more interval, then back down to 1, which
      // frame 0 replaces in the same instant as the forward pass begins again.
      {"pingPong", 3, {"f0", "f1", "f2", "f2", "f2", "f0", "f1"}},
      {"pingPong", 1, {"f0", "f0", "f0"}},
  };
  for (const Case& c : cases) {
    Animation a(c.frames);
    a.anim->playAnimation = true;
    // Turns the mode name into exactly one of three flags.
    a.anim->loop = std::string(c.mode) == "loop";
    a.anim->pingPong = std::string(c.mode) == "pingPong";
    a.anim->playSingleTime = std::string(c.mode) == "single";
    // The expected list also sets how many readings are taken.
    EXPECT_EQ(a.shown(static_cast<int>(c.expected.size())), c.expected) << c.mode << " " << c.frames;
  }
}

TEST(CustumSpriteAnimation, OffStartsNothingAndSwitchingOnTwiceRunsOneRoutine) {
  Animation a(3);
  a.anim->loop = true;
  // A marker that is no frame name: it survives if the start shows nothing while the animation is
  // off.
  a.image->setSprite("still");
  a.t.advance(1.0);
  EXPECT_EQ(a.image->sprite(), "still");
  EXPECT_FALSE(a.anim->isAnimating());

  a.anim->AnimationStatus(true);
  a.anim->AnimationStatus(true);
  EXPECT_TRUE(a.anim->isAnimating());
  // The first frame appears with the call itself, before any time passes.
  EXPECT_EQ(a.image->sprite(), "f0");
  // One routine: the frames advance once per interval, not twice.
  a.t.advance(0.75);
  EXPECT_EQ(a.image->sprite(), "f1");
  a.t.advance(0.5);
  EXPECT_EQ(a.image->sprite(), "f2");

  a.anim->AnimationStatus(false);
  EXPECT_FALSE(a.anim->isAnimating());
  a.t.advance(1.0);
  // Stopping keeps the current sprite; a running loop would have moved on from f2 during that
  // second.
  EXPECT_EQ(a.image->sprite(), "f2");
}

TEST(CustumSpriteAnimation, NoFramesEndsInsteadOfLoopingForEver) {
  // Both repeating modes are tried, because with no frames neither has a frame interval to wait
  // for.
  for (bool pingPong : {false, true}) {
    Animation a(0);
    a.anim->playAnimation = true;
    a.anim->loop = !pingPong;
    a.anim->pingPong = pingPong;
    a.t.advance(1.0);  // would never return if the routine restarted itself at once
    EXPECT_FALSE(a.anim->isAnimating());
  }
}

TEST(CustumSpriteAnimation, StopsWithItsObjectAndTouchesNothingAfterIt) {
  Animation a(2);
  a.anim->playAnimation = true;
  a.anim->loop = true;
  a.t.advance(0.2);
  a.anim->gameObject().setActive(false);
  EXPECT_FALSE(a.anim->isAnimating());
  a.anim->gameObject().setActive(true);
  EXPECT_FALSE(a.anim->isAnimating()) << "only AnimationStatus or a new start runs it again";
  a.anim->gameObject().destroy();
  // Two seconds span several frame intervals, so a routine left behind would get its turn after
  // the object is gone.
  a.t.advance(2.0);
  EXPECT_EQ(a.t.find("/Anim"), nullptr);
}

TEST(EnableDisable, RunsItsActionsOnEveryEnableAndDisable) {
  engine::testing::TestWorld t;
  engine::GameObject& target = t.world().createObject("Target");
  auto& targetAnim = target.addComponent<MISCL>();
  auto& animator = target.addComponent<engine::Animator>();
  engine::GameObject& o = t.world().createObject("Switch");
  // Inactive before the component is added, so that no enable happens until the calls are in
  // place.
  o.setActive(false);
  auto& ed = o.addComponent<EnableDisable>();
  // The method is given by name. Its effect is read from the Animator that sits on the same object
  // as the MISCL component.
  ed.oNEnable.addPersistentCall(engine::Ref<engine::Component>(&targetAnim),
                                "changeConditionOfCustomerToNormal");
  int disabled = 0;
  ed.oNDisable.addListener([&] { ++disabled; });
  o.setActive(true);
  EXPECT_EQ(animator.getInteger("Customer State"), 2);
  o.setActive(false);
  o.setActive(true);
  o.setActive(false);
  // Counts the two switch-offs after the listener was added; the one at creation came before it.
  EXPECT_EQ(disabled, 2);
}

TEST(MISCL, AnimationEventsPlayTheAppearSound) {
  engine::testing::TestWorld t;
  // The sound manager is not handed to MISCL; it just has to exist in the world.
  auto& sound = t.world().createObject("Sound").addComponent<SoundManager>();
  sound.levelButtonAppear = "level_button_appear";
  auto& misc = t.world().createObject("Button").addComponent<MISCL>();
  misc.ButtonPopSound();
  EXPECT_EQ(t.audio().effectClips(), std::vector<std::string>{"level_button_appear"});
}

TEST(Rotate, TurnsWithThePointerFromTheLeftEdgeToTheRightEdge) {
  engine::testing::TestWorld t;
  engine::GameObject& o = t.world().createObject("Dial");
  o.setPosition({100, 50});
  o.setLocalRotation(10);
  auto& r = o.addComponent<Rotate>();
  r.press({640, 1010});  // 100 right of the centre, 50 above, 0 away from the object
  r.drag({1080, 1010});
  // A full crossing turns the object by 90 degrees: 10 at the left edge less 90 is -80 at the
  // right one.
  EXPECT_FLOAT_EQ(o.localRotation(), -80);
  // Positions count from the centre: pointer x 1080 less 540 is 540, with a press offset of 0.
  EXPECT_FLOAT_EQ(o.position().x, 540);
  r.drag({-50, 1010});  // past the left edge: clamped
  // The pointer is held at x = 0, so the angle stops at 10 instead of going beyond it.
  EXPECT_FLOAT_EQ(o.localRotation(), 10);
  r.release();
  r.drag({1080, 0});
  EXPECT_FLOAT_EQ(o.localRotation(), 10) << "a release ends the drag";
}

TEST(TempValidateItems, NamesItsObjectsInOrder) {
  engine::testing::TestWorld t;
  auto& v = t.world().createObject("Tool").addComponent<TempValidateItems>();
  for (const char* name : {"a", "b", "c"}) v.tempObjects.emplace_back(&t.world().createObject(name));
  v.renameObjects();
  // Numbers start at 1, so index 0 becomes 1 and index 2 becomes 3.
  EXPECT_EQ(v.tempObjects[0]->name(), "LevelBtn 1");
  EXPECT_EQ(v.tempObjects[2]->name(), "LevelBtn 3");
}

}  // namespace
