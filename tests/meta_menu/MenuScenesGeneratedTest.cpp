#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/ShellCommand.h"

namespace {

// The splash and the main menu copy the run-long services of "Boot": a change there that the
// menu scenes did not follow would start the game on stale services.
TEST(MenuScenesGenerated, CommittedScenesAreWhatTheToolWrites) {
  using test_support::runCommand;
  if (runCommand("python3 -c pass").exitCode != 0) GTEST_SKIP() << "no python3 to run the scene tool";
  const std::filesystem::path tool =
      std::filesystem::path(PANQUETTE_SOURCE_DIR) / "tools" / "make_menu_scenes.py";
  const auto check = runCommand("python3 " + test_support::shellQuoted(tool) + " --check");
  EXPECT_EQ(check.exitCode, 0) << "regenerate with tools/make_menu_scenes.py and commit:\n" << check.output;
}

}  // namespace
