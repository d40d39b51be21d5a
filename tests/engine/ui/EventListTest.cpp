/*
 * Checks event lists, on their own and behind buttons and scrollbars. A list holds persistent
 * calls, which name a registered method on a target component, and runtime listeners, which are
 * plain callbacks; invoking it runs the persistent ones first. Everything that runs writes to one
 * shared journal, so its contents show both what ran and in which order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Scrollbar.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace engine {
namespace {

using test::UiWorld;

// At namespace scope so that components and listeners without captures can write to it. It
// outlives each test, so SetUp has to clear it.
std::vector<std::string> journal;

// A scene-callable target, as a game manager would be.
class UiCallTarget : public Component {
 public:
  void note(const std::string& argument) { journal.push_back("note:" + argument); }
  void ping() { journal.push_back("ping"); }
};
// Registration is what lets a persistent call find the methods by the names given as strings
// below.
PANQUETTE_REGISTER_COMPONENT(UiCallTarget);
PANQUETTE_REGISTER_METHOD(UiCallTarget, note);
PANQUETTE_REGISTER_METHOD(UiCallTarget, ping);

// Would log "parent" if a tap on a disabled button went on to the object above it.
class ParentHandler : public Component {
 public:
  void onTap(const TapEvent&) override { journal.push_back("parent"); }
};

class EventListTest : public ::testing::Test {
 protected:
  void SetUp() override { journal.clear(); }
  // Must stay before target: members are initialised in declaration order, and target is created
  // in this world.
  UiWorld u;
  UiCallTarget& target = u.object("Manager").addComponent<UiCallTarget>();
};

TEST_F(EventListTest, ButtonRunsPersistentCallsThenListenersInOrder) {
  GameObject& object = u.image("Pause");
  auto& button = object.addComponent<Button>();
  button.onClick().addListener([] { journal.push_back("runtime 1"); });
  // Added after "runtime 1" but expected before it: the kind of call decides first, and the order
  // of adding counts only within a kind.
  button.onClick().addPersistentCall(target, "note", "first");
  button.onClick().addPersistentCall(target, "ping");
  const auto second = button.onClick().addListener([] { journal.push_back("runtime 2"); });
  button.onClick().addListener([] { journal.push_back("runtime 3"); });
  button.onClick().removeListener(second);

  u.tap({0, 0});
  EXPECT_EQ(journal, (std::vector<std::string>{"note:first", "ping", "runtime 1", "runtime 3"}));
  journal.clear();
  EXPECT_TRUE(button.click());
  EXPECT_EQ(journal.size(), 4u);
}

TEST_F(EventListTest, NonInteractableButtonsDoNothingAndSwallowTheTap) {
  GameObject& panel = u.object("Panel");
  panel.addComponent<ParentHandler>();
  auto& button = u.image("Button", {}, {100, 100}, &panel).addComponent<Button>();
  button.onClick().addListener([] { journal.push_back("clicked"); });

  button.setInteractable(false);
  EXPECT_FALSE(button.click());
  // An empty journal proves two things: the button did not click, and the tap did not pass to the
  // parent's handler.
  u.tap({0, 0});
  EXPECT_TRUE(journal.empty());

  button.setInteractable(true);
  auto& group = panel.addComponent<CanvasGroup>();
  // The button's own flag is on again, so only the group above it can be what stops the click.
  group.setInteractable(false);
  EXPECT_FALSE(button.isInteractable());
  u.tap({0, 0});
  EXPECT_TRUE(journal.empty());

  group.setInteractable(true);
  u.tap({0, 0});
  EXPECT_EQ(journal, (std::vector<std::string>{"clicked"}));
}

TEST_F(EventListTest, MissingTargetOrMethodIsLoggedAndSkipped) {
  auto& doomed = u.object("Doomed").addComponent<UiCallTarget>();
  auto& button = u.object("Button").addComponent<Button>();
  button.onClick().addPersistentCall(doomed, "ping");
  button.onClick().addPersistentCall(target, "noSuchMethod");
  button.onClick().addPersistentCall(Ref<Component>(), "ping");
  button.onClick().addPersistentCall(target, "note", "still runs");
  button.onClick().addListener([] { journal.push_back("listener"); });
  doomed.gameObject().destroy();
  // Destruction takes effect with this tick, so the call is left with a target that has gone.
  u.world.tick(0.016f);

  test::LogCapture log;
  EXPECT_TRUE(button.click());
  EXPECT_EQ(journal, (std::vector<std::string>{"note:still runs", "listener"}));
  // One error each for the destroyed target, the unknown method and the empty reference. None of
  // them stops the calls that follow.
  ASSERT_EQ(log.errors().size(), 3u);
  EXPECT_TRUE(log.mentions("noSuchMethod"));
  EXPECT_TRUE(log.mentions("/Button#Button.onClick"));
}

TEST_F(EventListTest, ListenersChangedDuringAnInvokeTakeEffectNextTime) {
  EventList event;
  EventList::ListenerId self = 0;
  // The listener refers to its own id, which is assigned once addListener returns and so is known
  // by the time of the first invoke.
  self = event.addListener([&] {
    journal.push_back("once");
    event.removeListener(self);
    event.addListener([] { journal.push_back("added"); });
  });
  event.addListener([] { journal.push_back("other"); });
  // The list changes while it is being run: the removal must not make "other" be skipped, and the
  // listener just added must wait for the next invoke.
  event.invoke();
  EXPECT_EQ(journal, (std::vector<std::string>{"once", "other"}));
  journal.clear();
  event.invoke();
  EXPECT_EQ(journal, (std::vector<std::string>{"other", "added"}));
}

TEST_F(EventListTest, ValueEventsPassTheValueUnlessAnArgumentIsAuthored) {
  auto& bar = u.object("Bar").addComponent<Scrollbar>();
  // With no argument authored, the call receives the new value as text, "0.25"; the next one keeps
  // its own "fixed".
  bar.onValueChanged().addPersistentCall(target, "note");
  bar.onValueChanged().addPersistentCall(target, "note", "fixed");
  float seen = -1;
  bar.onValueChanged().addListener([&](const float& v) { seen = v; });
  bar.setValue(0.25f);
  EXPECT_EQ(journal, (std::vector<std::string>{"note:0.25", "note:fixed"}));
  EXPECT_FLOAT_EQ(seen, 0.25f);
}

TEST_F(EventListTest, CopiesKeepPersistentCallsButNotRuntimeListeners) {
  GameObject& object = u.object("Button");
  auto& button = object.addComponent<Button>();
  button.onClick().addPersistentCall(target, "ping");
  button.onClick().addListener([] { journal.push_back("runtime"); });
  // The copy carries the persistent call, still aimed at the same target, but not the listener
  // added in code.
  GameObject& copy = u.world.instantiate(object);
  copy.getComponent<Button>()->click();
  EXPECT_EQ(journal, (std::vector<std::string>{"ping"}));
}

}  // namespace
}  // namespace engine
