/*
 * Checks tweens described by JSON tables, from parsing to playback. A table is first read into
 * optional fields or rejected with a reason. The tween system then plays it on an object, looking
 * up completion methods by name. The last test drives the same tables from a component that starts
 * its tween when enabled and undoes it when disabled.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "TweenFixture.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/tween/TweenOnEnable.h"
#include "engine/tween/TweenTable.h"

namespace engine::test {
namespace {

constexpr float kEps = 1e-4f;

// Counts calls of a method that a table's onComplete names.
class TableListener final : public Component {
 public:
  int arrived = 0;
  void arrive() { ++arrived; }
};
// The table names its completion method as text, so both the type and the method have to be
// registered for the call to reach `arrive`.
PANQUETTE_REGISTER_COMPONENT(TableListener);
PANQUETTE_REGISTER_METHOD(TableListener, arrive);

// For tables that are expected to be valid. A bad one marks the test as failed and gives back a
// default table, so the caller can go on without touching an empty optional.
TweenTable parse(const char* text) {
  std::string error;
  auto table = TweenTable::fromJson(nlohmann::json::parse(text), error);
  EXPECT_TRUE(table) << text << ": " << error;
  return table.value_or(TweenTable{});
}

TEST(TweenTableJson, ReadsNamedParametersInAnyCase) {
  const TweenTable t = parse(
      R"({"kind": "moveBy", "Y": 30, "time": 0.5, "delay": 0.25, "easetype": "easeInOutSine",
          "looptype": "pingPong", "isLocal": true, "onComplete": "arrive"})");
  EXPECT_EQ(t.kind, TweenKind::MoveBy);
  // An axis that is not given stays empty and does not become 0. Playback relies on this to leave
  // that axis alone.
  EXPECT_FALSE(t.x);
  EXPECT_EQ(t.y, 30.0f);
  EXPECT_EQ(t.time, 0.5f);
  EXPECT_EQ(t.delay, 0.25f);
  EXPECT_EQ(t.easeType, "easeInOutSine");
  EXPECT_EQ(t.loopType, TableLoop::PingPong);
  EXPECT_TRUE(t.isLocal);
  EXPECT_EQ(t.onCompleteMethod, "arrive");
}

TEST(TweenTableJson, RejectsBadTablesWithAReason) {
  // Apart from the first entry, which is no object at all, each row spoils one thing in a small
  // table. 1e300 is a valid JSON number but too large for a float. `rotateBy` is given x where the
  // playable example uses z, and `scaleTo` has no axis.
  const char* bad[] = {
      R"([1, 2])",
      R"({"x": 1})",
      R"({"kind": "teleport", "x": 1})",
      R"({"kind": "moveTo", "x": "far"})",
      R"({"kind": "moveTo", "x": 1, "colour": 3})",
      R"({"kind": "moveTo", "x": 1, "easeType": "wobbly"})",
      R"({"kind": "moveTo", "x": 1, "loopType": "forever"})",
      R"({"kind": "moveTo", "x": 1, "time": -1})",
      R"({"kind": "moveTo", "x": 1, "isLocal": 1})",
      R"({"kind": "moveTo", "x": 1e300})",
      R"({"kind": "rotateBy", "x": 1})",
      R"({"kind": "scaleTo"})",
  };
  for (const char* text : bad) {
    std::string error;
    EXPECT_FALSE(TweenTable::fromJson(nlohmann::json::parse(text), error)) << text;
    EXPECT_FALSE(error.empty()) << text;
  }
}

TEST_F(TweenTest, TablesPlayTheirKind) {
  GameObject& mover = world.createObject("Mover");
  GameObject& spinner = world.createObject("Spinner");
  GameObject& grower = world.createObject("Grower");
  GameObject& dropper = world.createObject("Dropper");
  // Only the mover gets a listener. The spinner's table names the same method, so it also tests a
  // completion call that finds no receiver.
  auto& listener = mover.addComponent<TableListener>();
  mover.setLocalPosition({3.0f, 0.0f});
  grower.setLocalScale({2.0f, 2.0f});
  dropper.setLocalPosition({5.0f, 5.0f});

  tweens.play(mover, parse(R"({"kind": "moveBy", "y": 30, "time": 0.5, "easeType": "linear",
                               "loopType": "pingPong"})"));
  tweens.play(spinner, parse(R"({"kind": "rotateBy", "z": 1, "time": 1, "easeType": "linear",
                                 "onComplete": "arrive"})"));
  tweens.play(grower, parse(R"({"kind": "scaleBy", "x": 1.5, "time": 1})"));
  tweens.play(dropper, parse(R"({"kind": "moveFrom", "y": 105, "speed": 50, "easeType": "linear"})"));
  EXPECT_EQ(dropper.localPosition().y, 105.0f);  // jumps to the given value first
  // A second table on the same object. It drives x while the first one drives y, so both have to
  // run side by side.
  tweens.play(mover, parse(R"({"kind": "moveTo", "x": 8, "time": 1, "onComplete": "arrive"})"));

  // Half a second is one full leg of the mover's ping-pong and half of the spinner's single turn.
  run(0.5f);
  EXPECT_NEAR(mover.localPosition().y, 30.0f, kEps);
  EXPECT_NEAR(spinner.localRotation(), 180.0f, kEps);
  run(0.5f);
  EXPECT_NEAR(mover.localPosition().y, 0.0f, kEps);    // back: ping-pong
  EXPECT_NEAR(mover.localPosition().x, 8.0f, kEps);    // its own axis only
  EXPECT_NEAR(spinner.localRotation(), 360.0f, kEps);  // z counts turns
  EXPECT_EQ(grower.localScale(), (Vec2{3.0f, 2.0f}));  // multiplied, y left alone
  EXPECT_EQ(listener.arrived, 1);                      // only the mover has the method
  // After 1 s at 50 units per second, the dropper has come from 105 to 55, halfway to the position
  // it had before the call.
  EXPECT_NEAR(dropper.localPosition().y, 55.0f, kEps);
  run(1.0f);
  EXPECT_NEAR(dropper.localPosition().y, 5.0f, kEps);  // 100 units at 50 per second
}

TEST_F(TweenTest, TweenOnEnablePlaysWhileEnabledAndResets) {
  obj.setLocalPosition({0.0f, 10.0f});
  auto& bob = obj.addComponent<TweenOnEnable>();
  EXPECT_FALSE(bob.handle());  // added before its table was set: nothing to drive yet
  // Disabled while the table is set, so that the enabling below is what starts the tween.
  bob.setEnabled(false);
  bob.setTable(parse(R"({"kind": "moveBy", "y": 20, "time": 1, "easeType": "linear", "isLocal": true,
                          "loopType": "loop"})"));
  bob.setEnabled(true);
  TweenHandle first = bob.handle();
  run(0.5f);
  // Halfway through a move of 20 from a start of 10.
  EXPECT_NEAR(obj.localPosition().y, 20.0f, kEps);

  obj.setActive(false);
  EXPECT_FALSE(tweens.isActive(first));
  // Switching the object off also puts back the position from before the tween. Without that, each
  // new start would add its offset to wherever the last one stopped.
  EXPECT_EQ(obj.localPosition().y, 10.0f);
  obj.setActive(true);
  // The tween begins again from 10, so a quarter of a second gives 15 and not a continuation from
  // 20.
  run(0.25f);
  EXPECT_NEAR(obj.localPosition().y, 15.0f, kEps);

  // A copy carries the table, absent axes included.
  GameObject& copy = world.instantiate(obj);
  auto* copied = copy.getComponent<TweenOnEnable>();
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->table().kind, TweenKind::MoveBy);
  EXPECT_FALSE(copied->table().x);
  EXPECT_EQ(copied->table().y, 20.0f);
  EXPECT_EQ(copied->table().loopType, TableLoop::Loop);
  // The copy plays a tween of its own, started without any call from the test.
  EXPECT_TRUE(tweens.isActive(copied->handle()));
}

}  // namespace
}  // namespace engine::test
