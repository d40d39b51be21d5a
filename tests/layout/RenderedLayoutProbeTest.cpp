// The probe measures what the renderer draws: the same font, size and wrapping, and sprites read
// by the same loader.
#include <gtest/gtest.h>

#include "LayoutFixture.h"
#include "engine/render/RenderedLayoutProbe.h"
#include "engine/render/TextTextures.h"

namespace layout_test {
namespace {

// Each text is measured by the probe and drawn by a software renderer opened over the same assets
// root, and the two sizes must agree to the pixel.
TEST(RenderedLayoutProbe, TextBlocksAreTheOnesTheRendererDraws) {
  ScreenChecker screen;
  ASSERT_TRUE(screen.probe().hasFont());
  auto frontend = render_test::openFrontend(540, 960, /*software=*/true, assetsRoot());
  ASSERT_NE(frontend, nullptr);
  struct Case {
    const char* text;
    int pixels;
    bool bold;
    int wrap;
  };
  const Case cases[] = {
      {"CONTINUE", 40, true, 220},
      {"NO, THANKS", 46, true, 320},
      {"Leaving the kitchen costs 1 energy.", 22, false, 360},
      {"LEVEL 1-1", 30, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto measured = screen.probe().measureText(c.text, c.pixels, c.bold, c.wrap);
    const auto* drawn = frontend->sceneRenderer().texts().get(c.text, c.pixels, c.bold, c.wrap, 0);
    // Both results are asserted before they are read, since an empty optional or a null pointer
    // would crash the run instead of failing one case.
    ASSERT_TRUE(measured.has_value());
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(measured->width, drawn->width);
    EXPECT_EQ(measured->height, drawn->height);
  }
}

TEST(RenderedLayoutProbe, AWordWiderThanTheLineIsBrokenAndABlankIsNot) {
  ScreenChecker screen;
  auto& probe = screen.probe();
  const auto whole = probe.measureText("CONTINUE", 40, true, 0);
  ASSERT_TRUE(whole.has_value());
  EXPECT_EQ(whole->lines, 1);

  // The limit comes from the measured width, so the test does not depend on the font's exact
  // metrics. Four pixels too few and no blank to break at leave only a cut inside the word.
  const auto narrow = probe.measureText("CONTINUE", 40, true, whole->width - 4);
  ASSERT_TRUE(narrow.has_value());
  EXPECT_TRUE(narrow->splitsWord);
  EXPECT_EQ(narrow->lines, 2);

  const auto thanks = probe.measureText("THANKS", 46, true, 0);
  ASSERT_TRUE(thanks.has_value());
  // Room for the longer word but not for the whole phrase, so the break falls at the blank and no
  // word is cut.
  const auto twoLines = probe.measureText("NO, THANKS", 46, true, thanks->width + 2);
  ASSERT_TRUE(twoLines.has_value());
  EXPECT_FALSE(twoLines->splitsWord);
  EXPECT_EQ(twoLines->lines, 2);
}

TEST(RenderedLayoutProbe, SpritesReadTheirColourWhereAskedAndTheirVisibleBounds) {
  ScreenChecker screen;
  auto& probe = screen.probe();
  // A white rounded pill with a dark outline: white inside, darker over its rim.
  const auto inside = probe.spriteColour("common/hud_panel", {0.3f, 0.3f, 0.7f, 0.7f});
  ASSERT_TRUE(inside.has_value());
  EXPECT_GT(inside->r, 0.95f);
  EXPECT_GT(inside->a, 0.85f);
  const auto whole = probe.spriteColour("common/hud_panel", {});
  ASSERT_TRUE(whole.has_value());
  EXPECT_LT(whole->r, inside->r);

  // The highlight is a round glow: its corners show nothing.
  const auto bounds = probe.spriteBounds("common/tutorial_highlight");
  ASSERT_TRUE(bounds.has_value());
  // The tolerance is tight enough to tell trimmed bounds from the full picture: 4/340 is about
  // 0.0118, so an x0 of 0 would miss by more than 0.01, and so would a y1 of 1.
  EXPECT_NEAR(bounds->x0, 4.0f / 340.0f, 0.01f);
  EXPECT_NEAR(bounds->y1, 336.0f / 340.0f, 0.01f);
  const auto corner = probe.spriteColour("common/tutorial_highlight", {0.0f, 0.0f, 0.05f, 0.05f});
  ASSERT_TRUE(corner.has_value());
  EXPECT_LT(corner->a, 0.05f);

  // An unknown sprite gives an empty result, not a default colour.
  EXPECT_FALSE(probe.spriteColour("common/no_such_sprite", {}).has_value());
}

}  // namespace
}  // namespace layout_test
