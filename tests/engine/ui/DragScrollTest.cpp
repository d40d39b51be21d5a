// The pointer in a scroll view: a press that stays put taps on release, one that moves drags the
// content and taps nothing, the wheel scrolls, and neither goes past an end. Outside a mask, the
// content takes no taps.
#include <gtest/gtest.h>

#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace engine {
namespace {

using test::UiWorld;

class TapCounter : public Component {
 public:
  void onTap(const TapEvent&) override { ++taps; }
  int taps = 0;
};

// A list 600 high (world y -200 to 400) showing 1800 of content, its top at first; a row in the
// view's middle, another 200 further up, and a button below the view.
class DragScroll : public ::testing::Test {
 protected:
  void SetUp() override {
    GameObject& view = u.image("List", {0, 100}, {800, 600});
    content = &u.object("Content", {0, -600}, {800, 1800}, &view);
    scroll = &view.addComponent<ScrollRect>();
    scroll->setContent(*content);
    scroll->setHorizontal(false);
    view.addComponent<RectMask>();
    // Content space: its top edge is at 900.
    row = &u.image("Row", {0, 600}, {700, 100}, content).addComponent<TapCounter>();
    hidden = &u.image("Higher", {0, 800}, {700, 100}, content).addComponent<TapCounter>();
    outside = &u.image("Button", {0, -400}, {300, 100}).addComponent<TapCounter>();
    ASSERT_FLOAT_EQ(scroll->normalizedPosition().y, 1.0f);
  }

  void frame() { u.world.tick(1.0f / 60.0f); }
  float top() const { return scroll->normalizedPosition().y; }

  UiWorld u;
  GameObject* content = nullptr;
  ScrollRect* scroll = nullptr;
  TapCounter* row = nullptr;
  TapCounter* hidden = nullptr;
  TapCounter* outside = nullptr;
};

TEST_F(DragScroll, APressThatStaysTapsOnReleaseAndADragTapsNothing) {
  const Vec2 onRow{0, 100};  // the row's place in the world

  u.input.pointerDown(onRow);
  frame();
  EXPECT_EQ(row->taps, 0) << "in a scroll view the tap waits for the release";
  u.input.pointerMove(onRow + Vec2{5, -InputSystem::kDragDistance + 2});  // a shaky finger
  u.input.pointerUp(onRow + Vec2{5, -10});
  frame();
  EXPECT_EQ(row->taps, 1);
  EXPECT_FLOAT_EQ(content->localPosition().y, -600) << "a tap moves nothing";

  // Dragged up by 300: the content follows the whole way, the threshold included.
  u.input.pointerDown(onRow);
  u.input.pointerMove(onRow + Vec2{0, 100});
  u.input.pointerMove(onRow + Vec2{0, 300});
  frame();
  EXPECT_TRUE(u.input.dragging());
  EXPECT_FLOAT_EQ(content->localPosition().y, -300);
  u.input.pointerUp(onRow + Vec2{0, 300});
  frame();
  EXPECT_FALSE(u.input.dragging());
  EXPECT_EQ(row->taps, 1) << "a drag presses nothing under it";

  // Dragged back past the top: it stops there, and nothing is tapped either.
  u.input.pointerDown({0, 0});
  u.input.pointerMove({0, -2000});
  u.input.pointerUp({0, -2000});
  frame();
  EXPECT_FLOAT_EQ(top(), 1.0f);
  EXPECT_EQ(row->taps + hidden->taps + outside->taps, 1);

  // Outside any scroll view a press taps at once, and a drag there changes nothing.
  u.input.pointerDown({0, -400});
  frame();
  EXPECT_EQ(outside->taps, 1);
  u.input.pointerMove({0, 0});
  u.input.pointerUp({0, 0});
  frame();
  EXPECT_EQ(outside->taps, 1);
  EXPECT_EQ(row->taps, 1);
  EXPECT_FLOAT_EQ(top(), 1.0f);
}

TEST_F(DragScroll, APressWhoseViewIsGoneByTheReleaseTapsNothing) {
  u.input.pointerDown({0, 100});
  frame();
  GameObject& under = u.image("Under", {0, 100}, {800, 600});
  auto& taps = under.addComponent<TapCounter>();
  scroll->gameObject().destroy();
  frame();
  u.input.pointerUp({0, 100});
  frame();
  EXPECT_EQ(taps.taps, 0);
}

TEST_F(DragScroll, DragAndWheelStopAtBothEnds) {
  u.input.pointerDown({0, 0});
  u.input.pointerMove({0, 5000});
  frame();
  EXPECT_FLOAT_EQ(top(), 0.0f);
  EXPECT_FLOAT_EQ(content->localPosition().y, 600) << "its bottom edge on the view's";
  u.input.pointerUp({0, 5000});

  // A wheel step away from the player shows what is above, by the view's sensitivity.
  scroll->setScrollSensitivity(120);
  u.input.wheelAt({0, 0}, 1.0f);
  frame();
  EXPECT_FLOAT_EQ(content->localPosition().y, 480);
  u.input.wheelAt({0, 0}, -3.0f);
  frame();
  EXPECT_FLOAT_EQ(content->localPosition().y, 600) << "no further than the bottom";
  u.input.wheelAt({0, 0}, 100.0f);
  frame();
  EXPECT_FLOAT_EQ(top(), 1.0f);
  // The wheel scrolls only the view under the mouse.
  u.input.wheelAt({0, -400}, -1.0f);
  frame();
  EXPECT_FLOAT_EQ(top(), 1.0f);
}

TEST_F(DragScroll, ContentOutsideTheMaskTakesNoTaps) {
  // Scrolled on by 300, the higher row is at world 600, above the view's top edge (400).
  scroll->scrollBy({0, 300});
  u.tap({0, 600});
  EXPECT_EQ(hidden->taps, 0);
  // Back in sight it takes them.
  scroll->scrollBy({0, -300});
  u.tap({0, 300});
  EXPECT_EQ(hidden->taps, 1);
}

}  // namespace
}  // namespace engine
