// The level table read from its text: what a text can say that a parsed tree no longer shows
// (members named twice, members in any order) reads as the tree does, and a text that is not JSON
// is refused in the tree parser's words.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/LevelTableReader.h"
#include "engine/services/JsonText.h"

namespace {

using nlohmann::json;

constexpr const char* kPlainMembers =
    R"("Dishes": 0, "Thumbs Up": 0, "Coins": 30, "Key": 1, "Customer Time": 40, )"
    R"("Side Target Number": 0, "GP_NO": 1, "Unlock Items": [])";

// Level 1 with one job whose record is `record`.
std::string tableWith(const std::string& record) { return "[[[], [[" + record + "]]]]"; }

TEST(LevelTableText, MembersNamedTwiceOrOutOfOrderReadAsTheParsedTreeHasThem) {
  struct Case {
    const char* name;
    std::string record;
    const char* refusal;  // null: the job reads, with `time` and `customers`
    int time = 0;
    std::vector<std::vector<std::string>> customers;
  };
  const std::string plain = kPlainMembers;
  const std::vector<Case> cases = {
      {"last value wins",
       R"({"Time": "x", )" + plain + R"(, "Customers": [{"Order 1": "a"}], "Time": 5})",
       nullptr,
       5,
       {{"a"}}},
      {"a later list replaces a broken one",
       R"({"Time": 0, "Customers": [7], )" + plain + R"(, "Customers": [{"Order 1": "b"}]})",
       nullptr,
       0,
       {{"b"}}},
      {"a later value breaks a good one",
       R"({"Time": 0, "Customers": [{"Order 1": "b"}], )" + plain + R"(, "Customers": {}})",
       "\"Customers\" is not a list",
       0,
       {}},
      {"orders in any order, named twice",
       R"({"Customers": [{"Order 2": "b", "Order 1": "a", "Order 1": "c"}], "Time": 1, )" + plain + "}",
       nullptr,
       1,
       {{"c", "b"}}},
      {"an order named twice counts once",
       R"({"Time": 0, )" + plain + R"(, "Customers": [{"Order 1": "a", "Order 1": 5}]})",
       "customer 1: \"Order 1\" is not a string",
       0,
       {}},
      {"other members named twice count once",
       R"({"Time": 0, )" + plain + R"(, "Customers": [{"Order 1": "a", "x": 1, "x": 2}]})",
       "customer 1: missing \"Order 2\"",
       0,
       {}},
      {"the first unknown member by name",
       R"({"Zeta": 1, "Time": 0, "Alpha": 2, )" + plain + R"(, "Customers": []})",
       "unknown member \"Alpha\"",
       0,
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string text = tableWith(c.record);
    const auto parsed = LevelTableReader::parse(text);
    ASSERT_TRUE(parsed.table.has_value()) << parsed.error;
    EXPECT_EQ(*parsed.table, LevelTableReader::read(json::parse(text)));
    const auto read = parsed.table->readJob(1, 1);
    if (c.refusal) {
      EXPECT_FALSE(read.job.has_value());
      EXPECT_EQ(read.error, c.refusal);
      continue;
    }
    ASSERT_TRUE(read.job.has_value()) << read.error;
    EXPECT_EQ(read.job->targetTime, c.time);
    EXPECT_EQ(read.job->customers, c.customers);
    EXPECT_EQ(read.job->keyNumber, 0);
  }
}

TEST(LevelTableText, TextThatIsNotJsonIsRefusedInTheTreeParsersWords) {
  const std::string deep =
      "[" + std::string(engine::JsonText::kMaxDepth, '[') + std::string(engine::JsonText::kMaxDepth + 1, ']');
  const std::string justDeepEnough =
      std::string(engine::JsonText::kMaxDepth, '[') + std::string(engine::JsonText::kMaxDepth, ']');
  // The parser stops at a NUL byte; the depth check reads on.
  const std::string deepAfterNul = std::string("[[[], []]]\0", 11) + deep;
  const std::vector<std::string> refused = {
      "",        "[[ [], [ [ {\"Time\": ", "[[[], []]] x", "[[[], [\"\xff\"]]]", R"([[[], ["\udc00"]]])",
      "[1e400]", "[[[], [[{,}]]]]",        deep,           deepAfterNul,
  };
  for (const std::string& text : refused) {
    SCOPED_TRACE(text.substr(0, 40));
    const auto parsed = LevelTableReader::parse(text);
    const auto tree = engine::JsonText::parse(text);
    ASSERT_FALSE(tree.value.has_value());
    EXPECT_FALSE(parsed.table.has_value());
    EXPECT_EQ(parsed.error, tree.error);
  }
  // At the depth limit the text is JSON (whose root holds no level list).
  const auto parsed = LevelTableReader::parse(justDeepEnough);
  ASSERT_TRUE(parsed.table.has_value()) << parsed.error;
  EXPECT_EQ(parsed.table->rootError(), "the level list holds no level");
}

}  // namespace
