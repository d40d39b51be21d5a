// The layout check on small scenes, with a probe whose font and sprites are simple enough to work
// out by hand: every glyph is 0.6 of the pixel size wide and a line 1.2 of it high.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/testing/LayoutCheck.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/ParticleEffect.h"

namespace engine::testing {
namespace {

using Kind = LayoutIssue::Kind;

// Stands in for real fonts and pictures. Text size follows from the character count alone, and
// sprites come from a table that the fixture fills, so an expected issue can be computed on paper.
class FakeProbe : public LayoutProbe {
 public:
  struct Sprite {
    Color colour;
    UnitRect bounds;
  };
  std::map<std::string, Sprite> sprites;

  // Wraps greedily: a word joins the current line if it still fits with one space before it,
  // otherwise it opens a new line. At size 40 and wrap 200, "NO, THANKS" would be 10 characters or
  // 240 pixels, so it becomes two lines and is 96 high.
  std::optional<TextBlock> measureText(const std::string& text, int pixelSize, bool, int wrap) override {
    const auto width = [&](std::size_t chars) {
      return static_cast<int>(std::lround(0.6 * pixelSize * chars));
    };
    TextBlock block;
    std::istringstream words(text);
    std::string word;
    std::size_t line = 0;  // characters on the current line
    block.lines = 1;
    while (words >> word) {
      // A word wider than the wrap width is flagged, not divided, so "CONTINUE" in 150 still
      // counts as one line.
      if (width(word.size()) > wrap) block.splitsWord = true;
      const std::size_t joined = line == 0 ? word.size() : line + 1 + word.size();
      if (line > 0 && width(joined) > wrap) {
        ++block.lines;
        line = word.size();
      } else {
        line = joined;
      }
      // Capped at the wrap width, so an overlong word shows up through `splitsWord` and not
      // through the width.
      block.width = std::max(block.width, std::min(wrap, width(line)));
    }
    block.height = static_cast<int>(std::lround(1.2 * pixelSize * block.lines));
    return block;
  }
  // The same colour is returned whatever part of the sprite is asked for. A name missing from the
  // table gives no colour.
  std::optional<Color> spriteColour(const std::string& sprite, UnitRect) override {
    auto it = sprites.find(sprite);
    if (it == sprites.end()) return std::nullopt;
    return it->second.colour;
  }
  std::optional<UnitRect> spriteBounds(const std::string& sprite) override {
    auto it = sprites.find(sprite);
    if (it == sprites.end()) return std::nullopt;
    return it->second.bounds;
  }
};

// Builds one scene node. Children are drawn after their parent and in list order, which the
// overlap and cover tests rely on when they place one object before another.
nlohmann::json object(const std::string& name, std::vector<float> position, std::vector<float> size,
                      nlohmann::json components, nlohmann::json children = nlohmann::json::array()) {
  // Each inner pair starts with a string, and that is what makes the JSON library build an object
  // here and not an array of arrays.
  return {{"name", name},
          {"position", position},
          {"size", size},
          {"components", components},
          {"children", children}};
}

nlohmann::json text(const std::string& value, int font,
                    std::vector<float> colour = {1.0f, 0.95f, 0.85f, 1.0f}) {
  return {{"type", "Text"}, {"text", value}, {"fontSize", font}, {"color", colour}};
}

// The colour tints the sprite, so an alpha of 0 makes the picture invisible and 0.5 halves the
// sprite's own alpha.
nlohmann::json image(const std::string& sprite, std::vector<float> colour = {1, 1, 1, 1}) {
  return {{"type", "Image"}, {"sprite", sprite}, {"color", colour}};
}

// Holds one world and one probe per test. "panel" is a light sprite and "dark" a dark one, so
// white text is hard to read on the first and clear on the second.
class LayoutCheck : public ::testing::Test {
 protected:
  LayoutCheck() {
    probe.sprites["panel"] = {{0.95f, 0.92f, 0.85f, 1.0f}, {}};
    probe.sprites["dark"] = {{0.1f, 0.1f, 0.2f, 1.0f}, {}};
    // A glow whose picture takes only the middle half of its square.
    probe.sprites["glow"] = {{1.0f, 0.9f, 0.5f, 0.8f}, {0.25f, 0.25f, 0.75f, 0.75f}};
  }

  // Loads the objects into the fixture's world and checks them there. The world stays loaded
  // afterwards, so a test can change an object and call `checkLayout` again. A failed load marks
  // the test as failed but does not stop it.
  std::vector<LayoutIssue> check(nlohmann::json objects, const LayoutOptions& options = {}) {
    auto loaded = t.loadSceneJson({{"objects", objects}});
    EXPECT_TRUE(loaded.ok()) << loaded.message();
    return checkLayout(t.world(), probe, options);
  }

  static std::vector<Kind> kinds(const std::vector<LayoutIssue>& issues) {
    std::vector<Kind> out;
    for (const auto& i : issues) out.push_back(i.kind);
    return out;
  }

  TestWorld t;
  FakeProbe probe;
};

TEST_F(LayoutCheck, TextsThatBreakAWordOrOutgrowTheirBoxAreReported) {
  struct Case {
    const char* text;
    float width, height;
    int font;
    bool fits;
    const char* says;
  };
  // At 1 px a unit a glyph of font 40 is 24 units wide and a line 48 high.
  const Case cases[] = {
      {"CONTINUE", 200, 100, 40, true, ""},  // 8 glyphs are 192 wide
      {"CONTINUE", 150, 100, 40, false, "breaks a word"},
      {"NO, THANKS", 200, 90, 40, false, "takes 2 line(s)"},  // two lines of 48 in 90
      {"NO, THANKS", 200, 100, 40, true, ""},                 // the two lines fit
      {"COMBO", 300, 60, 40, true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text + std::string(" in ") + std::to_string(c.width));
    // A new world for each case, so that the labels, which share one path, do not pile up.
    TestWorld fresh;
    auto loaded = fresh.loadSceneJson(
        {{"objects", {object("Label", {0, 0}, {c.width, c.height}, {text(c.text, c.font)})}}});
    ASSERT_TRUE(loaded.ok());
    LayoutOptions options;
    // One screen at scale 1 makes a unit equal a pixel, which the widths in the table assume.
    options.screenScales = {1.0f};
    const auto issues = checkLayout(fresh.world(), probe, options);
    if (c.fits) {
      EXPECT_TRUE(issues.empty()) << describe(issues);
    } else {
      // Stops the test here on a wrong count, because the next lines index the first issue.
      ASSERT_EQ(issues.size(), 1u) << describe(issues);
      EXPECT_EQ(issues[0].kind, Kind::TextDoesNotFit);
      EXPECT_EQ(issues[0].path, "/Label");
      EXPECT_NE(issues[0].message.find(c.says), std::string::npos) << issues[0].message;
    }
  }
}

TEST_F(LayoutCheck, TextsAreMeasuredWithGlyphsAndBoxScaledAlike) {
  // In a dialog scaled by 1.5 both the glyphs and the box are 1.5 times as many pixels: 192 of
  // 200 still fits, 192 of 150 does not, and that is one issue however many screens are tried.
  check({object("Dialog", {0, 0}, {10, 10}, nlohmann::json::array(),
                {object("Wide", {0, 200}, {200, 100}, {text("CONTINUE", 40)}),
                 object("Narrow", {0, -200}, {150, 100}, {text("CONTINUE", 40)})})});
  // The scale is set after loading because `object` takes none, so the result of the first check
  // is ignored. At 1.5 the font is 60 and the word 288 pixels wide, against boxes of 300 and 225.
  t.find("/Dialog")->setLocalScale({1.5f, 1.5f});
  const auto issues = checkLayout(t.world(), probe);
  ASSERT_EQ(issues.size(), 1u) << describe(issues);
  EXPECT_EQ(issues[0].path, "/Dialog/Narrow");
}

TEST_F(LayoutCheck, ContrastIsJudgedAgainstThePicturesUnderTheText) {
  const auto white = std::vector<float>{1, 1, 1, 1};
  // White on the light panel is the unreadable pair. Under "GO" the shade leaves three tenths of
  // the panel's colour, about (0.29, 0.28, 0.26), so that label passes.
  const auto issues = check({
      object("Pill", {0, 300}, {300, 90}, {image("panel")},
             {object("Price", {0, 0}, {200, 60}, {text("30", 40, white)})}),
      object("Button", {0, 0}, {300, 90}, {image("dark")},
             {object("Label", {0, 0}, {200, 60}, {text("OK", 40, white)})}),
      // Half-transparent dark over the light panel is dark enough for white.
      object("Panel", {0, -300}, {300, 200}, {image("panel")},
             {object("Shade", {0, 0}, {300, 200}, {image("", {0, 0, 0, 0.7f})},
                     {object("Label", {0, 0}, {200, 60}, {text("GO", 40, white)})})}),
      // A text with nothing under it is read against the backdrop.
      object("Loose", {0, -600}, {200, 60}, {text("dim", 40, {0.2f, 0.2f, 0.25f, 1})}),
  });
  ASSERT_EQ(issues.size(), 2u) << describe(issues);
  EXPECT_EQ(issues[0].kind, Kind::LowContrast);
  EXPECT_EQ(issues[0].path, "/Pill/Price");
  // The background in the message is the panel's colour in bytes: 0.95, 0.92 and 0.85 of 255 round
  // to f2, eb and d9.
  EXPECT_NE(issues[0].message.find("#ffffff on #f2ebd9"), std::string::npos) << issues[0].message;
  EXPECT_EQ(issues[1].path, "/Loose");
}

TEST_F(LayoutCheck, ObjectsCutByTheScreensEdgeAreReportedUnlessMeantToBleed) {
  LayoutOptions options;
  // Naming the curtain also excuses its child "Edge", which reaches past the right side as well.
  options.bleeds = {"/Curtain"};
  // Take a screen of 1080 by 1920 units around the origin. "Highlight" reaches left to -635,
  // beyond -540, and "Top" reaches up to 1000, beyond 960. "Background" overshoots every side and
  // "Gone" lies wholly outside, and neither is reported. The glow's square starts at -580, but its
  // visible half starts at -530.
  const auto issues = check(
      {
          object("Background", {0, 0}, {1200, 2000}, {image("panel")}),
          object("Highlight", {-465, 0}, {340, 340}, {image("panel")}),
          object("Top", {0, 900}, {200, 200}, {image("dark")}),
          object("Gone", {2000, 0}, {200, 200}, {image("dark")}),
          object("Curtain", {400, 0}, {560, 1920}, {image("dark")},
                 {object("Edge", {200, 0}, {300, 100}, {image("dark")})}),
          // Only the middle of the glow's square shows, and that is on the screen.
          object("Glow", {-480, -700}, {200, 200}, {image("glow")}),
      },
      options);
  ASSERT_EQ(issues.size(), 2u) << describe(issues);
  EXPECT_EQ(issues[0].path, "/Highlight");
  EXPECT_NE(issues[0].message.find("cut by the left edge"), std::string::npos) << issues[0].message;
  EXPECT_EQ(issues[1].path, "/Top");
  EXPECT_NE(issues[1].message.find("top edge"), std::string::npos) << issues[1].message;
}

TEST_F(LayoutCheck, AnEffectDrawnAfterATitleOrButtonItOverlapsIsReported) {
  const nlohmann::json button = {{"type", "Button"}};
  // List order decides the outcome. "Sunburst" comes after the ribbon, and its visible part spans
  // y 270 to 570, across the title at 455 to 545. "Behind Glow" comes before the button and so
  // lies under it, while "Over Next" comes after it. "Idle Stars" covers the title too, but does
  // not play on awake and is left out.
  const auto issues = check({
      object("Panel", {0, 0}, {900, 1200}, {image("panel")},
             {
                 object("Ribbon", {0, 500}, {700, 160}, {image("dark")},
                        {object("Title", {0, 0}, {600, 90}, {text("DONE!", 56, {1, 1, 1, 1})})}),
                 object("Sunburst", {0, 420}, {600, 600}, {image("glow")}),
                 object("Behind Glow", {0, -300}, {400, 400}, {image("glow")}),
                 object("Next", {0, -300}, {140, 140}, {image("dark"), button}),
                 object("Over Next", {0, -300}, {100, 100}, {{{"type", "ParticleEffect"}}}),
                 object("Idle Stars", {0, 500}, {300, 300},
                        {{{"type", "ParticleEffect"}, {"playOnAwake", false}}}),
             }),
  });
  ASSERT_EQ(issues.size(), 2u) << describe(issues);
  EXPECT_EQ(issues[0].kind, Kind::EffectOverText);
  EXPECT_EQ(issues[0].path, "/Panel/Sunburst");
  EXPECT_NE(issues[0].message.find("\"DONE!\""), std::string::npos) << issues[0].message;
  EXPECT_EQ(issues[1].path, "/Panel/Over Next");
  EXPECT_NE(issues[1].message.find("the button /Panel/Next"), std::string::npos) << issues[1].message;
}

TEST_F(LayoutCheck, AnObjectThatMustStayInSightIsReportedWhenMostlyHidden) {
  LayoutOptions options;
  // Both objects are watched, yet one issue is expected, so partial cover has to be tolerated.
  options.keepUncovered = {"/Hint/Hand", "/Hint/Target"};
  // The bar spans y -280 to -80 and hides 170 of the hand's 180 units of height. The hand and the
  // bar together reach down to -290 on the target, which is 50 of its 120 units, and the glow
  // above it is see-through.
  const auto issues =
      check({object("Hint", {0, 0}, {10, 10}, nlohmann::json::array(),
                    {
                        object("Target", {0, -300}, {150, 120}, {image("dark")}),
                        object("Hand", {0, -200}, {150, 180}, {image("dark")}),
                        // The glow lets most of the target through; the bar hides the hand.
                        object("Highlight", {0, -300}, {200, 200}, {image("glow", {1, 1, 1, 0.5f})}),
                        object("Bar", {0, -180}, {1000, 200}, {image("panel")}),
                    })},
            options);
  ASSERT_EQ(issues.size(), 1u) << describe(issues);
  EXPECT_EQ(issues[0].kind, Kind::Covered);
  EXPECT_EQ(issues[0].path, "/Hint/Hand");
  EXPECT_NE(issues[0].message.find("the topmost /Hint/Bar"), std::string::npos) << issues[0].message;
}

TEST_F(LayoutCheck, HiddenAndTransparentObjectsAreNotLookedAt) {
  nlohmann::json hidden = object("Hidden", {0, 900}, {300, 300}, {image("dark")},
                                 {object("Label", {0, 0}, {10, 10}, {text("CONTINUE", 40)})});
  // Set afterwards because `object` has no argument for it.
  hidden["active"] = false;
  // Each object would reach y 1050, past the top edge at 960, and two of them hold a label far too
  // big for its 10 by 10 box. They would be reported if they were looked at. The group's zero
  // alpha has to hide its child as well.
  const auto issues = check({
      hidden,
      object("Faded", {0, 900}, {300, 300}, {image("dark", {1, 1, 1, 0})}),
      object("Group", {0, 900}, {300, 300}, {image("dark"), {{"type", "CanvasGroup"}, {"alpha", 0.0}}},
             {object("Label", {0, 0}, {10, 10}, {text("CONTINUE", 40)})}),
  });
  EXPECT_TRUE(issues.empty()) << describe(issues);
}

TEST_F(LayoutCheck, WhatAMaskCutsOffIsNotSeen) {
  const nlohmann::json mask = {{"type", "RectMask"}};
  const auto white = std::vector<float>{1, 1, 1, 1};
  // The list shows y 400 to 800. "Gone" spans 950 to 1250 and is cut away, while "Half" shows from
  // 700 to 800 with its label at 720 to 780 on the dark row. "Low" spans 450 to 550, inside the
  // mask but with no row behind it.
  const auto issues = check({
      // A list running past the top of the screen, cut to its box on it: the rows beyond are not
      // shown, and the half-shown row's white label is read against its dark row only.
      object("List", {0, 600}, {600, 400}, {image("panel"), mask},
             {object("Rows", {0, 500}, {600, 1400}, nlohmann::json::array(),
                     {object("Gone", {0, 0}, {500, 300}, {image("dark")}),
                      object("Half", {0, -250}, {500, 300}, {image("dark")},
                             {object("Label", {0, -100}, {200, 60}, {text("Row", 40, white)})}),
                      object("Low", {0, -600}, {500, 100}, {text("Low", 40, white)})})}),
  });
  // The low label shows in the mask, white on the light panel: still reported.
  ASSERT_EQ(issues.size(), 1u) << describe(issues);
  EXPECT_EQ(issues[0].kind, Kind::LowContrast);
  EXPECT_EQ(issues[0].path, "/List/Rows/Low");
}

TEST(LayoutContrast, RatiosFollowTheWcagFormula) {
  // The formula is (lighter + 0.05) / (darker + 0.05), so white on black gives 1.05 / 0.05 = 21,
  // the largest ratio there is.
  EXPECT_NEAR(contrastRatio(Color::white(), Color::black()), 21.0, 1e-6);
  EXPECT_NEAR(contrastRatio(Color::white(), Color::white()), 1.0, 1e-6);
  // Mid grey has a linear luminance of about 0.214, hence 1.05 / 0.264. The darker colour comes
  // first here, so the result must not depend on the order of the arguments.
  EXPECT_NEAR(contrastRatio({0.5f, 0.5f, 0.5f, 1}, Color::white()), 3.98, 0.01);
}

}  // namespace
}  // namespace engine::testing
