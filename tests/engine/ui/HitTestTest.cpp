/*
 * Checks which object a tap lands on, using a table of small scenes, and how canvas groups affect
 * what lies below them. Each case builds its scene in a fresh world and asks for the topmost hit
 * at one point. Later siblings lie over earlier ones and children over their parents, while
 * hidden, disabled or non-blocking objects are passed over. Positions are rectangle centres, so an
 * object 100 wide at 0 reaches from -50 to 50.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/TapArea.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace engine {
namespace {

using test::UiWorld;

struct HitCase {
  const char* name;
  // Receives an empty world; the order in which it creates objects is part of the case, since it
  // decides what lies on top.
  std::function<void(UiWorld&)> build;
  Vec2 point;
  const char* expected;  // path of the object hit; "" for none
};

const HitCase kCases[] = {
    {"later sibling is on top",
     [](UiWorld& u) {
       u.image("A");
       u.image("B", {30, 0});
     },
     {10, 0},
     "/B"},
    {"overlap outside the later sibling goes to the earlier",
     [](UiWorld& u) {
       u.image("A");
       u.image("B", {80, 0});
     },
     {-40, 0},
     "/A"},
    {"child is over its parent",
     [](UiWorld& u) {
       u.image("P", {}, {400, 400});
       u.image("C", {}, {}, u.world.find("/P"));
     },
     {0, 0},
     "/P/C"},
    {"parent outside its child",
     [](UiWorld& u) {
       u.image("P", {}, {400, 400});
       u.image("C", {}, {}, u.world.find("/P"));
     },
     {150, 0},
     "/P"},
    {"a later sibling covers an earlier sibling's children",
     [](UiWorld& u) {
       u.image("A");
       u.image("A1", {}, {100, 100}, u.world.find("/A"));
       // Comes after A, so it covers the whole of A's subtree, although A1 lies deeper in the
       // hierarchy.
       u.image("B");
     },
     {0, 0},
     "/B"},
    {"nothing under the point", [](UiWorld& u) { u.image("A"); }, {300, 300}, ""},
    {"inactive object is skipped",
     [](UiWorld& u) {
       u.image("A");
       u.image("B").setActive(false);
     },
     {0, 0},
     "/A"},
    {"inactive parent hides its children",
     [](UiWorld& u) {
       u.image("A");
       GameObject& p = u.object("P");
       u.image("C", {}, {100, 100}, &p);
       p.setActive(false);
     },
     {0, 0},
     "/A"},
    {"raycastTarget off lets the tap through",
     [](UiWorld& u) {
       u.image("A");
       u.image("B").getComponent<Image>()->setRaycastTarget(false);
     },
     {0, 0},
     "/A"},
    {"a disabled image lets the tap through",
     [](UiWorld& u) {
       u.image("A");
       u.image("B").getComponent<Image>()->setEnabled(false);
     },
     {0, 0},
     "/A"},
    {"text and bare objects take no taps",
     [](UiWorld& u) {
       // An image is put beneath in this and similar cases, so that an object that wrongly took
       // the tap would change the result.
       u.image("A");
       u.object("Label").addComponent<Text>();
       u.object("Empty");
     },
     {0, 0},
     "/A"},
    {"a tap area takes taps",
     [](UiWorld& u) {
       u.image("A");
       u.object("Area").addComponent<TapArea>();
     },
     {0, 0},
     "/Area"},
    {"a group that does not block taps hides its subtree",
     [](UiWorld& u) {
       u.image("A");
       GameObject& g = u.object("G");
       // Applies to everything under the group: C is active and would otherwise be on top.
       g.addComponent<CanvasGroup>().setBlocksTaps(false);
       u.image("C", {}, {100, 100}, &g);
     },
     {0, 0},
     "/A"},
    {"a disabled group has no effect",
     [](UiWorld& u) {
       u.image("A");
       GameObject& g = u.object("G");
       auto& group = g.addComponent<CanvasGroup>();
       group.setBlocksTaps(false);
       group.setEnabled(false);
       u.image("C", {}, {100, 100}, &g);
     },
     {0, 0},
     "/G/C"},
    {"a non-interactable group still takes taps",
     [](UiWorld& u) {
       u.image("A");
       GameObject& g = u.image("G");
       // Interaction and tap blocking are separate: the group still receives the tap, so nothing
       // beneath it does.
       g.addComponent<CanvasGroup>().setInteractable(false);
     },
     {0, 0},
     "/G"},
    {"a rotated parent turns the child's rectangle (inside)",
     [](UiWorld& u) {
       GameObject& p = u.object("P");
       p.setLocalRotation(90);
       // Turned by 90 degrees, the centre (200, 0) goes to (0, 200) and the 100 by 20 rectangle
       // stands upright: x from -10 to 10, y from 150 to 250. The point (0, 240) is inside.
       u.image("C", {200, 0}, {100, 20}, &p);
     },
     {0, 240},
     "/P/C"},
    {"a rotated parent turns the child's rectangle (outside)",
     [](UiWorld& u) {
       GameObject& p = u.object("P");
       p.setLocalRotation(90);
       // The same rectangle, with a point 40 to the side. It would be inside if only the centre
       // were rotated and the width of 100 still lay along x.
       u.image("C", {200, 0}, {100, 20}, &p);
     },
     {40, 200},
     ""},
    {"a scaled parent scales the child's rectangle",
     [](UiWorld& u) {
       GameObject& p = u.object("P");
       p.setLocalScale({2, 2});
       // Doubled by the parent, the centre moves to 200 and the width becomes 200, so x runs from
       // 100 to 300. Unscaled, the rectangle would end at 150 and miss 290.
       u.image("C", {100, 0}, {100, 100}, &p);
     },
     {290, 0},
     "/P/C"},
    {"an object collapsed to zero scale takes no taps",
     [](UiWorld& u) {
       u.image("A");
       GameObject& dialog = u.object("Dialog");
       // Zero scale squeezes the button into a single point at the origin, exactly where the tap
       // falls, and it must still be passed over.
       dialog.setLocalScale({0, 0});
       u.image("Button", {}, {100, 100}, &dialog);
     },
     {0, 0},
     "/A"},
    {"an object being destroyed takes no taps",
     [](UiWorld& u) {
       u.image("A");
       // No tick follows, so the object is only marked for destruction and the hit test has to
       // skip it itself.
       u.image("B").destroy();
     },
     {0, 0},
     "/A"},
    {"kept objects are over the scene's, whatever the creation order",
     [](UiWorld& u) {
       GameObject& kept = u.image("Kept");
       // Created first, this image would lie under "Scene" by order alone; being kept puts it on
       // top.
       u.world.keepAcrossLoads(kept);
       u.image("Scene");
     },
     {0, 0},
     "/Kept"},
    {"a scene object shows through where kept ones are not",
     [](UiWorld& u) {
       GameObject& kept = u.image("Kept", {300, 0});
       u.world.keepAcrossLoads(kept);
       u.image("Scene");
     },
     {0, 0},
     "/Scene"},
};

TEST(HitTest, FindsTheTopmostObjectThatTakesTaps) {
  for (const HitCase& c : kCases) {
    SCOPED_TRACE(c.name);
    UiWorld u;
    c.build(u);
    GameObject* hit = u.input.hitTest(u.world, c.point);
    // No hit is turned into an empty path so that it can be compared with the table.
    EXPECT_EQ(hit ? hit->path() : std::string(), c.expected);
  }
}

TEST(HitTest, RectangleEdgesAreInsideAndNonFiniteTapsAreDropped) {
  UiWorld u;
  u.image("A", {0, 0}, {100, 40});
  // The corner of a 100 by 40 rectangle centred on the origin; the edge itself counts as inside.
  EXPECT_NE(u.input.hitTest(u.world, {50, 20}), nullptr);
  EXPECT_EQ(u.input.hitTest(u.world, {50.5f, 0}), nullptr);

  test::LogCapture log;
  // Bad coordinates are refused on arrival: each call logs one error and nothing is queued.
  u.input.tapAt({std::nanf(""), 0});
  u.input.tapAt({0, INFINITY});
  EXPECT_EQ(u.input.pendingInput(), 0u);
  EXPECT_EQ(log.errors().size(), 2u);
}

TEST(CanvasGroupTest, AlphaMultipliesDownTheHierarchyAndInteractionIsInherited) {
  UiWorld u;
  GameObject& outer = u.object("Outer");
  GameObject& inner = u.object("Inner", {}, {100, 100}, &outer);
  GameObject& leaf = u.object("Leaf", {}, {100, 100}, &inner);
  auto& a = outer.addComponent<CanvasGroup>();
  auto& b = inner.addComponent<CanvasGroup>();
  a.setAlpha(0.5f);
  b.setAlpha(0.5f);
  // Both groups apply: 0.5 * 0.5 = 0.25. Disabling the inner one takes out its factor and leaves
  // 0.5.
  EXPECT_FLOAT_EQ(CanvasGroup::effectiveAlpha(leaf), 0.25f);
  b.setEnabled(false);
  EXPECT_FLOAT_EQ(CanvasGroup::effectiveAlpha(leaf), 0.5f);
  a.setAlpha(7.0f);  // clamped
  // The inner group is still disabled, so 1 here is the outer alpha after clamping.
  EXPECT_FLOAT_EQ(CanvasGroup::effectiveAlpha(leaf), 1.0f);

  EXPECT_TRUE(CanvasGroup::allowsInteraction(leaf));
  // Set two levels above the leaf, which has no group of its own, while an object outside that
  // hierarchy is not affected.
  a.setInteractable(false);
  EXPECT_FALSE(CanvasGroup::allowsInteraction(leaf));
  EXPECT_TRUE(CanvasGroup::allowsInteraction(u.object("Elsewhere")));
}

}  // namespace
}  // namespace engine
