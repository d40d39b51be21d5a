/*
 * Checks which files are picked as the regular and the bold font. Shipped fonts come before those
 * in the system folders, and the choice rests on file names, as the files here hold a single
 * letter. An empty bold path means there is no separate bold face; no result means nothing
 * suitable was found.
 */
#include <gtest/gtest.h>

#include "engine/render/FontLocator.h"
#include "engine/testing/TempDir.h"

namespace engine {
namespace {

using test::TempDir;

TEST(FontLocator, PrefersTheShippedFontAndItsBoldFace) {
  TempDir assets, system;
  assets.write("fonts/Zest-Bold.ttf", "x");
  assets.write("fonts/Zest-Italic.ttf", "x");
  assets.write("fonts/Zest-Regular.ttf", "x");
  assets.write("fonts/readme.txt", "x");
  system.write("DejaVuSans.ttf", "x");

  const auto found = FontLocator::find(assets.path(), {system.path()});
  ASSERT_TRUE(found);
  EXPECT_EQ(found->regular, assets.path() / "fonts/Zest-Regular.ttf");
  EXPECT_EQ(found->bold, assets.path() / "fonts/Zest-Bold.ttf");
}

TEST(FontLocator, AShippedBoldFaceAloneServesAsTheRegularOne) {
  TempDir assets;
  assets.write("fonts/Only-Bold.otf", "x");
  const auto found = FontLocator::find(assets.path(), {});
  ASSERT_TRUE(found);
  EXPECT_EQ(found->regular, assets.path() / "fonts/Only-Bold.otf");
  EXPECT_TRUE(found->bold.empty());
}

TEST(FontLocator, FallsBackToDejaVuInTheSystemFolders) {
  TempDir assets, empty, system;
  system.write("DejaVuSans.ttf", "x");
  system.write("Other.ttf", "x");
  // The first folder is empty, so the search has to go on to the second, where Other.ttf is passed
  // over.
  const auto found = FontLocator::find(assets.path(), {empty.path(), system.path()});
  ASSERT_TRUE(found);
  EXPECT_EQ(found->regular, system.path() / "DejaVuSans.ttf");
  EXPECT_TRUE(found->bold.empty());

  EXPECT_FALSE(FontLocator::find(assets.path(), {empty.path()}));
}

}  // namespace
}  // namespace engine
