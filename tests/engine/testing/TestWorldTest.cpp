/*
 * Checks the test harness itself: loading a scene, tapping it, reading state back and moving time.
 * A tap goes through the button's click call to the label, so one changed text proves the whole
 * path.
 */
#include <gtest/gtest.h>

#include "engine/prefs/PreferenceStore.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Text.h"

namespace engine::testing {
namespace {

const nlohmann::json kScene = R"({
  "objects": [
    {"name": "Canvas", "size": [1080, 1920], "children": [
      {"name": "Label", "components": [{"type": "Text", "text": "before"}]},
      {"name": "Button", "position": [0, -300], "size": [200, 200], "components": [
        {"type": "Image"},
        {"type": "Button", "onClick": {"calls": [
          {"target": "/Canvas/Label#Text", "method": "setText", "argument": "after"}]}}]}
    ]}
  ]
})"_json;

TEST(TestWorld, TapsByPathAndByPointReachTheSceneAndStateReadsBack) {
  TestWorld t;
  ASSERT_TRUE(t.loadSceneJson(kScene)) << "scene should load";
  EXPECT_EQ(t.component<Text>("/Canvas/Label")->text(), "before");
  EXPECT_TRUE(t.tap("/Canvas/Button"));
  EXPECT_EQ(t.component<Text>("/Canvas/Label")->text(), "after");
  EXPECT_EQ(t.dump("/Canvas/Label")["components"][0]["text"], "after");

  // The text is changed back first, so the second tap has something to prove. The point is the
  // centre of the button.
  t.component<Text>("/Canvas/Label")->setText("again");
  t.tapAt({0, -300});
  EXPECT_EQ(t.component<Text>("/Canvas/Label")->text(), "after");
  EXPECT_FALSE(t.tap("/Canvas/Missing"));
}

TEST(TestWorld, AdvanceRunsWholeFramesAndGameTimeFollowsTheTimeScale) {
  TestWorld t;
  t.advance(1.0);
  EXPECT_EQ(t.world().time().frameCount(), 60);
  t.world().setTimeScale(0);
  // With a time scale of 0 the frames go on but game time stays at 1.
  t.advance(0.5);
  EXPECT_NEAR(t.world().time().time(), 1.0, 1e-3);
  t.world().setTimeScale(1);
  t.advanceGame(2.0);
  // `advanceGame` counts in scaled time. The tolerance is a little more than one frame of 1/60 s,
  // since time moves in whole frames.
  EXPECT_NEAR(t.world().time().time(), 3.0, 0.02);
  t.prefs().setInt("k", 1);
  EXPECT_EQ(t.prefs().getInt("k"), 1);
}

}  // namespace
}  // namespace engine::testing
