/*
 * Checks how a text resource name becomes a file under a list of root folders, and which names
 * never get that far. The fixture fills a temporary directory with two roots and one file outside
 * both. Each test then loads by name and reads the captured error log, so a failure has to show
 * both as an empty result and as a logged error. The last test covers how the default root is
 * chosen.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "ScopedEnv.h"
#include "engine/services/TextResources.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TempDir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

class TextResourcesTest : public ::testing::Test {
 protected:
  // Members are initialised before this body runs, so `resources` is built while neither root
  // holds a file yet. The lookups therefore depend on files being found at load time.
  TextResourcesTest() {
    tmp.write("assets/data/GameData.json", R"({"levels": [1, 2, 3]})");
    tmp.write("assets/scenes/Main Menu.json", R"({"objects": []})");
    tmp.write("assets/notes.txt", "plain text");
    tmp.write("assets/LICENSE", "no extension");
    tmp.write("assets/data/broken.json", R"({"levels": [1, 2,)");
    tmp.write("assets/shared.json", "first root");
    tmp.write("extra/shared.json", "second root");
    tmp.write("extra/only-extra.txt", "from the second root");
    tmp.write("secret.txt", "outside every root");
  }

  test::TempDir tmp;
  test::LogCapture capture;
  // Has to stay below `tmp`, whose path it reads during initialisation. The order of the two roots
  // matters too: "shared" exists in both, and the first one wins.
  TextResources resources{{tmp.path() / "assets", tmp.path() / "extra"}};
};

TEST_F(TextResourcesTest, NamesResolveWithExtensionsDataFolderAndRootOrder) {
  EXPECT_EQ(resources.load("GameData"), R"({"levels": [1, 2, 3]})");
  EXPECT_EQ(resources.load("data/GameData"), R"({"levels": [1, 2, 3]})");
  EXPECT_EQ(resources.load("scenes/Main Menu"), R"({"objects": []})");
  EXPECT_EQ(resources.load("notes"), "plain text");
  EXPECT_EQ(resources.load("notes.txt"), "plain text");
  EXPECT_EQ(resources.load("LICENSE"), "no extension");
  EXPECT_EQ(resources.load("shared"), "first root");
  EXPECT_EQ(resources.load("only-extra"), "from the second root");
  EXPECT_EQ(resources.locate("scenes/Main Menu"), tmp.path() / "assets/scenes/Main Menu.json");
  EXPECT_TRUE(capture.errors().empty());

  EXPECT_EQ(resources.load("scenes/Missing"), std::nullopt);
  EXPECT_EQ(resources.load("scenes"), std::nullopt);  // a folder is no resource
  EXPECT_EQ(capture.errors().size(), 2u);
}

TEST_F(TextResourcesTest, NamesThatCouldLeaveTheRootsAreRefused) {
  // `secret.txt` really exists one level above the roots, so a name that climbed out would return
  // text instead of passing by accident. The `s` suffix keeps the bytes after the embedded NUL.
  const std::string refused[] = {
      "",
      "/etc/passwd",
      "../secret",
      "scenes/../../secret",
      "..",
      "scenes\\x",
      "a\0b"s,
      "a\nb",
      "scenes/",
      "/",
      "scenes//x",
      "./secret",
      "scenes/.",
      "C:secret",
      tmp.path().string() + "/secret",
  };
  for (const std::string& name : refused) {
    // Cleared for each name, so the count of one below belongs to this name alone.
    capture.clear();
    EXPECT_EQ(resources.load(name), std::nullopt) << name;
    ASSERT_EQ(capture.errors().size(), 1u) << name;
    EXPECT_NE(capture.errors()[0].find("refused"), std::string::npos) << name;
  }
}

TEST_F(TextResourcesTest, JsonParsesAndAParseErrorNamesTheResource) {
  const auto data = resources.loadJson("GameData");
  ASSERT_TRUE(data);
  EXPECT_EQ((*data)["levels"].size(), 3u);

  EXPECT_EQ(resources.loadJson("broken"), std::nullopt);
  ASSERT_EQ(capture.errors().size(), 1u);
  EXPECT_NE(capture.errors()[0].find("\"broken\""), std::string::npos);
  EXPECT_NE(capture.errors()[0].find("parse error"), std::string::npos);
}

TEST_F(TextResourcesTest, DefaultAssetsRootFromEnvironmentThenCurrentDirectoryUpwards) {
  {
    test::ScopedEnv env("PANQUETTE_ASSETS", (tmp.path() / "extra").string());
    EXPECT_EQ(TextResources::defaultAssetsRoot(), tmp.path() / "extra");
  }
  test::ScopedEnv env("PANQUETTE_ASSETS", std::nullopt);
  fs::create_directories(tmp.path() / "work/deep");
  // The working directory belongs to the whole process, so it is put back before the expectation.
  // The search starts in work/deep and climbs two levels to the folder that holds assets.
  const fs::path before = fs::current_path();
  fs::current_path(tmp.path() / "work/deep");
  const fs::path found = TextResources::defaultAssetsRoot();
  fs::current_path(before);
  EXPECT_EQ(found, tmp.path() / "assets");
}

}  // namespace
}  // namespace engine
