/*
 * Checks how script text becomes a list of commands, and how a bad line or an unreadable file is
 * reported. Parsing gives either a whole script or nothing plus an error that names the source and
 * the line, which is why every command carries its line number.
 */
#include <gtest/gtest.h>

#include "app/Script.h"
#include "engine/testing/TempDir.h"

namespace app {
namespace {

using Kind = ScriptCommand::Kind;

TEST(Script, ReadsEveryCommandWithItsLine) {
  std::string error;
  const auto script = Script::parse(
      "# warm up\r\n"
      "advance 1.5\n"
      "\n"
      "  tap /Canvas/Play Button  \n"
      "tap -120 45.5\n"
      "back\n"
      "dump /Canvas/Score\n"
      "prefs",
      "run.txt", error);
  ASSERT_TRUE(script) << error;
  const auto& c = script->commands();
  ASSERT_EQ(c.size(), 6u);
  EXPECT_EQ(c[0].kind, Kind::Advance);
  EXPECT_DOUBLE_EQ(c[0].seconds, 1.5);
  EXPECT_EQ(c[0].line, 2);
  EXPECT_EQ(c[1].kind, Kind::Tap);
  EXPECT_EQ(c[1].path, "/Canvas/Play Button");  // names may hold spaces
  EXPECT_EQ(c[1].line, 4);
  // Two numbers make a tap at a point, while an argument starting with a slash makes a tap on a
  // path.
  EXPECT_EQ(c[2].kind, Kind::TapAt);
  EXPECT_EQ(c[2].point, (engine::Vec2{-120.0f, 45.5f}));
  EXPECT_EQ(c[3].kind, Kind::Back);
  EXPECT_EQ(c[4].kind, Kind::Dump);
  EXPECT_EQ(c[4].path, "/Canvas/Score");
  EXPECT_EQ(c[5].kind, Kind::Prefs);
  EXPECT_EQ(c[5].line, 8);
}

// A faulty script line and a part of the message it must cause.
struct BadLine {
  const char* text;
  const char* error;
};

class ScriptErrors : public ::testing::TestWithParam<BadLine> {};

TEST_P(ScriptErrors, NameTheSourceAndTheLine) {
  std::string error;
  EXPECT_FALSE(
      Script::parse(std::string("advance 1\n# fine\n") + GetParam().text + "\nprefs\n", "run.txt", error));
  EXPECT_EQ(error.rfind("run.txt:3: ", 0), 0u) << error;
  EXPECT_NE(error.find(GetParam().error), std::string::npos) << error;
}

// Numbers that can be read are still refused when negative, not finite or as large as 1e9. A path
// needs its leading slash, and extra arguments are errors, not ignored. In the last case the
// escape ends at the slash, which is no hex digit, so the path holds a single control character.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScriptErrors,
    ::testing::Values(
        BadLine{"jump 3", "unknown command 'jump'"}, BadLine{"advance", "advance needs a number"},
        BadLine{"advance soon", "advance needs a number"}, BadLine{"advance -1", "advance needs"},
        BadLine{"advance 1e9", "advance needs"}, BadLine{"advance nan", "advance needs"},
        BadLine{"advance 1 2", "advance needs"}, BadLine{"tap", "tap needs"},
        BadLine{"tap Canvas/Button", "tap needs"}, BadLine{"tap 1 2 3", "tap needs"},
        BadLine{"dump", "dump needs"}, BadLine{"back now", "back takes no argument"},
        BadLine{"prefs all", "prefs takes no argument"}, BadLine{"tap /A\x01/B", "control character"}));

TEST(Script, LoadReportsAnUnreadableFile) {
  engine::test::TempDir dir;
  std::string error;
  EXPECT_FALSE(Script::load(dir.path() / "absent.txt", error));
  EXPECT_NE(error.find("cannot read script"), std::string::npos);
  EXPECT_FALSE(Script::load(dir.path(), error));  // a folder is no script

  dir.write("ok.txt", "advance 2\n");
  const auto script = Script::load(dir.path() / "ok.txt", error);
  ASSERT_TRUE(script);
  // Only the file's name is kept, without its folder, and that is what error messages then show.
  EXPECT_EQ(script->sourceName(), "ok.txt");
}

}  // namespace
}  // namespace app
