// Destroy marks the whole subtree at once: code running later in the same frame must already see
// a destroyed object's children as going, long before the sweep frees them.

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace engine::testing_core
