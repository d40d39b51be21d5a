/*
 * Draws small worlds through a real window and checks the picture by probing pixels read back from
 * it. Each test builds its objects, calls draw() and compares probes with expected colours; the
 * renderer's counters cover what pixels cannot tell, such as what was cached or replaced by a
 * placeholder. The fixture's parameter picks the renderer, so the tests run once accelerated and
 * once in software. In the 540 x 960 window a design point (x, y) falls on pixel (270 + x / 2, 480
 * - y / 2), and the probe positions follow from that. Text tests skip themselves when the renderer
 * has no font.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "RenderTestSupport.h"
#include "engine/core/World.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SpriteTextures.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TempDir.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ParticleEffect.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/SpriteCatalog.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

using Rgba = PixelImage::Rgba;

// Taken from the renderer's own constant, so the expected background follows a change of it.
constexpr Rgba kBackdrop{SceneRenderer::kBackdrop[0], SceneRenderer::kBackdrop[1],
                         SceneRenderer::kBackdrop[2], 255};

// The tolerance holds for each channel by itself, and alpha is not compared. The differences are
// taken as int, so a darker actual channel gives a negative number and not a wrapped byte.
bool near(Rgba a, Rgba b, int tolerance) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
         std::abs(a.b - b.b) <= tolerance;
}

::testing::AssertionResult sameColour(Rgba actual, Rgba expected, int tolerance = 3) {
  if (near(actual, expected, tolerance)) return ::testing::AssertionSuccess();
  // The unary plus makes a channel print as a number and not as a character.
  return ::testing::AssertionFailure()
         << "rgb(" << +actual.r << ", " << +actual.g << ", " << +actual.b << ") is not rgb(" << +expected.r
         << ", " << +expected.g << ", " << +expected.b << ") within " << tolerance;
}

// Each case runs on the accelerated renderer (when there is one) and on the software one, whose
// drawing paths differ.
class SceneRendererTest : public ::testing::TestWithParam<bool> {
 protected:
  // The parameter is true for the software renderer. The skip comes before the window is opened,
  // so a sanitizer build does not start the GL driver here, and a skip in SetUp keeps the test
  // body from running.
  void SetUp() override {
    if (render_test::kSanitized && !GetParam()) GTEST_SKIP() << render_test::kNoGlUnderSanitizers;
    frontend = render_test::openFrontend(540, 960, GetParam());
    ASSERT_TRUE(frontend);
  }

  GameObject& box(const char* name, Vec2 position, Vec2 size, Color color, GameObject* parent = nullptr) {
    return render_test::box(world, name, position, size, color, parent);
  }

  // Draws the world as it stands now, so a test can change objects and call this again. The frame
  // is read back without being presented. A failed read marks the test failed and yields an empty
  // picture.
  PixelImage draw() {
    frontend->draw(world);
    auto picture = frontend->readPixels();
    EXPECT_TRUE(picture);
    return picture ? *picture : PixelImage{};
  }

  // The pixel under a design point of the 540 x 960 window.
  static Rgba at(const PixelImage& picture, Vec2 design) {
    // The viewport is fixed, so this suits only pictures of a 540 x 960 window; a test with
    // another window size has to probe pixels directly. The fraction is cut off: (-260, 300) gives
    // pixel (140, 330).
    const Vec2 p = Viewport(540, 960).toPixels(design);
    return picture.at(static_cast<int>(p.x), static_cast<int>(p.y));
  }

  World world;
  // Declared after the world, so it is destroyed before it.
  std::unique_ptr<Frontend> frontend;
};

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Rgba kRedPixel{255, 0, 0, 255};
constexpr Rgba kBluePixel{0, 0, 255, 255};
constexpr Rgba kGreenPixel{0, 255, 0, 255};

TEST_P(SceneRendererTest, ObjectsDrawInTheirRectanglesInHierarchyOrderWithKeptObjectsOnTop) {
  box("Red", {-200, 300}, {200, 200}, kRed);
  box("Blue", {-150, 300}, {100, 100}, kBlue);  // a later sibling covers the earlier one
  GameObject& kept = box("Kept", {250, -300}, {100, 100}, kGreen);
  // Kept is created before UnderKept in the same place, so by creation order alone red would cover
  // it. Green at that point shows that kept objects draw after the scene.
  world.keepAcrossLoads(kept);
  box("UnderKept", {250, -300}, {100, 100}, kRed);  // created later, but in the scene

  const PixelImage picture = draw();
  EXPECT_EQ(picture.width, 540);
  EXPECT_EQ(picture.height, 960);
  EXPECT_TRUE(sameColour(at(picture, {-260, 300}), kRedPixel));
  EXPECT_TRUE(sameColour(at(picture, {-150, 300}), kBluePixel));
  // Red ends at x -100, so this probe at -80 is 20 units past its edge.
  EXPECT_TRUE(sameColour(at(picture, {-200 + 120, 300}), kBackdrop));  // just outside the rectangle
  EXPECT_TRUE(sameColour(at(picture, {250, -300}), kGreenPixel));
  // Covered objects count too: all four were drawn, though UnderKept cannot be seen.
  EXPECT_EQ(frontend->sceneRenderer().lastFrame().images, 4);
}

TEST_P(SceneRendererTest, AMaskCutsItsChildrenToItsRectangleToThePixel) {
  // The mask covers design x -200..200, y 100..500: window pixels 170..369 across, 230..429 down.
  GameObject& mask = world.createObject("Mask");
  mask.setLocalPosition({0, 300});
  mask.setSize({400, 400});
  mask.addComponent<RectMask>();
  // Wider than the mask and reaching above it: rows 205..304 unmasked.
  GameObject& row = box("Row", {0, 150}, {1000, 200}, kRed, &mask);
  // Turned about the mask's bottom edge, half of it below.
  box("Turned", {0, -200}, {300, 300}, kBlue, &mask).setLocalRotation(30);
  // A mask in the mask lets through what both do: x 100..500 and 100..200, y 250..350, so
  // pixels 320..369 across, 305..354 down.
  GameObject& inner = world.createObject("Inner", &mask);
  inner.setLocalPosition({300, 0});
  inner.setSize({400, 100});
  inner.addComponent<RectMask>();
  box("Strip", {0, 0}, {1000, 1000}, kGreen, &inner);
  box("Beside", {400, 300}, {100, 100}, kGreen);  // under no mask

  const PixelImage picture = draw();
  struct Probe {
    int x, y;
    Rgba colour;
  };
  // Most probes stand in pairs on both sides of an edge, such as columns 169 and 170 at the mask's
  // left. Pixel (270, 445) lies in the half of the turned square that hangs below the mask, so it
  // must be cut. The last probe is in Beside, which shows that the clipping ends with the mask's
  // children.
  const Probe probes[] = {
      {170, 250, kRedPixel},   {169, 250, kBackdrop},   {369, 250, kRedPixel},   {370, 250, kBackdrop},
      {270, 230, kRedPixel},   {270, 229, kBackdrop},   {270, 429, kBluePixel},  {270, 430, kBackdrop},
      {270, 445, kBackdrop},   {320, 330, kGreenPixel}, {319, 330, kBackdrop},   {369, 330, kGreenPixel},
      {375, 330, kBackdrop},   {345, 305, kGreenPixel}, {345, 354, kGreenPixel}, {345, 355, kBackdrop},
      {470, 330, kGreenPixel},
  };
  for (const Probe& p : probes) {
    // The tolerance is 0, because a pixel blended at the mask's edge would mean that the cut is
    // not on a pixel boundary.
    EXPECT_TRUE(sameColour(picture.at(p.x, p.y), p.colour, 0)) << "at pixel " << p.x << ", " << p.y;
  }

  // Scrolled out of the mask, the row draws nothing; with the mask off, nothing is cut.
  row.setLocalPosition({0, 1000});
  EXPECT_TRUE(sameColour(draw().at(270, 250), kBackdrop, 0));
  // Disabling the component lifts the cut while the object and its children stay, so the lower
  // half of the turned square appears at the pixel that was backdrop before.
  mask.getComponent<RectMask>()->setEnabled(false);
  EXPECT_TRUE(sameColour(draw().at(270, 445), kBluePixel, 0));
}

TEST_P(SceneRendererTest, TransformsComposeDownTheHierarchy) {
  GameObject& parent = world.createObject("Parent");
  parent.setLocalPosition({100, 100});
  parent.setLocalScale({2, 2});
  parent.setLocalRotation(90);
  // Local (50, 0) doubles to (100, 0) and turns to (0, 100): the child sits at (100, 200).
  box("Bar", {50, 0}, {100, 10}, kRed, &parent);

  const PixelImage picture = draw();
  // The 100 x 10 bar, doubled and turned, stands 20 wide and 200 tall.
  EXPECT_TRUE(sameColour(at(picture, {100, 200}), kRedPixel));
  // The bar spans x 90..110 and y 100..300. A bar moved to the right place but left lying would
  // miss this point and cover the next one, (140, 200).
  EXPECT_TRUE(sameColour(at(picture, {100, 280}), kRedPixel));
  EXPECT_TRUE(sameColour(at(picture, {140, 200}), kBackdrop));
  EXPECT_TRUE(sameColour(at(picture, {100, 320}), kBackdrop));
}

TEST_P(SceneRendererTest, ATurnedChildOfAnUnevenlyScaledParentIsSheared) {
  GameObject& parent = world.createObject("Stretched");
  parent.setLocalPosition({0, -300});
  parent.setLocalScale({3, 1});
  // The child's turn applies first and the parent's stretch after it, so the square becomes a
  // rhombus. Its corners are no longer right angles, and no size and angle of a rectangle could
  // describe it.
  box("Diamond", {0, 0}, {100, 100}, kGreen, &parent).setLocalRotation(45);
  const PixelImage picture = draw();
  // The turned square, stretched sideways, reaches about 212 units out on x but only 70 on y.
  EXPECT_TRUE(sameColour(at(picture, {0, -300}), kGreenPixel));
  // The half diagonal of a 100 square is about 71, stretched three times to 212, so 170 is inside.
  // On y it stays 71, which puts 60 inside and 90 outside.
  EXPECT_TRUE(sameColour(at(picture, {170, -300}), kGreenPixel));
  EXPECT_TRUE(sameColour(at(picture, {0, -300 + 60}), kGreenPixel));
  EXPECT_TRUE(sameColour(at(picture, {0, -300 + 90}), kBackdrop));
}

TEST_P(SceneRendererTest, MirroredObjectsStillDraw) {
  GameObject& flipped = box("Flipped", {0, 0}, {200, 100}, kBlue);
  // A scale of -1 reverses the order of the corners and turns a width or height negative. Both
  // boxes are symmetrical about their centres, so they must still cover the same rectangles as
  // unmirrored ones.
  flipped.setLocalScale({-1, 1});
  GameObject& upside = box("Upside", {0, 400}, {200, 100}, kRed);
  upside.setLocalScale({1, -1});
  const PixelImage picture = draw();
  EXPECT_TRUE(sameColour(at(picture, {60, 0}), kBluePixel));
  EXPECT_TRUE(sameColour(at(picture, {-60, 420}), kRedPixel));
}

TEST_P(SceneRendererTest, AlphaMultipliesDownThroughCanvasGroupsAndInactiveObjectsVanish) {
  GameObject& faded = box("Faded", {-200, 0}, {200, 200}, Color{1, 1, 1, 1});
  // The group sits on the same object as the image, so it fades its own object as well as any
  // children.
  faded.addComponent<CanvasGroup>().setAlpha(0.5f);
  GameObject& hidden = box("Hidden", {200, 0}, {200, 200}, kRed);
  hidden.addComponent<CanvasGroup>().setAlpha(0.0f);
  // The child has full colour of its own and lies at its parent's centre, so the probe at (200, 0)
  // shows that neither of the two is drawn.
  box("HiddenChild", {0, 0}, {50, 50}, kRed, &hidden);
  GameObject& off = box("Off", {0, 400}, {200, 200}, kRed);
  off.setActive(false);
  // A translucent colour inside a half group: a quarter of the colour.
  GameObject& quarter = box("Quarter", {0, -400}, {200, 200}, Color{1, 1, 1, 0.5f});
  quarter.addComponent<CanvasGroup>().setAlpha(0.5f);

  const PixelImage picture = draw();
  // The expected channel when white covers the given share of a background value, rounded to the
  // nearest whole number: a share of 0.25 over 20 gives 63.75 + 15, so 79.
  const auto mix = [](float share, int value) {
    return static_cast<std::uint8_t>(share * 255.0f + (1.0f - share) * static_cast<float>(value) + 0.5f);
  };
  EXPECT_TRUE(sameColour(at(picture, {-200, 0}),
                         (Rgba{mix(0.5f, kBackdrop.r), mix(0.5f, kBackdrop.g), mix(0.5f, kBackdrop.b), 255}),
                         4));
  // The image's alpha of 0.5 and the group's 0.5 multiply to 0.25; using just one of them would
  // come out clearly brighter than the tolerance of 4 allows.
  EXPECT_TRUE(
      sameColour(at(picture, {0, -400}),
                 (Rgba{mix(0.25f, kBackdrop.r), mix(0.25f, kBackdrop.g), mix(0.25f, kBackdrop.b), 255}), 4));
  EXPECT_TRUE(sameColour(at(picture, {200, 0}), kBackdrop));
  EXPECT_TRUE(sameColour(at(picture, {0, 400}), kBackdrop));
}

TEST_P(SceneRendererTest, FillsShowOnlyTheirShare) {
  auto& bar = *box("Bar", {0, 300}, {400, 100}, kGreen).getComponent<Image>();
  bar.setFillMethod(FillMethod::Horizontal);
  // The bar runs from x -200 to 200 and fills from the left, so the half that shows ends at 0,
  // between the probes at -150 and 150.
  bar.setFillAmount(0.5f);
  auto& dial = *box("Dial", {0, -300}, {300, 300}, kRed).getComponent<Image>();
  dial.setFillMethod(FillMethod::Radial360);
  dial.setFillOrigin(2);  // from the top
  // A quarter turn clockwise from the top covers the upper right quarter of the dial, x 0..150 and
  // y -300..-150. The probes in the upper left and lower right would catch a sweep that runs the
  // other way or too far.
  dial.setFillAmount(0.25f);
  auto& empty = *box("Empty", {-300, 0}, {100, 100}, kBlue).getComponent<Image>();
  empty.setFillMethod(FillMethod::Vertical);
  // An amount of 0 must leave no trace, not even a thin line.
  empty.setFillAmount(0.0f);

  const PixelImage picture = draw();
  EXPECT_TRUE(sameColour(at(picture, {-150, 300}), kGreenPixel));
  EXPECT_TRUE(sameColour(at(picture, {150, 300}), kBackdrop));
  EXPECT_TRUE(sameColour(at(picture, {80, -220}), kRedPixel));  // top right: swept
  EXPECT_TRUE(sameColour(at(picture, {-80, -220}), kBackdrop));
  EXPECT_TRUE(sameColour(at(picture, {80, -380}), kBackdrop));
  EXPECT_TRUE(sameColour(at(picture, {-300, 0}), kBackdrop));
}

TEST_P(SceneRendererTest, SpritesLoadFromSvgAndPngAndAMissingOneIsAPlaceholder) {
  test::TempDir assets;
  assets.write(
      "sprites/shapes/lime.svg",
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20"><rect width="40" height="20" fill="#40c020"/></svg>)");
  PixelImage blue;
  blue.width = 8;
  blue.height = 8;
  // An 8 x 8 picture needs 64 pixels of four bytes, red, green, blue and alpha.
  for (int i = 0; i < 64; ++i) blue.rgba.insert(blue.rgba.end(), {20, 40, 220, 255});
  std::filesystem::create_directories(assets.path() / "sprites/shapes");
  ASSERT_TRUE(blue.savePng(assets.path() / "sprites/shapes/blue.png"));
  world.setService<SpriteCatalog>(std::make_unique<SpriteCatalog>(assets.path()));

  box("Lime", {-250, 300}, {300, 150}, Color::white()).getComponent<Image>()->setSprite("shapes/lime");
  box("Blue", {250, 300}, {200, 200}, Color::white()).getComponent<Image>()->setSprite("shapes/blue");
  // A tint multiplies the sprite's colours.
  box("Tinted", {250, -300}, {200, 200}, Color{1, 0, 1, 1}).getComponent<Image>()->setSprite("shapes/blue");
  box("Missing", {-250, -300}, {300, 300}, Color::white()).getComponent<Image>()->setSprite("shapes/nowhere");

  const PixelImage picture = draw();
  EXPECT_TRUE(sameColour(at(picture, {-250, 300}), (Rgba{0x40, 0xc0, 0x20, 255})));
  EXPECT_TRUE(sameColour(at(picture, {250, 300}), (Rgba{20, 40, 220, 255})));
  // The tint (1, 0, 1) keeps red and blue and removes green, so (20, 40, 220) becomes (20, 0,
  // 220).
  EXPECT_TRUE(sameColour(at(picture, {250, -300}), (Rgba{20, 0, 220, 255})));
  // The placeholder: a pink wash (away from its label and its cross).
  const Rgba wash = at(picture, {-250 - 100, -300 + 40});
  // Only the balance of the channels is checked, red and blue well above green, so the exact shade
  // of the wash may change.
  EXPECT_GT(wash.r, wash.g + 60);
  EXPECT_GT(wash.b, wash.g + 30);
  EXPECT_EQ(frontend->sceneRenderer().lastFrame().placeholders, 1);
  // It stays a placeholder, drawn again without reloading.
  draw();
  EXPECT_EQ(frontend->sceneRenderer().lastFrame().placeholders, 1);
  // Two images share the blue sprite, which is loaded once, and the missing one does not count as
  // loaded.
  EXPECT_EQ(frontend->sceneRenderer().sprites().loadedCount(), 2u);
}

// A sprite drawn at one size frame after frame gets a picture of exactly that size; an opaque one
// still blends while it fades, and one whose size keeps changing gets no picture of its own.
TEST_P(SceneRendererTest, SteadySpritesGetPicturesOfTheirSizeAndOpaqueOnesStillFade) {
  test::TempDir assets;
  assets.write(
      "sprites/shapes/blue.svg",
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20"><rect width="40" height="20" fill="#0000ff"/></svg>)");
  world.setService<SpriteCatalog>(std::make_unique<SpriteCatalog>(assets.path()));
  box("Under", {0, 0}, {1080, 1920}, kRed);
  GameObject& steady = box("Steady", {-250, 300}, {300, 150}, Color::white());
  steady.getComponent<Image>()->setSprite("shapes/blue");
  GameObject& fading = box("Fading", {250, 300}, {300, 150}, Color{1, 1, 1, 0.5f});
  fading.getComponent<Image>()->setSprite("shapes/blue");
  GameObject& growing = box("Growing", {0, -300}, {100, 50}, Color::white());
  growing.getComponent<Image>()->setSprite("shapes/blue");

  PixelImage picture;
  // The first frame draws the steady sprite at another size, so one frame fewer than the loop runs
  // is drawn at the size it keeps. That is still one more than kSteadyFrames.
  for (int frame = 0; frame < SpriteTextures::kSteadyFrames + 2; ++frame) {
    // Drawn large first, the sprite's own texture is larger than the size it then keeps.
    steady.setSize(frame == 0 ? Vec2{600, 300} : Vec2{300, 150});
    // The size differs on every frame, so this sprite never holds one long enough to count as
    // steady.
    growing.setSize({100.0f + 40.0f * static_cast<float>(frame), 50.0f + 20.0f * static_cast<float>(frame)});
    picture = draw();
  }
  // The two steady sprites, the same size: one picture between them.
  EXPECT_EQ(frontend->sceneRenderer().sprites().exactCount(), 1u);
  EXPECT_TRUE(sameColour(at(picture, {-250, 300}), kBluePixel));
  // The sprite spans x -400..-100 and y 225..375. This probe at (-110, 235) is 10 units inside its
  // lower right corner, and the next one at -410 is 10 units outside its left edge.
  EXPECT_TRUE(sameColour(at(picture, {-250 + 140, 300 - 65}), kBluePixel))
      << "the picture covers its rectangle";
  EXPECT_TRUE(sameColour(at(picture, {-250 - 160, 300}), kRedPixel)) << "and no more";
  // The picture itself is opaque, but the image's alpha of 0.5 must still let half of the red
  // through. Copying it without blending would give pure blue.
  EXPECT_TRUE(sameColour(at(picture, {250, 300}), (Rgba{128, 0, 127, 255}), 8)) << "half blue over red";
  EXPECT_TRUE(sameColour(at(picture, {0, -300}), kBluePixel));
}

TEST_P(SceneRendererTest, TextsDrawInTheirColourAndAreCached) {
  GameObject& label = world.createObject("Label");
  label.setSize({600, 200});
  auto& text = label.addComponent<Text>();
  text.setText("Hello kitchen");
  text.setFontSize(80);
  text.setColor(Color{1, 1, 0, 1});

  const PixelImage picture = draw();
  // The question comes after the first draw, here and in the other text tests.
  if (!frontend->sceneRenderer().texts().hasFont()) GTEST_SKIP() << "no font on this machine";
  int yellow = 0;
  // These pixels are the label's rectangle, 600 x 200 design units about the centre. Glyph edges
  // blended with the background mostly fall outside the tolerance and are not counted.
  for (int y = 430; y < 530; ++y) {
    for (int x = 120; x < 420; ++x) yellow += near(picture.at(x, y), Rgba{255, 255, 0, 255}, 40) ? 1 : 0;
  }
  EXPECT_GT(yellow, 300);
  EXPECT_EQ(frontend->sceneRenderer().lastFrame().texts, 1);
  draw();
  // The label was drawn twice with the same text, so a second entry would mean that the cache
  // missed.
  EXPECT_EQ(frontend->sceneRenderer().texts().cachedCount(), 1u);
  text.setText("");
  draw();
  EXPECT_EQ(frontend->sceneRenderer().lastFrame().texts, 0);
}

// A rim of the outline colour goes round the glyphs, and only when a width is set.
TEST_P(SceneRendererTest, TextOutlinesRimTheGlyphs) {
  box("Ground", {0, 0}, {1080, 1920}, kBlue);
  GameObject& label = world.createObject("Label");
  label.setSize({600, 200});
  auto& text = label.addComponent<Text>();
  text.setText("COMBO");
  text.setFontSize(80);
  text.setBold(true);
  text.setColor(Color{1, 1, 0, 1});
  // The colour is set while the width is still unset, so the first count shows that a colour alone
  // draws no rim.
  text.setOutlineColor(kRed);

  // Counts the nearly red pixels in an area somewhat larger than the label, leaving room for the
  // rim. On the blue ground, yellow glyph edges blend towards grey and never towards red, so what
  // is counted is rim.
  auto rimPixels = [&] {
    const PixelImage picture = draw();
    int red = 0;
    for (int y = 420; y < 540; ++y) {
      for (int x = 100; x < 440; ++x) red += near(picture.at(x, y), kRedPixel, 40) ? 1 : 0;
    }
    return red;
  };
  const int without = rimPixels();
  if (!frontend->sceneRenderer().texts().hasFont()) GTEST_SKIP() << "no font on this machine";
  EXPECT_EQ(without, 0);
  text.setOutlineWidth(4.0f);
  EXPECT_GT(rimPixels(), 300);
  text.setOutlineColor(Color{1, 0, 0, 0});
  EXPECT_EQ(rimPixels(), 0) << "a transparent rim draws nothing";
}

// Makes a picture of one colour, which lets a single probe tell whether the file was shown.
PixelImage solid(int width, int height, PixelImage::Rgba colour) {
  PixelImage p;
  p.width = width;
  p.height = height;
  for (int i = 0; i < width * height; ++i)
    p.rgba.insert(p.rgba.end(), {colour.r, colour.g, colour.b, colour.a});
  return p;
}

// Reads a file byte for byte; the binary mode keeps line ends as they are. A file that cannot be
// opened gives an empty string.
std::string bytesOf(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces the whole content. The stream is a temporary that closes at the end of the statement,
// so the bytes are written out before the caller goes on.
void writeBytes(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// A picture file set at run time (a downloaded advert) is drawn in the image's place, letterboxed
// when asked, and read again once the file changes.
TEST_P(SceneRendererTest, APictureFileShowsInPlaceOfTheSpriteAndFollowsItsFile) {
  test::TempDir folder;
  const auto file = folder.path() / "Interstitial0.png";
  ASSERT_TRUE(solid(8, 16, {20, 40, 220, 255}).savePng(file));
  box("Under", {0, 0}, {1080, 1920}, kRed);
  GameObject& shown = box("Shown", {0, 0}, {400, 400}, Color::white());
  Image& image = *shown.getComponent<Image>();
  // This sprite does not exist and would draw a placeholder by itself, so the placeholder count of
  // 0 below shows that the picture file took its place.
  image.setSprite("nowhere/at-all");
  image.setPictureFile(file);
  image.setPreserveAspect(true);

  PixelImage picture = draw();
  EXPECT_TRUE(sameColour(at(picture, {0, 0}), (Rgba{20, 40, 220, 255})));
  // An 8 x 16 picture fitted into the 400 x 400 box is 200 wide, x -100..100, so at -180 the
  // ground shows through.
  EXPECT_TRUE(sameColour(at(picture, {-180, 0}), kRedPixel)) << "a tall picture is letterboxed";
  EXPECT_EQ(frontend->sceneRenderer().lastFrame().placeholders, 0);

  const auto written = std::filesystem::last_write_time(file);
  ASSERT_TRUE(solid(8, 16, {0, 255, 0, 255}).savePng(file));
  // Two writes in quick succession can carry the same file time, and the new picture has the same
  // dimensions. Moving the time on by a second makes the change certain to be visible.
  std::filesystem::last_write_time(file, written + std::chrono::seconds(1));
  picture = draw();
  EXPECT_TRUE(sameColour(at(picture, {0, 0}), kGreenPixel));
  // The new reading takes the place of the old one and does not add a second entry for the same
  // file.
  EXPECT_EQ(frontend->sceneRenderer().sprites().pictureFileCount(), 1u);

  image.setSprite("");
  picture = draw();
  EXPECT_TRUE(image.pictureFile().empty()) << "a sprite set later replaces the picture";
  EXPECT_TRUE(sameColour(at(picture, {0, 0}), (Rgba{255, 255, 255, 255})));
}

// Whatever is wrong with a picture file, its place stays empty: one log line, no placeholder, no
// crash, and the frames after it draw as before.
TEST_P(SceneRendererTest, ADamagedOrHostilePictureFileDrawsNothingAndIsLoggedOnce) {
  test::TempDir folder;
  const auto good = folder.path() / "good.png";
  ASSERT_TRUE(solid(8, 8, {20, 40, 220, 255}).savePng(good));
  const std::string png = bytesOf(good);
  // A PNG begins with an 8-byte signature and a 25-byte header chunk, 33 bytes in all. The next
  // chunk's length and type take 8 more, so its data starts at byte 41. The file's last 12 bytes
  // are the end chunk, which the loop leaves alone.
  std::string scrambled = png;
  // The pixel data garbled, header and end chunk whole: only the decoder can tell.
  for (std::size_t i = 41; i + 12 < scrambled.size(); ++i) scrambled[i] = static_cast<char>(0x5a ^ i);
  // The header followed directly by the end chunk, with no pixel data between them.
  std::string huge = png.substr(0, 33) + png.substr(png.size() - 12);
  // Width and height are stored high byte first at bytes 16 and 20, so 8 becomes 0x7f000008, which
  // is 2130706440.
  huge[16] = huge[20] = '\x7f';  // claims about 2 billion pixels a side

  struct Case {
    const char* name;
    std::string bytes;
  };
  // The cases go wrong at different points: the signature, the length, the data, the claimed size
  // and the weight of the file. The big one keeps its true 8 x 8 header but carries 9 MiB of
  // filler.
  const std::vector<Case> cases = {
      {"page.png", "<html>Not Found</html>"},
      {"cut.png", png.substr(0, png.size() / 2)},
      {"scrambled.png", scrambled},
      {"huge.png", huge},
      {"big.png", png.substr(0, 33) + std::string(9 * 1024 * 1024, 'x') + png.substr(png.size() - 12)},
  };
  box("Under", {0, 0}, {1080, 1920}, kRed);
  std::vector<Image*> images;
  // Two images more than there are cases, for the missing file and the folder. They stand 130
  // apart and are 100 wide, so they do not touch and each has its own probe.
  for (std::size_t i = 0; i < cases.size() + 2; ++i) {
    GameObject& o = box("Picture", {-400.0f + 130.0f * static_cast<float>(i), 0}, {100, 100}, Color::white());
    images.push_back(o.getComponent<Image>());
  }
  for (std::size_t i = 0; i < cases.size(); ++i) {
    writeBytes(folder.path() / cases[i].name, cases[i].bytes);
    images[i]->setPictureFile(folder.path() / cases[i].name);
  }
  images[cases.size()]->setPictureFile(folder.path() / "missing.png");
  images[cases.size() + 1]->setPictureFile(folder.path());  // a folder

  // The capture begins before the first draw, since that is when the files are read and the
  // complaints logged.
  test::LogCapture log;
  PixelImage picture = draw();
  for (std::size_t i = 0; i < images.size(); ++i) {
    const std::string name = images[i]->pictureFile().filename().string();
    SCOPED_TRACE(name);
    // Red is the ground beneath, so a white box or a placeholder in the picture's place would fail
    // here.
    EXPECT_TRUE(sameColour(at(picture, {-400.0f + 130.0f * static_cast<float>(i), 0}), kRedPixel));
    EXPECT_TRUE(log.mentions(images[i]->pictureFile().string() + " is not shown")) << log.joined();
  }
  EXPECT_EQ(frontend->sceneRenderer().lastFrame().placeholders, 0);
  // The number of error lines is compared before and after a second draw, so a file logged again
  // would show up.
  const std::size_t lines = log.errors().size();
  draw();
  EXPECT_EQ(log.errors().size(), lines) << "a file that stays bad is not logged again";

  // Mended, the file shows.
  writeBytes(folder.path() / "cut.png", png);
  // The time is set well past the first picture's, so the mended file cannot be taken for the bad
  // one already read.
  std::filesystem::last_write_time(folder.path() / "cut.png",
                                   std::filesystem::last_write_time(good) + std::chrono::seconds(5));
  picture = draw();
  // The file cut.png is the second case, index 1, so its image stands at x -270.
  EXPECT_TRUE(sameColour(at(picture, {-400.0f + 130.0f, 0}), (Rgba{20, 40, 220, 255})));
}

// A focused field shows a blinking caret just after its text (or where typing starts while it is
// empty), in the text's colour; an unfocused one shows none.
TEST_P(SceneRendererTest, AFocusedFieldShowsABlinkingCaretAfterItsText) {
  box("Ground", {0, 0}, {1080, 1920}, kBlue);
  GameObject& object = world.createObject("Field");
  object.setSize({900, 120});
  auto& text = object.addComponent<Text>();
  text.setFontSize(60);
  text.setAlignment(TextAlignment::MiddleLeft);
  text.setColor(Color{1, 1, 0, 1});
  auto& field = object.addComponent<InputField>();
  field.setTextComponent(Ref<Text>(text));
  field.setText("Hello");

  // The rightmost text-coloured column in the field's row, in window pixels; -1 for none.
  auto rightmostInk = [&] {
    const PixelImage picture = draw();
    int rightmost = -1;
    for (int y = 450; y < 510; ++y) {
      for (int x = 20; x < 520; ++x) {
        // The scan begins at column 20, left of the field's edge at 45, so ink that starts too
        // early is found as well. The tolerance is loose enough to take in lightly blended edges.
        if (near(picture.at(x, y), Rgba{255, 255, 0, 255}, 60)) rightmost = std::max(rightmost, x);
      }
    }
    return rightmost;
  };
  // Measured while the field has no focus, so this is the end of the glyphs alone and the mark the
  // caret is compared with.
  const int glyphsEnd = rightmostInk();
  if (!frontend->sceneRenderer().texts().hasFont()) GTEST_SKIP() << "no font on this machine";
  ASSERT_GT(glyphsEnd, 30);

  field.focus();
  const int caret = rightmostInk();
  EXPECT_GT(caret, glyphsEnd) << "the caret stands after the last glyph";
  EXPECT_LT(caret, glyphsEnd + 12) << "and close to it";
  // The text goes in at the caret, which stands at the end, so both the glyphs and the caret move
  // to the right.
  field.insert(" world");
  EXPECT_GT(rightmostInk(), caret + 40) << "typing moves it on";

  // The world's clock is stepped by hand, so the test need not wait: the caret is hidden after 0.6
  // seconds and back after 1.2.
  world.time().advance(0.6f);
  const int blinkedOff = rightmostInk();
  world.time().advance(0.6f);
  EXPECT_LT(blinkedOff, rightmostInk()) << "it blinks";
  field.endEdit();
  // With the same text and no caret, the rightmost ink must match the blinked-off frame exactly.
  EXPECT_EQ(rightmostInk(), blinkedOff) << "no caret once editing ends";

  // Empty and without a placeholder the field has no text to draw, yet the caret shows at its start.
  field.setText("");
  // Neither text nor caret is there to draw, so the scan finds nothing and keeps its starting
  // value of -1.
  EXPECT_EQ(rightmostInk(), -1);
  field.focus();
  const int start = rightmostInk();
  // The field is 900 wide and centred, so its left edge at design x -450 falls on pixel 45. The
  // caret must start within about ten pixels of it.
  EXPECT_GE(start, 45) << "inside the field's left edge (x 45)";
  EXPECT_LT(start, 56);
}

TEST_P(SceneRendererTest, NonInteractableButtonsAreDimmedAndEffectsShow) {
  GameObject& button = box("Button", {-200, 0}, {200, 200}, Color::white());
  button.addComponent<Button>().setInteractable(false);
  GameObject& sparkling = world.createObject("Sparkling");
  sparkling.setSize({300, 300});
  sparkling.addComponent<ParticleEffect>().play();

  const PixelImage picture = draw();
  // White dimmed to 0.6 of its brightness: 0.6 * 255 is 153.
  EXPECT_TRUE(sameColour(at(picture, {-200, 0}), (Rgba{153, 153, 153, 255})));
  // The count is checked and not pixels, so the test does not depend on where the sparkles are.
  EXPECT_GT(frontend->sceneRenderer().lastFrame().sparkles, 0);
}

TEST_P(SceneRendererTest, ABroadWindowIsLetterboxed) {
  // The old window is closed first. Assigning straight away would open the new one while the old
  // one still exists.
  frontend.reset();
  frontend = render_test::openFrontend(1080, 960, GetParam());
  ASSERT_TRUE(frontend);
  box("Full", {0, 0}, {1080, 1920}, kBlue);
  const PixelImage picture = draw();
  ASSERT_EQ(picture.width, 1080);
  // The height sets the scale at one half, so the design screen is 540 pixels wide and centred,
  // columns 270 to 809. Columns 100 and 980 lie in the bars, which are black and not the backdrop
  // colour.
  EXPECT_TRUE(sameColour(picture.at(100, 480), (Rgba{0, 0, 0, 255})));
  EXPECT_TRUE(sameColour(picture.at(980, 480), (Rgba{0, 0, 0, 255})));
  EXPECT_TRUE(sameColour(picture.at(540, 480), kBluePixel));
  // Five columns inside the left edge and near the top, so the picture fills the full height and
  // begins where the bar ends.
  EXPECT_TRUE(sameColour(picture.at(275, 10), kBluePixel));
}

// The parameter goes on to openFrontend as its software flag. The last argument names the runs, so
// a failing test tells which renderer it used.
INSTANTIATE_TEST_SUITE_P(Renderers, SceneRendererTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Software" : "Accelerated"; });

}  // namespace
}  // namespace engine
