#include <gtest/gtest.h>

#include "engine/render/Viewport.h"

namespace engine {
namespace {

struct LetterboxCase {
  int width, height;
  float scale, left, top;
};

class ViewportLetterbox : public ::testing::TestWithParam<LetterboxCase> {};

TEST_P(ViewportLetterbox, FitsTheDesignCentredWithBarsOnTheSpareAxis) {
  const auto& c = GetParam();
  const Viewport view(c.width, c.height);
  EXPECT_FLOAT_EQ(view.scale(), c.scale);
  EXPECT_FLOAT_EQ(view.left(), c.left);
  EXPECT_FLOAT_EQ(view.top(), c.top);
  // The design's corners land on the design area's corners: y is up in design, down in pixels.
  const Vec2 topLeft = view.toPixels({-540.0f, 960.0f});
  const Vec2 bottomRight = view.toPixels({540.0f, -960.0f});
  EXPECT_FLOAT_EQ(topLeft.x, c.left);
  EXPECT_FLOAT_EQ(topLeft.y, c.top);
  EXPECT_FLOAT_EQ(bottomRight.x, c.left + 1080.0f * c.scale);
  EXPECT_FLOAT_EQ(bottomRight.y, c.top + 1920.0f * c.scale);
}

INSTANTIATE_TEST_SUITE_P(Windows, ViewportLetterbox,
                         ::testing::Values(LetterboxCase{540, 960, 0.5f, 0.0f, 0.0f},    // the default window
                                           LetterboxCase{1080, 1920, 1.0f, 0.0f, 0.0f},  // high-DPI drawable
                                           LetterboxCase{1080, 960, 0.5f, 270.0f, 0.0f},           // too wide
                                           LetterboxCase{540, 1160, 0.5f, 0.0f, 100.0f},           // too tall
                                           LetterboxCase{0, 0, 1.0f / 1920.0f, 0.21875f, 0.0f}));  // clamped

TEST(Viewport, DesignAndPixelsRoundTrip) {
  const Viewport view(777, 1001);
  for (const Vec2 p : {Vec2{0, 0}, Vec2{-300, 412.5f}, Vec2{539, -959}}) {
    const Vec2 back = view.toDesign(view.toPixels(p));
    EXPECT_NEAR(back.x, p.x, 1e-3f);
    EXPECT_NEAR(back.y, p.y, 1e-3f);
  }
}

TEST(Viewport, WindowPointsMapThroughTheDrawableScaleAndBarsTakeNothing) {
  // A high-DPI window: 540 x 960 points over 1080 x 1920 pixels.
  const Viewport hiDpi(1080, 1920);
  Vec2 design;
  ASSERT_TRUE(hiDpi.windowToDesign({270.0f, 480.0f}, {540.0f, 960.0f}, design));
  EXPECT_NEAR(design.x, 0.0f, 1e-3f);
  EXPECT_NEAR(design.y, 0.0f, 1e-3f);
  ASSERT_TRUE(hiDpi.windowToDesign({0.0f, 0.0f}, {540.0f, 960.0f}, design));
  EXPECT_NEAR(design.x, -540.0f, 1e-3f);
  EXPECT_NEAR(design.y, 960.0f, 1e-3f);

  // A wide window has bars left and right; a click there is no tap.
  const Viewport wide(1080, 960);
  EXPECT_FALSE(wide.windowToDesign({100.0f, 480.0f}, {1080.0f, 960.0f}, design));
  EXPECT_FALSE(wide.windowToDesign({900.0f, 480.0f}, {1080.0f, 960.0f}, design));
  ASSERT_TRUE(wide.windowToDesign({540.0f, 240.0f}, {1080.0f, 960.0f}, design));
  EXPECT_NEAR(design.x, 0.0f, 1e-3f);
  EXPECT_NEAR(design.y, 480.0f, 1e-3f);
  EXPECT_FALSE(wide.windowToDesign({540.0f, 240.0f}, {0.0f, 0.0f}, design));
}

}  // namespace
}  // namespace engine
