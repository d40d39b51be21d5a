// A frame runs the components that were active when it began, in the order of that moment.
// Changes made by an update during the frame (activation, new components, moves) take effect from
// the next frame; components deactivated or destroyed during it are skipped at once.
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "CoreFixtures.h"

namespace engine::testing_core {
namespace {

using Journal = std::vector<std::string>;
constexpr float kFrame = 0.016f;

// Runs its action once, from its update.
class Hook final : public Component {
 public:
  std::function<void()> action;
  void update() override {
    if (auto run = std::exchange(action, nullptr)) run();
  }
};

// /First (the hook), /Second, /Third (recorders "s" and "t") and /Idle, inactive, with "i".
struct Frames {
  Journal journal;  // before the world, whose teardown still records
  World world;
  GameObject& first = world.createObject("First");
  GameObject& second = world.createObject("Second");
  GameObject& third = world.createObject("Third");
  GameObject& idle = world.createObject("Idle");
  Hook& hook = first.addComponent<Hook>();
  Recorder& s = addRecorder(second, journal, "s");
  Recorder& t = addRecorder(third, journal, "t");

  Frames() {
    idle.setActive(false);
    addRecorder(idle, journal, "i");
    world.tick(kFrame);
    journal.clear();
  }
  Journal frame() {
    world.tick(kFrame);
    return std::exchange(journal, {});
  }
};

struct Case {
  const char* name;
  std::function<void(Frames&)> duringUpdate;
  Journal sameFrame;
  Journal nextFrame;
};

const Case kCases[] = {
    {"an object activated waits for the next frame to start",
     [](Frames& f) { f.idle.setActive(true); },
     {"i:awake", "i:enable", "s:update", "t:update"},
     {"i:start", "s:update", "t:update", "i:update"}},
    {"a component added waits for the next frame to start",
     [](Frames& f) { addRecorder(f.second, f.journal, "n"); },
     {"n:awake", "n:enable", "s:update", "t:update"},
     {"n:start", "s:update", "n:update", "t:update"}},
    {"an object deactivated is skipped at once",
     [](Frames& f) { f.second.setActive(false); },
     {"s:disable", "t:update"},
     {"t:update"}},
    {"an object deactivated and reactivated still updates",
     [](Frames& f) {
       f.second.setActive(false);
       f.second.setActive(true);
     },
     {"s:disable", "s:enable", "s:update", "t:update"},
     {"s:update", "t:update"}},
    {"a destroyed component is skipped and freed at the end of the frame",
     [](Frames& f) { f.s.destroy(); },
     {"t:update", "s:disable", "s:destroy"},
     {"t:update"}},
    {"a moved object keeps its place until the next frame",
     [](Frames& f) { f.third.setAsFirstSibling(); },
     {"s:update", "t:update"},
     {"t:update", "s:update"}},
    {"a component disabled is skipped at once",
     [](Frames& f) { f.t.setEnabled(false); },
     {"t:disable", "s:update"},
     {"s:update"}},
};

TEST(FrameOrder, ChangesDuringAnUpdateTakeEffectAsTheFrameAllows) {
  for (const Case& k : kCases) {
    SCOPED_TRACE(k.name);
    Frames f;
    f.hook.action = [&] { k.duringUpdate(f); };
    EXPECT_EQ(f.frame(), k.sameFrame);
    EXPECT_EQ(f.frame(), k.nextFrame);
  }
}

TEST(FrameOrder, CopiedComponentsKeepTheirClassOrder) {
  Journal journal;
  World world;
  GameObject& original = world.createObject("Original");
  auto late = std::make_unique<LateRecorder>();
  late->journal = &journal;
  late->label = "late";
  original.addComponent(std::move(late));
  // Only declared fields are copied: the copy's journal is set here.
  auto* copy = world.instantiate(original).getComponent<LateRecorder>();
  copy->journal = &journal;
  copy->label = "copy";
  addRecorder(world.createObject("Plain"), journal, "plain");
  world.tick(kFrame);
  journal.clear();
  world.tick(kFrame);
  EXPECT_EQ(journal, (Journal{"plain:update", "late:update", "copy:update"}));
}

}  // namespace
}  // namespace engine::testing_core
