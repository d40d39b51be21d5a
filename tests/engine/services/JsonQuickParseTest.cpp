/*
 * Holds JsonQuickParse to the behaviour of JsonText::parse, which serves as the reference. Each
 * text goes through both parsers with the same depth limit; they must agree on whether it is
 * accepted, then on the value tree or on the error and the tooDeep flag. No expected values are
 * written down, so a new case needs only its text. The texts come from a hand-written list, from
 * generated nesting around the limit and from the JSON files in the assets folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/JsonQuickParse.h"
#include "engine/services/TextResources.h"

namespace engine {
namespace {

using nlohmann::json;

// Equal values of the same kinds all the way down (the library's == holds 1 and 1u and 1.0 equal).
::testing::AssertionResult sameTree(const json& a, const json& b, const std::string& at = "") {
  // Compares kinds first, so 1 read as unsigned and 1 read as signed count as a difference.
  if (a.type() != b.type()) {
    return ::testing::AssertionFailure()
           << at << ": " << a.type_name() << " " << a.dump() << " vs " << b.type_name() << " " << b.dump();
  }
  if (a.is_object()) {
    if (a.size() != b.size()) return ::testing::AssertionFailure() << at << ": member counts differ";
    // Objects keep their members sorted by key, so walking both in step pairs equal keys whatever
    // their order in the text. The size check above keeps ib from running past its end.
    for (auto ia = a.begin(), ib = b.begin(); ia != a.end(); ++ia, ++ib) {
      if (ia.key() != ib.key()) return ::testing::AssertionFailure() << at << ": key " << ia.key();
      // The path grows on the way down, so a failure names its place, for example .position[1].
      if (auto r = sameTree(*ia, *ib, at + "." + ia.key()); !r) return r;
    }
    return ::testing::AssertionSuccess();
  }
  if (a.is_array()) {
    if (a.size() != b.size()) return ::testing::AssertionFailure() << at << ": lengths differ";
    for (std::size_t i = 0; i < a.size(); ++i) {
      if (auto r = sameTree(a[i], b[i], at + "[" + std::to_string(i) + "]"); !r) return r;
    }
    return ::testing::AssertionSuccess();
  }
  // -0.0 == 0.0 holds, so a lost minus sign would slip past the value comparison below.
  if (a.is_number_float() && std::signbit(a.get<double>()) != std::signbit(b.get<double>())) {
    return ::testing::AssertionFailure() << at << ": signs differ";
  }
  if (a != b) return ::testing::AssertionFailure() << at << ": " << a.dump() << " vs " << b.dump();
  return ::testing::AssertionSuccess();
}

// The quick read gives what JsonText::parse gives: the same value, or the same refusal.
void expectSameAsLibrary(std::string_view text, int maxDepth = JsonText::kMaxDepth) {
  const JsonText::Parsed quick = JsonQuickParse::parse(text, maxDepth);
  const JsonText::Parsed slow = JsonText::parse(text, maxDepth);
  // Must stop here on a mismatch, because the branches below dereference both values or compare
  // both errors. ASSERT leaves only this helper, so the calling test goes on with its next text.
  ASSERT_EQ(quick.value.has_value(), slow.value.has_value()) << (quick.value ? slow.error : quick.error);
  if (slow.value) {
    EXPECT_TRUE(sameTree(*quick.value, *slow.value));
  } else {
    // The messages must match word for word, not just the refusal.
    EXPECT_EQ(quick.error, slow.error);
    EXPECT_EQ(quick.tooDeep, slow.tooDeep);
  }
}

// Gives n opening and n closing brackets: nested(3) is [[[]]].
std::string nested(int n) { return std::string(n, '[') + std::string(n, ']'); }

TEST(JsonQuickParse, ReadsAndRefusesWhatTheLibraryDoes) {
  using namespace std::string_literals;
  // Raw strings pass their backslashes on to the parser as JSON escapes. In the ordinary ones the
  // C++ compiler turns \x escapes into bytes, which is how malformed UTF-8 and control characters
  // get in. The s suffix keeps text after an embedded NUL.
  const std::vector<std::string> cases = {
      // plain documents, every kind of value, whitespace around
      R"({"name": "A", "active": false, "tag": null, "position": [1, -2.5], "children": []})",
      " \t\r\n[1, {\"a\": {}}, \"x\"]\n ",
      "0",
      "\"just a string\"",
      "true",
      // numbers: unsigned, signed, past 64 bits, fractions, exponents, the smallest and largest
      "[0, -0, 7, -7, 18446744073709551615, 18446744073709551616, -9223372036854775808]",
      "[-9223372036854775809, 123456789012345678901234567890, 1.5, -0.0, 1e5, 1E+2, -1.0e-2]",
      "[2.2250738585072014e-308, 4.9e-324, 1e-400, 1.7976931348623157e308]",
      "[1e400]",
      "[-1e400]",
      "[01]",
      "[1.]",
      "[.5]",
      "[+1]",
      "[-]",
      "[1e]",
      "[0x10]",
      // strings: escapes, pairs of surrogates, text past ASCII, and what is not text
      R"(["\n\t\"\\\/\b\f\r", "\u00e9\u20ac", "\ud83d\ude00", "\u0000"])",
      "[\"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80\"]",
      R"(["\ud800"])",
      R"(["\udc00"])",
      R"(["\ud800\u0041"])",
      R"(["\x"])",
      R"(["\u12"])",
      "[\"\xc0\x80\"]",
      "[\"\xed\xa0\x80\"]",
      "[\"\xf4\x90\x80\x80\"]",
      "[\"\xe2\x82\"]",
      "[\"\xff\"]",
      "[\"a\x01\"]",
      "[\"tab\there\"]",
      "\"a\0b\""s,
      "{}\0"s,
      "[1]\0 trailing"s,
      "{\"k\xc3\": 1}",
      // duplicate keys keep the last value
      R"({"a": 1, "a": [2, 3], "b": {"c": 1, "c": {"d": true}}})",
      // not JSON, or not only JSON
      "",
      "   ",
      "{",
      "[1, 2",
      "{\"a\" 1}",
      "{\"a\": 1,}",
      "[1, 2,]",
      "[1 2]",
      "{} {}",
      "{}x",
      "// note\n{}",
      "/* note */ {}",
      "[NaN]",
      "[Infinity]",
      "[true, nul]",
      "{1: 2}",
      "'a'",
      "\xEF\xBB\xBF{\"bom\": 1}",
      "\f[]",
  };
  for (const std::string& text : cases) {
    // Some texts are not valid UTF-8, on which a plain dump would throw; replace substitutes the
    // bad bytes, and the ASCII-only output keeps the trace readable.
    SCOPED_TRACE(json(text).dump(-1, ' ', true, json::error_handler_t::replace));
    expectSameAsLibrary(text);
  }
}

TEST(JsonQuickParse, AnEmptyTextWithoutABufferIsRefusedAsTheLibraryRefusesIt) {
  // An empty file read into a view may carry no pointer at all.
  expectSameAsLibrary(std::string_view{});
}

TEST(JsonQuickParse, NestingLimitIsTheLibrarysWhetherTheTextIsValidOrNot) {
  // One level below the limit of 4, exactly at it, and one above.
  for (const int depth : {3, 4, 5}) {
    SCOPED_TRACE(depth);
    expectSameAsLibrary(nested(depth), 4);
    // One bracket short: depth 3 gives [[[1]]. With 5 the text is both too deep and unclosed, and
    // both parsers must report the same one of the two errors.
    expectSameAsLibrary(std::string(depth, '[') + "1" + std::string(depth - 1, ']'), 4);  // unclosed
  }
  expectSameAsLibrary(nested(JsonText::kMaxDepth));
  expectSameAsLibrary(nested(JsonText::kMaxDepth + 1));
  // Objects and arrays mixed: five levels against a limit of 3, and the next line nests five
  // objects against a limit of 4.
  expectSameAsLibrary(R"({"a": [{"b": [[]]}]})", 3);
  expectSameAsLibrary(R"({"a": {"b": {"c": {"d": {}}}}})", 4);
  // Deep enough to strain the stack of a parser that recursed without a limit.
  expectSameAsLibrary(nested(100'000));
}

TEST(JsonQuickParse, ShippedFilesReadAsTheLibraryReadsThem) {
  const auto assets = TextResources::defaultAssetsRoot();
  int files = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(assets)) {
    if (entry.path().extension() != ".json") continue;
    SCOPED_TRACE(entry.path().string());
    // Binary mode hands the parsers the bytes as stored, without line-ending translation.
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    expectSameAsLibrary(text.str());
    ++files;
  }
  // Without this the test would pass when the folder holds no JSON file at all.
  EXPECT_GT(files, 0);
}

}  // namespace
}  // namespace engine
