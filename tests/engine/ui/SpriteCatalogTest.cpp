/*
 * Finds the size of a sprite at three levels: the SVG and PNG parsers on data held in memory, a
 * catalog that turns a name into a file under sprites/, and an Image that asks the catalog
 * registered with its world. A size that can't be found comes back as an empty optional, or as
 * false from the Image. The tests that need files write them to a temporary folder of their own,
 * so no cached size passes from one to the other.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/SpriteCatalog.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace engine {
namespace {

// A real 300 x 2 greyscale PNG.
const std::string kPng(
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x01\x2c\x00\x00\x00\x02"
    "\x08\x00\x00\x00\x00\xc7\xc7\xbe\x5b\x00\x00\x00\x0f\x49\x44\x41\x54\x78\xda\x63\x60\x18\x05\xa3"
    "\x80\x16\x00\x00\x02\x5a\x00\x01\xde\x3a\x28\x49\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82",
    72);

// With one length given, the other follows from the viewBox: width 80 over a 40 x 30 box gives 80
// * 30 / 40 = 60. An inch is 96 pixels or 72 points, so 1in and 72pt both give 96.
TEST(SpriteCatalogTest, ReadsSvgSizes) {
  struct Case {
    const char* name;
    const char* document;
    std::optional<Vec2> expected;
  };
  const Case cases[] = {
      {"plain width and height", R"(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="80"/>)",
       Vec2(120, 80)},
      {"after a declaration, comment and doctype, px and single quotes",
       "<?xml version=\"1.0\"?>\n<!-- <svg width=\"1\" height=\"1\"> -->\n"
       "<!DOCTYPE svg [ <!ENTITY x \"<svg>\"> ]>\n<svg\n  width='64px' height = \"32.5px\" viewBox=\"0 0 9 "
       "9\">",
       Vec2(64, 32.5f)},
      {"viewBox only, commas allowed", R"(<svg viewBox="-10,-10, 200 50"><rect/></svg>)", Vec2(200, 50)},
      {"relative sizes fall back to the viewBox", R"(<svg width="100%" height="100%" viewBox="0 0 40 30">)",
       Vec2(40, 30)},
      {"one length keeps the viewBox's aspect", R"(<svg width="80" viewBox="0 0 40 30">)", Vec2(80, 60)},
      {"absolute units at 96 per inch", R"(<svg width="1in" height="72pt">)", Vec2(96, 96)},
      {"prefixed root", R"(<svg:svg xmlns:svg="http://www.w3.org/2000/svg" width="5" height="6">)",
       Vec2(5, 6)},
      {"no size at all", R"(<svg><rect/></svg>)", std::nullopt},
      {"zero and negative sizes", R"(<svg width="0" height="-3" viewBox="0 0 0 10">)", std::nullopt},
      {"not an svg root", R"(<html width="10" height="10">)", std::nullopt},
      {"truncated tag", R"(<svg width="10" height="1)", std::nullopt},
      {"empty", "", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto size = SpriteCatalog::svgSize(c.document);
    // Has to be an ASSERT: the branch below reads c.expected whenever size is set, which is
    // undefined if expected is empty.
    ASSERT_EQ(size.has_value(), c.expected.has_value());
    if (size) {
      EXPECT_FLOAT_EQ(size->x, c.expected->x);
      EXPECT_FLOAT_EQ(size->y, c.expected->y);
    }
  }
}

TEST(SpriteCatalogTest, ReadsPngSizesAndRejectsDamagedHeaders) {
  EXPECT_EQ(SpriteCatalog::pngSize(kPng), Vec2(300, 2));
  // A PNG keeps its width in bytes 16 to 19 and its height in bytes 20 to 23, so 23 bytes lack the
  // last byte of the height.
  EXPECT_FALSE(SpriteCatalog::pngSize(kPng.substr(0, 23)));
  std::string notPng = kPng;
  notPng[1] = 'Q';
  EXPECT_FALSE(SpriteCatalog::pngSize(notPng));
  std::string zeroWidth = kPng;
  // The width is big-endian and 300 needs just its low two bytes, so clearing these makes it 0.
  zeroWidth[18] = zeroWidth[19] = '\0';
  EXPECT_FALSE(SpriteCatalog::pngSize(zeroWidth));
}

TEST(SpriteCatalogTest, FindsSpritesByNameCachesAndLogsUnknownOnesOnce) {
  test::TempDir assets;
  assets.write("sprites/kitchen/egg.svg", R"(<svg width="120" height="80"/>)");
  assets.write("sprites/kitchen/egg.png", kPng);  // SVG wins
  assets.write("sprites/plate.png", kPng);
  assets.write("sprites/broken.png", "not a png");
  // A valid PNG outside sprites/: "../secret" below is refused for its path, not for want of a
  // file.
  assets.write("secret.png", kPng);
  SpriteCatalog catalog(assets.path());

  EXPECT_EQ(catalog.naturalSize("kitchen/egg"), Vec2(120, 80));
  EXPECT_EQ(catalog.naturalSize("plate"), Vec2(300, 2));
  assets.write("sprites/plate.png", "changed");  // cached
  EXPECT_EQ(catalog.naturalSize("plate"), Vec2(300, 2));

  test::LogCapture log;
  for (const char* bad : {"missing", "broken", "../secret", "/etc/passwd", "kitchen//egg", "a\\b", ""}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(catalog.naturalSize(bad));
    EXPECT_FALSE(catalog.naturalSize(bad));
  }
  // Seven names asked for twice give seven errors, so a failed lookup is remembered as well as a
  // successful one.
  EXPECT_EQ(log.errors().size(), 7u);
}

TEST(SpriteCatalogTest, SetNativeSizeUsesTheWorldsCatalog) {
  test::TempDir assets;
  assets.write("sprites/icon.svg", R"(<svg width="48" height="24"/>)");
  test::UiWorld u;
  GameObject& object = u.image("Icon", {}, {10, 10});
  auto& image = *object.getComponent<Image>();
  image.setSprite("icon");

  test::LogCapture log;
  EXPECT_FALSE(image.setNativeSize());  // no catalog yet
  EXPECT_EQ(log.errors().size(), 1u);
  u.world.setService(std::make_unique<SpriteCatalog>(assets.path()));
  EXPECT_TRUE(image.setNativeSize());
  EXPECT_EQ(object.size(), Vec2(48, 24));
  image.setSprite("unknown");
  // A failed lookup leaves the object at the size the last good sprite gave it.
  EXPECT_FALSE(image.setNativeSize());
  EXPECT_EQ(object.size(), Vec2(48, 24));
}

}  // namespace
}  // namespace engine
