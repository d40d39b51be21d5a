// The software renderer keeps the window's pixels and redraws only where a frame differs from the
// last: every such frame must come out exactly as the same frame drawn whole.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "RenderTestSupport.h"
#include "engine/core/World.h"
#include "engine/render/SceneRenderer.h"
#include "engine/testing/TempDir.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/SpriteCatalog.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// Plays a busy little scene through a series of changes and checks that a frame patched onto the
// last one's pixels equals the same frame painted in full. The fixture fills the world; the first
// test hands playAndCompare a change to make before a frame, and that method draws, reads the
// window, forces a whole redraw, reads again and compares. The cases share one world and one
// window, so a case starts from whatever the one before it left behind. The second test counts
// redrawn pixels instead, with nothing changed and after a switch to full screen.
std::string svg(int width, int height, const std::string& body) {
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(width) + "\" height=\"" +
         std::to_string(height) + "\">" + body + "</svg>";
}

// A small kitchen of its own: an opaque backdrop picture, counters, a turned sign, a dish, tiles
// drawn scaled, a cooking ring, a label, a customer, a list cut by its mask, and a dialog with its
// dimmer, hidden at first.
class KeptPixelsTest : public ::testing::Test {
 protected:
  // A failed assertion here keeps the test body from running, so the tests can use frontend and
  // the object pointers without checking them.
  void SetUp() override {
    frontend = render_test::openFrontend(540, 960, /*software=*/true);
    ASSERT_TRUE(frontend);
    ASSERT_TRUE(frontend->sceneRenderer().keepsPixels()) << "the software renderer keeps the window's pixels";
    assets.write("sprites/k/floor.svg",
                 svg(108, 192,
                     R"(<rect width="108" height="192" fill="#d8c7a0"/><rect y="120" width="108" )"
                     R"(height="72" fill="#8a5a32"/>)"));
    assets.write("sprites/k/customer.svg",
                 svg(40, 60,
                     R"(<circle cx="20" cy="14" r="12" fill="#f1c27d"/><rect x="6" )"
                     R"(y="26" width="28" height="34" rx="6" fill="#3b6fb6"/>)"));
    assets.write("sprites/k/happy.svg", svg(40, 60, R"(<circle cx="20" cy="20" r="18" fill="#37b24d"/>)"));
    assets.write("sprites/k/dish.svg",
                 svg(30, 20, R"(<ellipse cx="15" cy="10" rx="15" ry="9" fill="#ffffff"/>)"));
    assets.write("sprites/k/sign.svg",
                 svg(50, 20, R"(<rect width="50" height="20" rx="4" fill="#c92a2a"/>)"));
    // A picture that is always drawn scaled: a PNG gets no picture of its drawn size.
    PixelImage tiles;
    tiles.width = tiles.height = 16;
    for (int y = 0; y < 16; ++y) {
      for (int x = 0; x < 16; ++x) {
        // The odd cells are a flat 230 and the even ones climb with x from 40 to 220, which still
        // fits a byte, so columns differ and a tile sampled a little off can show in the
        // comparison.
        const std::uint8_t v = static_cast<std::uint8_t>((x + y) % 2 ? 230 : 40 + 12 * x);
        tiles.rgba.insert(tiles.rgba.end(), {v, static_cast<std::uint8_t>(255 - v), 90, 255});
      }
    }
    ASSERT_TRUE(tiles.savePng(assets.path() / "sprites" / "k" / "tiles.png"));
    world.setService<SpriteCatalog>(std::make_unique<SpriteCatalog>(assets.path()));

    // Objects created later draw on top, so the floor that fills the 1080 x 1920 design screen
    // comes first and the dimmer last.
    sprite("Floor", "k/floor", {0, 0}, {1080, 1920});
    box("Counter", {0, -300}, {1000, 120}, Color{0.45f, 0.3f, 0.2f, 1.0f});
    GameObject& sign = sprite("Sign", "k/sign", {-200, -150}, {250, 100});
    sign.setLocalRotation(20.0f);
    dish = &sprite("Dish", "k/dish", {100, -200}, {150, 100});
    sprite("Tiles", "k/tiles", {-20, -60}, {230, 230});
    GameObject& ring = box("Ring", {300, -120}, {140, 140}, Color{1.0f, 0.8f, 0.1f, 0.8f});
    ring.getComponent<Image>()->setFillMethod(FillMethod::Radial360);
    ring.getComponent<Image>()->setFillAmount(0.35f);
    GameObject& label = world.createObject("Label");
    label.setLocalPosition({0, 600});
    label.setSize({800, 120});
    auto& text = label.addComponent<Text>();
    text.setText("Orders 3");
    text.setFontSize(60);
    customer = &sprite("Customer", "k/customer", {-500, -160}, {200, 300});
    GameObject& list = world.createObject("List");
    list.setLocalPosition({250, 450});
    list.setSize({420, 330});
    list.addComponent<RectMask>();
    rows = &world.createObject("Rows", &list);
    // Six rows 110 apart reach from 250 down to -400 around their parent, about twice the mask's
    // height of 330, so scrolling brings some in while others leave or are cut.
    for (int i = 0; i < 6; ++i) {
      box("Row", {0, 200.0f - 110.0f * static_cast<float>(i)}, {400, 100},
          Color{0.9f, 0.85f - 0.1f * static_cast<float>(i), 0.7f, 1.0f}, rows);
    }
    GameObject& tile = sprite("Tile", "k/tiles", {-120, 90}, {90, 90});
    tile.setParent(rows, /*keepWorldPosition=*/false);
    tile.setLocalRotation(15.0f);
    GameObject& line = world.createObject("Line", rows);
    line.setLocalPosition({40, -20});
    line.setSize({300, 80});
    line.addComponent<Text>().setText("Thanks for writing");
    // The panel is the dimmer's child, so switching this one object on or off shows or hides both.
    dialog = &box("Dimmer", {0, 0}, {1080, 1920}, Color{0, 0, 0, 0.5f});
    box("Panel", {0, 100}, {700, 500}, Color{0.95f, 0.9f, 0.8f, 1.0f}, dialog);
    dialog->setActive(false);
  }

  GameObject& box(const char* name, Vec2 position, Vec2 size, Color color, GameObject* parent = nullptr) {
    return render_test::box(world, name, position, size, color, parent);
  }
  GameObject& sprite(const char* name, const char* picture, Vec2 position, Vec2 size) {
    GameObject& o = box(name, position, size, Color::white());
    o.getComponent<Image>()->setSprite(picture);
    return o;
  }

  // Draws frames, changing the world before each, and checks each against the whole frame;
  // returns the frames that were drawn only in part.
  int playAndCompare(int frames, const std::function<void(int)>& change) {
    int partial = 0;
    for (int frame = 0; frame < frames; ++frame) {
      change(frame);
      frontend->draw(world);
      // The patched pixels have to be read before redrawWhole paints the frame again, or the
      // comparison would be of the whole frame with itself.
      const auto kept = frontend->readPixels();
      const auto& drawn = frontend->sceneRenderer().lastFrame();
      // The count is taken before redrawWhole because drawn is a reference to the renderer's own
      // record. A frame with nothing redrawn, count 0, is partial too.
      if (drawn.redrawnPixels < 540 * 960) ++partial;
      frontend->sceneRenderer().redrawWhole();
      const auto whole = frontend->readPixels();
      if (!kept || !whole) {
        // ASSERT macros need a function that returns void, so a failed read is recorded by hand
        // and ends the run early.
        ADD_FAILURE() << "cannot read the window";
        return partial;
      }
      EXPECT_TRUE(render_test::samePixels(*kept, *whole)) << "frame " << frame;
      frontend->present();
    }
    return partial;
  }

  // Members are destroyed in reverse order: the window goes first, then the world, and the folder
  // the sprites came from last.
  test::TempDir assets;
  World world;
  std::unique_ptr<Frontend> frontend;
  GameObject* customer = nullptr;
  GameObject* dish = nullptr;
  GameObject* dialog = nullptr;
  GameObject* rows = nullptr;
};

TEST_F(KeptPixelsTest, FramesDrawnInPartAreTheFramesDrawnWhole) {
  struct Case {
    const char* what;
    std::function<void(int)> change;
  };
  const std::vector<Case> cases = {
      {"a customer walking past the turned sign, the dish, the scaled tiles and the ring",
       [&](int frame) {
         // A step of 37.5 design units is 18.75 window pixels, so the customer's edges fall
         // between pixels on most frames.
         customer->setLocalPosition({-500.0f + 37.5f * static_cast<float>(frame), -160.0f});
       }},
      {"the dish growing and shrinking",
       [&](int frame) {
         // The width climbs from 150 to 186 over seven frames and then drops back at once, so the
         // pixels the dish gives up must be repaired as well.
         dish->setSize({150.0f + 6.0f * static_cast<float>(frame % 7), 100.0f});
       }},
      {"the customer's picture swapped",
       [&](int frame) { customer->getComponent<Image>()->setSprite(frame % 2 ? "k/happy" : "k/customer"); }},
      {"the customer hidden and shown", [&](int frame) { customer->setActive(frame % 3 != 1); }},
      {"the label counting",
       [&](int frame) {
         // Halving the frame number changes the text on every second frame; the frames between
         // repeat it.
         world.find("/Label")->getComponent<Text>()->setText("Orders " + std::to_string(frame / 2));
       }},
      {"a list scrolling in its mask",
       [&](int frame) {
         // The list moves by 43 a frame from -120 to 181, then jumps back on frame 8, so both a
         // small scroll and a long one are compared.
         rows->setLocalPosition({0.0f, 43.0f * static_cast<float>(frame % 8) - 120.0f});
       }},
      {"a dialog opening over everything and closing",
       [&](int frame) { dialog->setActive(frame >= 3 && frame < 8); }},
      {"nothing changing", [](int) {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Without this check a renderer that painted all frames whole would pass the comparison and
    // prove nothing.
    EXPECT_GT(playAndCompare(12, c.change), 0) << "some frames are drawn in part";
  }
}

TEST_F(KeptPixelsTest, AFrameAfterTheWindowChangesIsDrawnWhole) {
  frontend->draw(world);
  frontend->present();
  frontend->draw(world);
  EXPECT_EQ(frontend->sceneRenderer().lastFrame().redrawnPixels, 0) << "nothing changed";
  frontend->present();

  // Full screen gives the window new pixels, whatever their size.
  frontend->simulate(Frontend::Input::Fullscreen);
  frontend->pollEvents(world);
  if (!frontend->fullscreen()) GTEST_SKIP() << "this video driver has no full screen";
  frontend->draw(world);
  // The size is asked of the window after the switch, since full screen need not be 540 x 960.
  const Viewport view = frontend->viewport();
  EXPECT_EQ(frontend->sceneRenderer().lastFrame().redrawnPixels,
            static_cast<std::int64_t>(view.pixelWidth()) * view.pixelHeight());
}

}  // namespace
}  // namespace engine
