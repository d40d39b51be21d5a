#include <gtest/gtest.h>

#include <vector>

#include "RenderTestSupport.h"
#include "engine/core/World.h"
#include "engine/render/SdlEventPump.h"
#include "engine/services/AppLifecycle.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputSystem.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/TapArea.h"

namespace engine {
namespace {

// Counts the taps its object gets.
class TapCounter final : public Component {
 public:
  void onTap(const TapEvent& event) override {
    ++taps;
    last = event.position;
  }
  int taps = 0;
  Vec2 last;
};

class SdlEventPumpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A broad window: the design area is the middle half, with bars left and right.
    frontend = render_test::openFrontend(1080, 960, true);
    ASSERT_TRUE(frontend);
    world.addSystem(std::make_unique<InputSystem>());
    lifecycle = &world.setService<AppLifecycle>(std::make_unique<AppLifecycle>());
    subscription = lifecycle->subscribe([this](AppEvent e) { events.push_back(e); });
    GameObject& target = world.createObject("Target");
    target.setLocalPosition({200, 300});
    target.setSize({200, 200});
    target.addComponent<TapArea>();
    counter = &target.addComponent<TapCounter>();
  }

  // Handles the queued events and runs the frame that dispatches the taps.
  bool pump() {
    const bool quit = frontend->pollEvents(world);
    world.tick(1.0f / 60.0f);
    return quit;
  }

  std::unique_ptr<Frontend> frontend;
  World world;
  AppLifecycle* lifecycle = nullptr;
  Subscription subscription;
  std::vector<AppEvent> events;
  TapCounter* counter = nullptr;
};

TEST_F(SdlEventPumpTest, ClicksAndTouchesBecomeTapsAtTheirDesignPoint) {
  // Design (200, 300) is window (270 + 540/2 + 200/2, 480 - 300/2) = (640, 330).
  frontend->simulate(Frontend::Input::Click, {640, 330});
  EXPECT_FALSE(pump());
  ASSERT_EQ(counter->taps, 1);
  EXPECT_NEAR(counter->last.x, 200.0f, 2.0f);
  EXPECT_NEAR(counter->last.y, 300.0f, 2.0f);

  // One touch is one tap, whatever mouse copy of it the platform adds.
  frontend->simulate(Frontend::Input::Touch, {640, 330});
  frontend->simulate(Frontend::Input::TouchMouseCopy, {640, 330});
  pump();
  EXPECT_EQ(counter->taps, 2);

  // A click on a bar, or beside the target, is no tap of it.
  frontend->simulate(Frontend::Input::Click, {100, 330});
  frontend->simulate(Frontend::Input::Click, {400, 330});
  pump();
  EXPECT_EQ(counter->taps, 2);
}

TEST_F(SdlEventPumpTest, MouseAndFingerDragAScrollViewAndTheWheelTurnsIt) {
  // A view 400 high at design (0, -300), its 1200 of content at the top; a row in the middle of
  // the view. Design (x, y) is window (540 + x / 2, 480 - y / 2).
  GameObject& view = world.createObject("List");
  view.setLocalPosition({0, -300});
  view.setSize({600, 400});
  view.addComponent<Image>();
  GameObject& content = world.createObject("Content", &view);
  content.setLocalPosition({0, -400});
  content.setSize({600, 1200});
  auto& scroll = view.addComponent<ScrollRect>();
  scroll.setContent(content);
  GameObject& row = world.createObject("Row", &content);
  row.setLocalPosition({0, 400});
  row.setSize({500, 100});
  row.addComponent<TapArea>();
  auto& rowTaps = row.addComponent<TapCounter>();

  // Pressed on the row and dragged 300 units up, then released on the bar beside the view.
  frontend->simulate(Frontend::Input::Click, {540, 630});
  frontend->simulate(Frontend::Input::MouseMove, {540, 560});
  frontend->simulate(Frontend::Input::MouseMove, {540, 480});
  frontend->simulate(Frontend::Input::Release, {100, 480});
  pump();
  EXPECT_FLOAT_EQ(content.localPosition().y, -100);
  EXPECT_EQ(rowTaps.taps, 0);

  frontend->simulate(Frontend::Input::Wheel, {540, 630});
  pump();
  EXPECT_FLOAT_EQ(content.localPosition().y, -100 - scroll.scrollSensitivity());

  // The row is now at design y -300 + 180 = -120, window 540. A finger that lifts where it went
  // down taps it; one that drags moves the content back.
  frontend->simulate(Frontend::Input::Touch, {540, 540});
  frontend->simulate(Frontend::Input::TouchUp, {540, 540});
  pump();
  EXPECT_EQ(rowTaps.taps, 1);
  frontend->simulate(Frontend::Input::Touch, {540, 540});
  frontend->simulate(Frontend::Input::TouchMove, {540, 640});
  frontend->simulate(Frontend::Input::TouchUp, {540, 640});
  pump();
  EXPECT_FLOAT_EQ(content.localPosition().y, -400);
  EXPECT_EQ(rowTaps.taps, 1);
  EXPECT_EQ(counter->taps, 0);
}

TEST_F(SdlEventPumpTest, EscapeIsTheBackKeyAndFocusIsPauseAndResume) {
  frontend->simulate(Frontend::Input::Back);
  frontend->pollEvents(world);
  EXPECT_EQ(world.system<InputSystem>()->pendingInput(), 1u);

  frontend->simulate(Frontend::Input::FocusLost);
  frontend->simulate(Frontend::Input::FocusGained);
  pump();
  EXPECT_TRUE(world.system<InputSystem>()->backKeyDown());
  EXPECT_EQ(events, (std::vector<AppEvent>{AppEvent::Pause, AppEvent::Resume}));

  frontend->simulate(Frontend::Input::Close);
  EXPECT_TRUE(pump());
  EXPECT_TRUE(lifecycle->quitRequested());
  EXPECT_EQ(events.back(), AppEvent::Quit);
  EXPECT_TRUE(pump());  // asked once, it stays asked
}

// F11 covers the screen and back; the drawing keeps the portrait letterbox and the window keeps
// the size it will return to (the one worth remembering).
TEST_F(SdlEventPumpTest, F11SwitchesFullScreenInAndOut) {
  const Vec2 windowed = frontend->windowedSize();
  frontend->simulate(Frontend::Input::Fullscreen);
  pump();
  if (!frontend->fullscreen()) GTEST_SKIP() << "this video driver has no full screen";
  EXPECT_EQ(frontend->windowedSize(), windowed);
  const Viewport view = frontend->viewport();
  EXPECT_NEAR(view.width() / view.height(), Viewport::kDesignWidth / Viewport::kDesignHeight, 0.01f);
  EXPECT_TRUE(view.left() >= 0.0f && view.top() >= 0.0f);
  EXPECT_LE(view.width(), static_cast<float>(view.pixelWidth()) + 0.5f);

  frontend->simulate(Frontend::Input::Fullscreen);
  pump();
  EXPECT_FALSE(frontend->fullscreen());
  EXPECT_EQ(frontend->windowedSize(), windowed);
  EXPECT_EQ(counter->taps, 0);  // a key is no tap
}

}  // namespace
}  // namespace engine
