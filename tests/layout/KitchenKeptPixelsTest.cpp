// A played kitchen drawn by the software renderer, which redraws only what changed from frame to
// frame: customers walking in and waiting, their orders and patience, then the pause dialog, each
// frame exactly as the same frame drawn whole.
#include <gtest/gtest.h>

#include "kitchen/UiMAnager.h"
#include "tests/kitchen4_scene/Kitchen4Fixture.h"
#include "tests/render/RenderTestSupport.h"

namespace kitchen4 {
namespace {

TEST_F(Kitchen4, FramesOfAPlayedKitchenDrawnInPartAreTheFramesDrawnWhole) {
  auto frontend = render_test::openFrontend(540, 960, /*software=*/true, t.assets());
  ASSERT_TRUE(frontend);
  ASSERT_TRUE(open(7, 1));
  auto* ui = t.component<UiMAnager>("/Canvas/UI");
  ASSERT_TRUE(ui);

  constexpr int kFrames = 480;
  int partial = 0;
  for (int frame = 0; frame < kFrames; ++frame) {
    if (frame == kFrames - 60) ui->clickOnPauseButton();
    t.advanceFrames(1);
    frontend->draw(t.world());
    if (frontend->sceneRenderer().lastFrame().redrawnPixels < 540 * 960) ++partial;
    const auto kept = frontend->readPixels();
    frontend->sceneRenderer().redrawWhole();
    const auto whole = frontend->readPixels();
    ASSERT_TRUE(kept && whole);
    ASSERT_TRUE(render_test::samePixels(*kept, *whole)) << "frame " << frame;
    frontend->present();
  }
  EXPECT_GT(partial, kFrames / 2) << "most frames are drawn in part";
}

}  // namespace
}  // namespace kitchen4
