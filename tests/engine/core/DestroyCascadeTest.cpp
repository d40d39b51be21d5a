// Destroy marks the whole subtree at once: code running later in the same frame must already see
// a destroyed object's children as going, long before the sweep frees them.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CoreFixtures.h"

namespace engine::testing_core {
namespace {

TEST(DestroyCascade, ADestroyedObjectsChildrenReadAsDestroyingInTheSameFrame) {
  World world;
  GameObject& parent = world.createObject("Parent");
  GameObject& child = parent.createChild("Child");
  GameObject& grandchild = child.createChild("Grandchild");
  GameObject& sibling = world.createObject("Sibling");
  world.tick(0.016f);

  parent.destroy();

  for (GameObject* o : {&parent, &child, &grandchild}) {
    EXPECT_TRUE(o->destroying()) << o->name();
  }
  EXPECT_FALSE(sibling.destroying());
  // A later destroy of a marked child neither clears the mark nor fails.
  child.destroy();
  EXPECT_TRUE(grandchild.destroying());

  Ref<GameObject> grandchildRef(&grandchild);
  world.sweepDestroyed();
  EXPECT_FALSE(grandchildRef);
  EXPECT_FALSE(sibling.destroying());
}

// A world whose objects are left at its end runs the same hooks in the same order as one that
// frees them, and leaves no handle reading alive.
TEST(DestroyCascade, AWorldLeavingItsObjectsAtItsEndRunsEveryHookAndEmptiesEveryHandle) {
  struct Ended {
    std::vector<std::string> journal;
    std::vector<Ref<Object>> handles;
  };
  const auto end = [](std::shared_ptr<World::LeftObjects> left) {
    Ended ended;
    auto world = std::make_unique<World>();
    GameObject& kept = world->createObject("Kept");
    world->keepAcrossLoads(kept);
    GameObject& scene = world->createObject("Scene");
    GameObject& child = scene.createChild("Child");
    GameObject& hidden = scene.createChild("Hidden");
    hidden.setActive(false);
    for (GameObject* o : {&kept, &scene, &child, &hidden}) {
      ended.handles.emplace_back(o);
      ended.handles.emplace_back(&addRecorder(*o, ended.journal, o->name()));
    }
    world->tick(0.016f);
    ended.journal.clear();
    if (left) world->leaveObjectsAtEnd(left);
    world.reset();
    return ended;
  };

  const Ended freed = end(nullptr);
  const auto left = std::make_shared<World::LeftObjects>();
  const Ended kept = end(left);
  EXPECT_EQ(kept.journal, freed.journal);
  EXPECT_FALSE(freed.journal.empty());
  for (const auto& handle : kept.handles) EXPECT_FALSE(handle);
  ASSERT_EQ(left->size(), 2u) << "the top-level objects, each with its subtree";
  EXPECT_EQ((*left)[0]->children().size() + (*left)[1]->children().size(), 2u);
}

}  // namespace
}  // namespace engine::testing_core
