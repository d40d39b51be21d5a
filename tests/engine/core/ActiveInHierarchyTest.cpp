// The active-in-hierarchy flag is kept on each object and follows every change of an active flag
// or of the tree. After each change below, every object's flag must equal the walk up its parent
// chain, and the subject's component must update exactly when it is active and not destroyed.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>

#include "CoreFixtures.h"

namespace engine::testing_core {
namespace {

using Journal = std::vector<std::string>;
constexpr float kFrame = 0.016f;

bool activeByChain(const GameObject& object) {
  for (const GameObject* o = &object; o; o = o->parent()) {
    if (!o->activeSelf()) return false;
  }
  return true;
}

// Every object below `root` whose flag disagrees with its parent chain, by path.
void collectStale(const GameObject& root, std::vector<std::string>& stale) {
  for (const auto& child : root.children()) {
    if (child->activeInHierarchy() != activeByChain(*child)) stale.push_back(child->path());
    collectStale(*child, stale);
  }
}

// /A/B/C with a recorder on C, and a second top-level object /Other.
struct Tree {
  Journal journal;  // before the world, whose teardown still records
  World world;
  GameObject* a;
  GameObject* b;
  GameObject* c;
  GameObject* other;

  Tree() {
    a = &world.createObject("A");
    b = &a->createChild("B");
    c = &b->createChild("C");
    other = &world.createObject("Other");
    addRecorder(*c, journal, "c");
    world.tick(kFrame);
  }
  // Copies B under `parent` and returns the copy of C, whose recorder is then the one labelled "c"
  // (recorders' journals are not declared fields, so copies start without one).
  GameObject& copyOfC(GameObject* parent) {
    c->getComponent<Recorder>()->label = "original";
    GameObject& copy = *world.instantiate(*b, parent).child(0);
    auto* recorder = copy.getComponent<Recorder>();
    recorder->journal = &journal;
    recorder->label = "c";
    return copy;
  }
  std::vector<std::string> stale() const {
    std::vector<std::string> out;
    collectStale(const_cast<World&>(world).sceneRoot(), out);
    collectStale(const_cast<World&>(world).persistentRoot(), out);
    return out;
  }
};

struct Case {
  const char* name;
  // Changes the tree and returns the object to check (a recorder labelled "c" lives on it).
  std::function<GameObject&(Tree&)> change;
  bool active;
  bool updates;
};

const Case kCases[] = {
    {"parent deactivated",
     [](Tree& t) -> GameObject& {
       t.b->setActive(false);
       return *t.c;
     },
     false, false},
    {"parent deactivated then reactivated",
     [](Tree& t) -> GameObject& {
       t.b->setActive(false);
       t.b->setActive(true);
       return *t.c;
     },
     true, true},
    {"top reactivated while the parent stays inactive",
     [](Tree& t) -> GameObject& {
       t.b->setActive(false);
       t.a->setActive(false);
       t.a->setActive(true);
       return *t.c;
     },
     false, false},
    {"own flag off while the top toggles",
     [](Tree& t) -> GameObject& {
       t.c->setActive(false);
       t.a->setActive(false);
       t.a->setActive(true);
       return *t.c;
     },
     false, false},
    {"scene root deactivated",
     [](Tree& t) -> GameObject& {
       t.world.sceneRoot().setActive(false);
       return *t.c;
     },
     false, false},
    {"moved under an inactive object",
     [](Tree& t) -> GameObject& {
       t.other->setActive(false);
       t.c->setParent(t.other);
       return *t.c;
     },
     false, false},
    {"moved back out of an inactive object",
     [](Tree& t) -> GameObject& {
       t.other->setActive(false);
       t.c->setParent(t.other);
       t.c->setParent(t.b);
       return *t.c;
     },
     true, true},
    {"its parent moved from an inactive top to an active one",
     [](Tree& t) -> GameObject& {
       t.a->setActive(false);
       t.b->setParent(t.other);
       return *t.c;
     },
     true, true},
    {"moved to the top of the scene from an inactive parent",
     [](Tree& t) -> GameObject& {
       t.b->setActive(false);
       t.c->setParent(nullptr);
       return *t.c;
     },
     true, true},
    {"inactive top kept across loads",
     [](Tree& t) -> GameObject& {
       t.a->setActive(false);
       t.world.keepAcrossLoads(*t.a);
       return *t.c;
     },
     false, false},
    {"created under an inactive parent",
     [](Tree& t) -> GameObject& {
       t.b->setActive(false);
       t.journal.clear();
       GameObject& fresh = t.b->createChild("Fresh");
       addRecorder(fresh, t.journal, "c");
       return fresh;
     },
     false, false},
    {"created under an inactive parent that is then activated",
     [](Tree& t) -> GameObject& {
       t.b->setActive(false);
       GameObject& fresh = t.b->createChild("Fresh");
       addRecorder(fresh, t.journal, "c");
       t.b->setActive(true);
       return fresh;
     },
     true, true},
    {"copied under an inactive object",
     [](Tree& t) -> GameObject& {
       t.other->setActive(false);
       return t.copyOfC(t.other);
     },
     false, false},
    {"copy of an inactive subtree activated",
     [](Tree& t) -> GameObject& {
       t.b->setActive(false);
       GameObject& copy = t.copyOfC(t.other);
       copy.parent()->setActive(true);
       return copy;
     },
     true, true},
    // Destruction does not change the flags; the destroyed object simply stops updating.
    {"parent destroyed",
     [](Tree& t) -> GameObject& {
       t.b->destroy();
       return *t.c;
     },
     true, false},
    {"sibling destroyed and swept, then the parent toggled",
     [](Tree& t) -> GameObject& {
       t.b->createChild("Doomed").destroy();
       t.world.sweepDestroyed();
       t.b->setActive(false);
       t.b->setActive(true);
       return *t.c;
     },
     true, true},
};

TEST(ActiveInHierarchy, FollowsEveryChangeOfFlagsAndTree) {
  for (const Case& k : kCases) {
    SCOPED_TRACE(k.name);
    Tree t;
    GameObject& subject = k.change(t);
    EXPECT_EQ(subject.activeInHierarchy(), k.active);
    EXPECT_EQ(t.stale(), std::vector<std::string>{});
    t.journal.clear();
    t.world.tick(kFrame);
    const bool updated = std::find(t.journal.begin(), t.journal.end(), "c:update") != t.journal.end();
    EXPECT_EQ(updated, k.updates);
    EXPECT_EQ(t.stale(), std::vector<std::string>{});
  }
}

// A hook that reactivates what was just deactivated sees the flags it set.
class Reviver final : public Component {
 public:
  GameObject* revive = nullptr;
  bool seenActive = false;
  void onDisable() override {
    if (!revive) return;
    GameObject* target = std::exchange(revive, nullptr);
    target->setActive(true);
    seenActive = gameObject().activeInHierarchy();
  }
};

TEST(ActiveInHierarchy, HooksSeeFlagsSetByEarlierHooks) {
  World world;
  GameObject& top = world.createObject("Top");
  GameObject& child = top.createChild("Child");
  Reviver& reviver = child.addComponent<Reviver>();
  reviver.revive = &top;
  top.setActive(false);  // the child's onDisable turns the top back on
  EXPECT_TRUE(top.activeSelf());
  EXPECT_TRUE(reviver.seenActive);
  EXPECT_TRUE(child.activeInHierarchy());
  EXPECT_TRUE(reviver.isActiveAndEnabled());
}

}  // namespace
}  // namespace engine::testing_core
