// The level table reader's ranges: each bounded member is read at both ends of its range and
// refused one step outside, so a widened or narrowed bound shows.

#include <gtest/gtest.h>

#include <string>

#include "data/LevelTableReader.h"
#include "tests/data/DataTestSupport.h"

namespace {

using datatest::json;

TEST(LevelTableRange, BoundedMembersAreReadInsideTheirRangeAndRefusedOutside) {
  struct Case {
    const char* member;
    int value;
    const char* refusal;  // null: the job reads
  };
  const Case cases[] = {
      {"Key", 0, nullptr},
      {"Key", 1, nullptr},
      {"Key", 2, "\"Key\" is 2, expected 0 to 1"},
      {"Key", -1, "\"Key\" is -1, expected 0 to 1"},
      {"Side Target Number", 3, nullptr},
      {"Side Target Number", 4, "\"Side Target Number\" is 4, expected 0 to 3"},
      {"GP_NO", 0, nullptr},
      {"GP_NO", 3, nullptr},
      {"GP_NO", 4, "\"GP_NO\" is 4, expected 0 to 3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.member) + " = " + std::to_string(c.value));
    json t = datatest::table(2);
    datatest::jobOf(t, 2, 1)[c.member] = c.value;
    const LevelTableReader::Result read = LevelTableReader::readJob(t, 2, 1);
    if (!c.refusal) {
      ASSERT_TRUE(read.job.has_value()) << read.error;
      EXPECT_TRUE(read.error.empty());
      continue;
    }
    EXPECT_FALSE(read.job.has_value());
    EXPECT_NE(read.error.find(c.refusal), std::string::npos) << read.error;
  }
}

// A refused "Key" also wins no key for the level: the key number skips the damaged job.
TEST(LevelTableRange, AJobWithKey2NeverCountsAsTheKeyJob) {
  json t = datatest::table(2);
  datatest::jobOf(t, 2, 1)["Key"] = 1;
  datatest::jobOf(t, 2, 3)["Key"] = 2;
  const LevelTableReader::Result read = LevelTableReader::readJob(t, 2, 2);
  ASSERT_TRUE(read.job.has_value()) << read.error;
  EXPECT_EQ(read.job->keyNumber, 0);
}

}  // namespace
