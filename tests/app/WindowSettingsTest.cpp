/*
 * Round-trips window sizes through a folder, then feeds in damaged files and an unwritable target.
 * Each folder is a fresh TempDir, and a Warnings object counts what is logged meanwhile: normal
 * use must log nothing, and a refusal exactly one warning.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/WindowSettings.h"
#include "engine/base/Log.h"
#include "engine/testing/TempDir.h"

namespace app {
namespace {

using engine::test::TempDir;
using Size = WindowSettings::Size;

// Counts the warnings logged while it lives.
class Warnings {
 public:
  Warnings()
      : previous_(engine::Log::setSink([this](engine::LogLevel level, std::string_view) {
          if (level == engine::LogLevel::Warning) ++count;
        })) {}
  // The installed sink captures `this`, so the previous sink must be back before the counter is
  // gone. Copying is deleted because a copy would restore it a second time.
  ~Warnings() { engine::Log::setSink(std::move(previous_)); }
  Warnings(const Warnings&) = delete;
  Warnings& operator=(const Warnings&) = delete;
  // Declared before previous_, so it is already 0 when that member's initializer installs the
  // sink.
  int count = 0;

 private:
  engine::Log::Sink previous_;
};

TEST(WindowSettings, ASavedSizeComesBackAndNoFileMeansTheDefault) {
  TempDir dir;
  Warnings warnings;
  EXPECT_EQ(WindowSettings::load(dir.path()), std::nullopt);
  for (const Size size : {Size{135, 240}, Size{720, 1280}, Size{16384, 16384}}) {
    ASSERT_TRUE(WindowSettings::save(dir.path(), size));
    EXPECT_EQ(WindowSettings::load(dir.path()), size);
  }
  EXPECT_EQ(warnings.count, 0);
  // Three saves leave one entry: each replaces the file and no temporary remains.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST(WindowSettings, ADamagedFileIsIgnoredWithAWarning) {
  // 134, 239 and 16385 lie one step outside the sizes saved above; the twenty-digit width exceeds
  // 64 bits.
  const std::vector<std::string> damaged = {
      "",
      "[540, 960]",
      R"({"width": 540})",
      R"({"width": 540.5, "height": 960})",
      R"({"width": "540", "height": 960})",
      R"({"width": 134, "height": 960})",
      R"({"width": 540, "height": 239})",
      R"({"width": 540, "height": 16385})",
      R"({"width": -540, "height": 960})",
      R"({"width": 99999999999999999999, "height": 960})",
  };
  for (const auto& text : damaged) {
    SCOPED_TRACE(text);
    TempDir dir;
    dir.write(WindowSettings::kFileName, text);
    Warnings warnings;
    EXPECT_EQ(WindowSettings::load(dir.path()), std::nullopt);
    EXPECT_EQ(warnings.count, 1);
  }
}

TEST(WindowSettings, AFolderThatCannotTakeTheFileLeavesNothingBehind) {
  TempDir dir;
  dir.write("blocker", "a file where the folder should be");
  Warnings warnings;
  EXPECT_FALSE(WindowSettings::save(dir.path() / "blocker", {540, 960}));
  EXPECT_EQ(warnings.count, 1);
  // The one entry is the blocker itself.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

}  // namespace
}  // namespace app
