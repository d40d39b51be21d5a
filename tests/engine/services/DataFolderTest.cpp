/*
 * Checks how DataFolder picks the folder for saved data and which file names it will join to it.
 * The resolve cases set a flag and environment variables, then expect the first usable candidate
 * to win and to exist as a directory afterwards. The file case expects a path for a plain name,
 * and an empty result plus one logged error for a refused one.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "ScopedEnv.h"
#include "engine/services/DataFolder.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TempDir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// Each row sets the flag and the three variables (empty optional = unset) and names the winner.
TEST(DataFolder, FlagThenEnvironmentThenXdgThenHome) {
  test::TempDir tmp;
  const std::string t = tmp.path().string();
  struct Case {
    std::optional<std::string> flag, dataDir, xdg, home;
    std::string expected;  // relative to tmp
  };
  // The flag and PANQUETTE_DATA_DIR are used as given, while the other two get a panquette
  // subfolder. An empty variable counts as unset, and a relative XDG path is passed over in favour
  // of HOME.
  const Case cases[] = {
      {t + "/flag", t + "/env", t + "/xdg", t + "/home", "flag"},
      {std::nullopt, t + "/env", t + "/xdg", t + "/home", "env"},
      {"", t + "/env", t + "/xdg", t + "/home", "env"},  // an empty flag is no flag
      {std::nullopt, std::nullopt, t + "/xdg", t + "/home", "xdg/panquette"},
      {std::nullopt, "", t + "/xdg", t + "/home", "xdg/panquette"},
      {std::nullopt, std::nullopt, "relative/xdg", t + "/home", "home/.local/share/panquette"},
      {std::nullopt, std::nullopt, "", t + "/home", "home/.local/share/panquette"},
  };
  for (const Case& c : cases) {
    // All three variables are set or unset for each row, so the environment of the machine running
    // the test cannot decide the result.
    test::ScopedEnv dataDir("PANQUETTE_DATA_DIR", c.dataDir);
    test::ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
    test::ScopedEnv home("HOME", c.home);
    const auto flag = c.flag ? std::optional<fs::path>(*c.flag) : std::nullopt;
    const fs::path resolved = DataFolder::resolve(flag);
    EXPECT_EQ(resolved, tmp.path() / c.expected) << c.expected;
    // Nothing in the test creates these folders, so resolve has to.
    EXPECT_TRUE(fs::is_directory(resolved)) << c.expected;
  }
}

TEST(DataFolder, UnusableCandidateFallsThroughToTheNext) {
  test::TempDir tmp;
  tmp.write("taken", "a file where the folder should be");
  test::LogCapture capture;
  test::ScopedEnv dataDir("PANQUETTE_DATA_DIR", (tmp.path() / "env").string());
  EXPECT_EQ(DataFolder::resolve(tmp.path() / "taken"), tmp.path() / "env");
  // One error for the candidate that was passed over; the one that worked adds none.
  EXPECT_EQ(capture.errors().size(), 1u);
  EXPECT_TRUE(fs::is_regular_file(tmp.path() / "taken"));  // left alone
}

TEST(DataFolder, FileJoinsPlainNamesOnly) {
  test::LogCapture capture;
  const DataFolder folder("/data/panquette");
  EXPECT_EQ(folder.file("prefs.sqlite"), fs::path("/data/panquette/prefs.sqlite"));
  EXPECT_EQ(folder.file("colors save.dat"), fs::path("/data/panquette/colors save.dat"));
  // The s suffix keeps the NUL inside the string; without it the name would end at "a" and be a
  // plain one. A double dot is refused even within a name, as in name..bak.
  const std::string refused[] = {"",     ".",         "..",    "../prefs", "a/b",     "/etc/passwd",
                                 "a\\b", "name..bak", "a\0b"s, "a\nb",     "sub/../x"};
  for (const std::string& name : refused) EXPECT_EQ(folder.file(name), std::nullopt) << name;
  EXPECT_EQ(capture.errors().size(), std::size(refused));
}

}  // namespace
}  // namespace engine
