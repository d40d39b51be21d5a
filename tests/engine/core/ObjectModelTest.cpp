/*
 * Pins down how objects and components behave inside a World: the order of their hooks,
 * activation, deferred destruction, lookups and paths, transforms, copying, singletons, scene
 * clearing and the JSON dump. Each test builds its own World, and many attach recorders that
 * append "label:event" lines to a Journal. The journal is then compared as a whole, so an extra or
 * missing hook fails just like a wrong order. Where a test has both, the Journal is declared
 * before the World, because hooks that run while the world is torn down still write to it.
 */
#include <gtest/gtest.h>

#include "CoreFixtures.h"
#include "engine/core/Singleton.h"
#include "engine/core/StateDump.h"

namespace engine::testing_core {
namespace {

using Journal = std::vector<std::string>;

TEST(ObjectModel, LifecycleRunsAwakeEnableStartUpdateInOrder) {
  Journal j;
  World world;
  GameObject& o = world.createObject("A");
  addRecorder(o, j, "a");
  EXPECT_EQ(j, (Journal{"a:awake", "a:enable"}));
  world.tick(0.016f);
  world.tick(0.016f);
  EXPECT_EQ(j, (Journal{"a:awake", "a:enable", "a:start", "a:update", "a:update"}));
}

// Class order outranks scene order: the late recorder is attached first, to the first object, yet
// runs last. Among the plain recorders the scene tree decides, so Child, which sits under First,
// comes before Second although it was created after it. Every start in the frame precedes every
// update.
TEST(ObjectModel, ExecutionOrderIsPerClassThenSceneOrder) {
  Journal j;
  World world;
  GameObject& first = world.createObject("First");
  auto late = std::make_unique<LateRecorder>();
  late->journal = &j;
  late->label = "late";
  first.addComponent(std::move(late));
  addRecorder(world.createObject("Second"), j, "second");
  addRecorder(first.createChild("Child"), j, "child");
  // Drops the awake and enable lines written while attaching, so that the comparison sees just the
  // tick.
  j.clear();
  world.tick(0.016f);
  EXPECT_EQ(j, (Journal{"child:start", "second:start", "late:start", "child:update", "second:update",
                        "late:update"}));
}

TEST(ObjectModel, DeactivationDisablesSubtreeAndReactivationDoesNotAwakeTwice) {
  Journal j;
  World world;
  GameObject& parent = world.createObject("P");
  GameObject& child = parent.createChild("C");
  addRecorder(child, j, "c");
  j.clear();
  // Switching the parent off changes the child's effective state but not its own flag, which is
  // what lets the child come back when the parent does.
  parent.setActive(false);
  EXPECT_FALSE(child.activeInHierarchy());
  EXPECT_TRUE(child.activeSelf());
  // A tick while inactive must add neither start nor update; both would show between the disable
  // and enable lines below.
  world.tick(0.016f);
  parent.setActive(true);
  EXPECT_EQ(j, (Journal{"c:disable", "c:enable"}));
}

TEST(ObjectModel, InactiveObjectIsAwokenOnlyWhenFirstActivated) {
  Journal j;
  World world;
  GameObject& o = world.createObject("A");
  // The object is switched off before the recorder is attached, since attaching to an active
  // object would awake it at once.
  o.setActive(false);
  addRecorder(o, j, "a");
  EXPECT_TRUE(j.empty());
  o.setActive(true);
  EXPECT_EQ(j, (Journal{"a:awake", "a:enable"}));
}

TEST(ObjectModel, DestroyIsDeferredToEndOfFrameAndRefsReadEmpty) {
  Journal j;
  World world;
  GameObject& o = world.createObject("A");
  GameObject& child = o.createChild("B");
  Recorder& r = addRecorder(child, j, "b");
  Ref<GameObject> ref(&o);
  // Points at a component of the child, while only the parent is destroyed below, so it shows that
  // the sweep takes the whole subtree and empties refs to components too.
  Ref<Recorder> childRef(&r);
  world.tick(0.016f);
  j.clear();
  o.destroy();
  EXPECT_TRUE(ref);  // still there until the frame ends
  EXPECT_TRUE(o.destroying());
  // Sweeping directly instead of ticking keeps updates out of the journal. From here on o, child
  // and r dangle, so the test goes on through the refs and the journal alone.
  world.sweepDestroyed();
  EXPECT_FALSE(ref);
  EXPECT_FALSE(childRef);
  EXPECT_EQ(j, (Journal{"b:disable", "b:destroy"}));
  world.tick(0.016f);
  EXPECT_EQ(j.size(), 2u);
}

TEST(ObjectModel, DestroyedComponentIsHiddenFromLookupsAndFreedAtSweep) {
  World world;
  GameObject& o = world.createObject("A");
  auto& linked = o.addComponent<Linked>();
  Ref<Linked> ref(&linked);
  // Lookups skip the component at once, but its memory stays until the sweep at the end of the
  // next tick, after which linked dangles.
  linked.destroy();
  EXPECT_EQ(o.getComponent<Linked>(), nullptr);
  world.tick(0.016f);
  EXPECT_FALSE(ref);
  EXPECT_TRUE(o.components().empty());
}

TEST(ObjectModel, GetComponentFindsSubclasses) {
  World world;
  GameObject& o = world.createObject("A");
  auto& late = o.addComponent<LateRecorder>();
  // Asking for the base type returns the derived component, at the same address.
  EXPECT_EQ(o.getComponent<Recorder>(), &late);
  EXPECT_EQ(o.getComponent<Linked>(), nullptr);
  GameObject& child = o.createChild("B");
  child.setActive(false);
  auto& hidden = child.addComponent<Linked>();
  // The child is inactive, so the downward search passes over it unless the argument asks for
  // inactive objects as well.
  EXPECT_EQ(o.getComponentInChildren<Linked>(), nullptr);
  EXPECT_EQ(o.getComponentInChildren<Linked>(true), &hidden);
  EXPECT_EQ(child.getComponentInParent<Recorder>(), &late);
}

TEST(ObjectModel, PathsAndFind) {
  World world;
  GameObject& canvas = world.createObject("Canvas");
  GameObject& panel = canvas.createChild("Panel");
  GameObject& button = panel.createChild("Play Button");
  EXPECT_EQ(button.path(), "/Canvas/Panel/Play Button");
  EXPECT_EQ(world.find("/Canvas/Panel/Play Button"), &button);
  EXPECT_EQ(canvas.find("Panel/Play Button"), &button);
  // The first ".." leads from the button to Panel and the second to Canvas, from where the name
  // leads down to Panel again.
  EXPECT_EQ(button.find("../../Panel"), &panel);
  EXPECT_EQ(world.find("/Canvas/Nope"), nullptr);
}

TEST(ObjectModel, TransformComposesScaleRotationAndPosition) {
  World world;
  GameObject& parent = world.createObject("P");
  parent.setLocalPosition({100, 0});
  parent.setLocalScale({2, 2});
  parent.setLocalRotation(90);
  GameObject& child = parent.createChild("C");
  child.setLocalPosition({10, 0});
  // The child's local (10, 0) is scaled by 2 to (20, 0), turned by 90 degrees to (0, 20) and moved
  // by the parent's (100, 0), giving (100, 20). Another order of the steps would give another
  // point.
  const Vec2 p = child.position();
  EXPECT_NEAR(p.x, 100, 1e-3);
  EXPECT_NEAR(p.y, 20, 1e-3);
  // Takes world coordinates, so the parent's transform has to be undone: the offset (-100, 0)
  // turned back by 90 degrees is (0, 100), and halved it becomes the local position (0, 50).
  child.setPosition({0, 0});
  EXPECT_NEAR(child.position().x, 0, 1e-3);
  EXPECT_NEAR(child.position().y, 0, 1e-3);
  child.setSize({10, 10});
  EXPECT_TRUE(child.containsWorldPoint({9, 0}));  // 10 units scaled by 2 => half-width 10
  EXPECT_FALSE(child.containsWorldPoint({11, 0}));
}

TEST(ObjectModel, ReparentKeepsWorldPosition) {
  World world;
  GameObject& a = world.createObject("A");
  a.setLocalPosition({50, 50});
  GameObject& b = world.createObject("B");
  b.setLocalPosition({10, 10});
  // The world position stays at (10, 10), so the local one becomes 10 - 50 = -40 on each axis.
  b.setParent(&a);
  EXPECT_EQ(b.parent(), &a);
  EXPECT_NEAR(b.position().x, 10, 1e-4);
  EXPECT_NEAR(b.localPosition().x, -40, 1e-4);
}

TEST(ObjectModel, CopyRemapsInternalLinksAndKeepsExternalOnes) {
  World world;
  GameObject& outside = world.createObject("Outside");
  GameObject& original = world.createObject("Original");
  GameObject& inner = original.createChild("Inner");
  auto& link = original.addComponent<Linked>();
  auto& innerLink = inner.addComponent<Linked>();
  link.count = 7;
  link.word = "hello";
  // The links set here cover each case the copy must tell apart: an object inside the copied tree,
  // a component inside it, a list mixing inside and outside, and a cycle between the two
  // components.
  link.target = Ref<GameObject>(&inner);
  link.peer = Ref<Linked>(&innerLink);
  link.targets = {Ref<GameObject>(&outside), Ref<GameObject>(&inner)};
  link.numbers = {1, 2, 3};
  innerLink.peer = Ref<Linked>(&link);

  GameObject& copy = world.instantiate(original);
  auto* copied = copy.getComponent<Linked>();
  GameObject* copiedInner = copy.find("Inner");
  ASSERT_NE(copied, nullptr);
  ASSERT_NE(copiedInner, nullptr);
  // Guards the checks below: if the copy still held the original's child, the remapped links would
  // look right while pointing at the wrong tree.
  EXPECT_NE(copiedInner, &inner);
  EXPECT_EQ(copied->count, 7);
  EXPECT_EQ(copied->word, "hello");
  EXPECT_EQ(copied->target.get(), copiedInner);
  EXPECT_EQ(copied->peer.get(), copiedInner->getComponent<Linked>());
  // Outside is no part of the copied tree and has no counterpart there, so the link stays as it
  // was.
  EXPECT_EQ(copied->targets[0].get(), &outside);
  EXPECT_EQ(copied->targets[1].get(), copiedInner);
  EXPECT_EQ(copied->numbers, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(copiedInner->getComponent<Linked>()->peer.get(), copied);
}

TEST(ObjectModel, CopyCarriesInactiveFlagsAndAwakensOnlyActiveParts) {
  Journal j;
  World world;
  GameObject& original = world.createObject("Original");
  GameObject& hidden = original.createChild("Hidden");
  hidden.setActive(false);
  addRecorder(hidden, j, "h");
  GameObject& copy = world.instantiate(original);
  EXPECT_FALSE(copy.find("Hidden")->activeSelf());
  EXPECT_TRUE(j.empty());
}

TEST(ObjectModel, SingletonKeepsFirstAndDestroysLaterDuplicates) {
  World world;
  // A static outlives the World of this test, so it is reset before use and a repeated run in the
  // same process starts with an empty slot.
  static Ref<Linked> slot;
  slot.reset();
  GameObject& first = world.createObject("First");
  auto& a = first.addComponent<Linked>();
  EXPECT_TRUE(claimSingleton(slot, a));
  // A successful claim also marks the owning object as kept, with no separate keepAcrossLoads
  // call.
  EXPECT_TRUE(world.keptAcrossLoads(first));
  GameObject& second = world.createObject("Second");
  auto& b = second.addComponent<Linked>();
  EXPECT_FALSE(claimSingleton(slot, b));
  // A refused claim condemns the whole object that holds the duplicate, not just the component.
  EXPECT_TRUE(second.destroying());
  world.clearScene();
  EXPECT_EQ(slot.get(), &a);  // kept across the scene change
  slot.reset();
  EXPECT_FALSE(slot);
}

TEST(ObjectModel, ClearSceneSparesKeptObjects) {
  Journal j;
  World world;
  GameObject& kept = world.createObject("Kept");
  world.keepAcrossLoads(kept);
  addRecorder(world.createObject("Scene"), j, "s");
  j.clear();
  // Works at once: the disable and destroy hooks are in the journal without a tick or sweep in
  // between.
  world.clearScene();
  EXPECT_EQ(j, (Journal{"s:disable", "s:destroy"}));
  EXPECT_EQ(world.find("/Kept"), &kept);
  EXPECT_EQ(world.find("/Scene"), nullptr);
}

TEST(ObjectModel, DumpShowsDeclaredFieldsAndLinkPaths) {
  World world;
  GameObject& o = world.createObject("A");
  GameObject& b = world.createObject("B");
  auto& link = o.addComponent<Linked>();
  link.count = 3;
  link.target = Ref<GameObject>(&b);
  // A link to a component is dumped as the path of its object, a "#" and the type name, while a
  // link to an object is the bare path.
  link.peer = Ref<Linked>(&b.addComponent<Linked>());
  const auto json = dumpObject(o);
  EXPECT_EQ(json["path"], "/A");
  const auto& c = json["components"][0];
  EXPECT_EQ(c["type"], "Linked");
  EXPECT_EQ(c["count"], 3);
  EXPECT_EQ(c["target"], "/B");
  EXPECT_EQ(c["peer"], "/B#Linked");
  // The list was never filled in this test, and still has to appear as an array.
  EXPECT_TRUE(c["targets"].is_array());
}

TEST(ObjectModel, WorldTeardownRunsDestroyHooks) {
  Journal j;
  {
    World world;
    addRecorder(world.createObject("A"), j, "a");
  }
  // The inner scope has ended the World by now, without a destroy call or a tick, so the hook can
  // only come from its teardown.
  EXPECT_EQ(j.back(), "a:destroy");
}

}  // namespace
}  // namespace engine::testing_core

namespace engine::testing_core {
namespace {

// Clears the scene from inside its own tap handler, so the component is freed while deliverTap is
// still running on it.
struct ClearsSceneOnTap : Component {
  void onTap(const TapEvent&) override { world().clearScene(); }
};

TEST(ObjectModel, TapHandlerThatFreesItsOwnComponentCountsAsHandled) {
  World world;
  GameObject& o = world.createObject("A");
  auto& c = o.addComponent<ClearsSceneOnTap>();
  // The result must not depend on reading the component after its handler returns. Both o and c
  // dangle after this call, which is why the next check goes through the world.
  EXPECT_TRUE(c.deliverTap(TapEvent{}));
  EXPECT_EQ(world.find("/A"), nullptr);
}

TEST(ObjectModel, ObjectScaledToNothingContainsNoPoint) {
  World world;
  GameObject& o = world.createObject("A");
  // A scale of 0 on one axis cannot be inverted, so no world point can be mapped back into the
  // object and the answer has to be false.
  o.setLocalScale({0, 1});
  EXPECT_FALSE(o.containsWorldPoint({0, 0}));
}

}  // namespace
}  // namespace engine::testing_core
