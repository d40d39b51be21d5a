/*
 * Follows taps and the back key from the input queue to the components that handle them. A tap is
 * queued, hit-tested in the next tick against the topmost object that takes taps, then passed up
 * the parents until an object with an enabled handler is found. Handlers, pollers and listeners
 * write to one shared journal, so comparing it with a list checks who was called, in which order
 * and at what point.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/TapArea.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace engine {
namespace {

using test::UiWorld;

// Shared by the components and listeners of every test here, so the fixture empties it before each
// one.
std::vector<std::string> journal;

// Handles taps: notes "<label>@x,y".
class Handler : public Component {
 public:
  explicit Handler(std::string label, std::function<void()> then = {})
      : label_(std::move(label)), then_(std::move(then)) {}
  void onTap(const TapEvent& e) override {
    // Written before then_ runs, so the entry comes ahead of whatever the callback causes.
    journal.push_back(label_ + "@" + std::to_string(int(e.position.x)) + "," +
                      std::to_string(int(e.position.y)));
    if (then_) then_();
  }

 private:
  std::string label_;
  std::function<void()> then_;
};

// A component without a tap handler.
class Passive : public Component {};

// Notes in update() whether the back key is down this frame.
class BackPoller : public Component {
 public:
  void update() override { journal.push_back(world().system<InputSystem>()->backKeyDown() ? "back" : "-"); }
};

class TapDispatch : public ::testing::Test {
 protected:
  void SetUp() override { journal.clear(); }
  UiWorld u;
};

TEST_F(TapDispatch, BubblesToTheFirstAncestorWithAHandlerAndStopsThere) {
  GameObject& top = u.object("Top");
  top.addComponent<Handler>("top");
  GameObject& panel = u.object("Panel", {}, {100, 100}, &top);
  panel.addComponent<Handler>("panel-a");
  panel.addComponent<Passive>();
  panel.addComponent<Handler>("panel-b");
  panel.addComponent<Handler>("panel-off").setEnabled(false);
  GameObject& icon = u.image("Icon", {10, 0}, {100, 100}, &panel);
  icon.addComponent<Passive>();

  u.tap({20, 5});
  // Both enabled handlers on the panel run, in the order they were added, and the tap goes no
  // further, so "top" is missing. The position is the tapped point, not one relative to the panel.
  EXPECT_EQ(journal, (std::vector<std::string>{"panel-a@20,5", "panel-b@20,5"}));
  EXPECT_EQ(u.input.lastTapTarget().get(), &icon);
  EXPECT_EQ(u.input.lastTapHandler().get(), &panel);

  // A handler on the hit object itself comes first; disabled handlers are passed over.
  journal.clear();
  icon.addComponent<Handler>("icon");
  u.tap({20, 5});
  EXPECT_EQ(journal, (std::vector<std::string>{"icon@20,5"}));
  icon.getComponent<Handler>()->setEnabled(false);
  journal.clear();
  u.tap({20, 5});
  // With the icon's handler disabled the tap bubbles again, to panel-a and panel-b.
  EXPECT_EQ(journal.size(), 2u);
}

TEST_F(TapDispatch, TheTopmostTargetSwallowsTheTapEvenWithoutAHandler) {
  u.image("Below").addComponent<Handler>("below");
  // Created after "Below" at the same place, so it lies on top. The TapArea makes it a target
  // though nothing on it or above it handles taps, and siblings underneath are not tried.
  u.object("Blocker").addComponent<TapArea>();
  u.tap({0, 0});
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(u.input.lastTapTarget()->name(), "Blocker");
  EXPECT_FALSE(u.input.lastTapHandler());
}

TEST_F(TapDispatch, QueuedTapsRunInTheNextFrameBeforeUpdatesEachHitTestedAnew) {
  // The first tap closes the top layer, so the second of a double tap reaches the one below.
  GameObject& below = u.image("Below");
  below.addComponent<Handler>("below");
  GameObject& top = u.image("Top");
  top.addComponent<Handler>("top", [&] { top.setActive(false); });
  below.addComponent<BackPoller>();

  u.input.tapAt({0, 0});
  u.input.tapAt({0, 0});
  EXPECT_TRUE(journal.empty());
  u.world.tick(0.016f);
  // The first tap hits Top, whose handler deactivates it; the second is hit-tested after that and
  // finds Below. The "-" comes last because update() runs once both taps are done.
  EXPECT_EQ(journal, (std::vector<std::string>{"top@0,0", "below@0,0", "-"}));
  EXPECT_EQ(u.input.pendingInput(), 0u);
}

TEST_F(TapDispatch, TapObjectBubblesAndRefusesInactiveObjects) {
  GameObject& parent = u.object("Parent", {50, 60});
  parent.addComponent<Handler>("parent");
  GameObject& child = u.object("Child", {10, 0}, {100, 100}, &parent);  // no image: not hit-testable
  EXPECT_TRUE(u.input.tapObject(child));
  // The tap is given the child's world position: 50 + 10 = 60 and 60 + 0 = 60.
  EXPECT_EQ(journal, (std::vector<std::string>{"parent@60,60"}));

  test::LogCapture log;
  parent.setActive(false);
  EXPECT_FALSE(u.input.tapObject(child));
  EXPECT_TRUE(log.mentions("/Parent/Child"));
  EXPECT_FALSE(u.input.tapObject(u.object("Lonely")));  // nothing handles it
  EXPECT_EQ(journal.size(), 1u);
}

TEST_F(TapDispatch, InputQueuedBehindAHandlerThatClearsTheSceneIsSafe) {
  // A kept overlay's handler clears the scene; the rest of the frame's input finds the scene gone.
  GameObject& overlay = u.object("Overlay", {300, 0});
  overlay.addComponent<TapArea>();
  // The overlay is kept when the scene is cleared, so its second handler still gets this tap.
  overlay.addComponent<Handler>("clear", [&] { u.world.clearScene(); });
  overlay.addComponent<Handler>("after");
  u.world.keepAcrossLoads(overlay);
  GameObject& panel = u.object("Panel");
  panel.addComponent<Handler>("panel");
  u.image("Button", {}, {100, 100}, &panel);

  u.input.tapAt({300, 0});
  u.input.tapAt({0, 0});
  u.world.tick(0.016f);
  EXPECT_EQ(journal, (std::vector<std::string>{"clear@300,0", "after@300,0"}));
  EXPECT_EQ(u.world.sceneRoot().childCount(), 0u);
  // The overlay still exists, so an empty target shows that the second tap, which hit nothing,
  // replaced the first one's result.
  EXPECT_FALSE(u.input.lastTapTarget());
}

TEST_F(TapDispatch, BackKeyIsDownForOneFrameAndReachesListenersInOrderWithTaps) {
  u.object("Poller").addComponent<BackPoller>();
  u.image("Button").addComponent<Handler>("tap");
  u.input.onBack().addListener([] { journal.push_back("listener"); });

  u.input.tapAt({0, 0});
  u.input.pressBack();
  u.world.tick(0.016f);
  u.world.tick(0.016f);
  // Taps and the back key keep the order they were queued in, and both come before update(). The
  // second tick adds just the "-", as the key is up again.
  EXPECT_EQ(journal, (std::vector<std::string>{"tap@0,0", "listener", "back", "-"}));
  EXPECT_FALSE(u.input.backKeyDown());
}

}  // namespace
}  // namespace engine
