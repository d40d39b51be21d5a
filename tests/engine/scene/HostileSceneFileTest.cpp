/*
 * Feeds over-nested, oversized and out-of-range JSON to the JSON helpers, the scene loader, the
 * build list and the text resources, and expects a short error that says where the trouble is. The
 * JsonText tests call the helpers directly. The scene tests write a file into the fixture's
 * folder, load it into the fixture's world and look at the first error line; the last two tests
 * read data files and look at the captured log. Inputs at or within a limit are tested too, so a
 * limit that is too strict also fails.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "SceneFixtures.h"
#include "engine/scene/SceneBuildList.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/TemplateExpander.h"
#include "engine/services/JsonText.h"
#include "engine/services/TextResources.h"

namespace engine::testing_scene {
namespace {

using nlohmann::json;

// `open` n times, then `middle`, then `close` n times.
std::string nested(const std::string& open, const std::string& middle, const std::string& close, int n) {
  // Built with loops because nesting this deep cannot be written as a literal. With n = 2, "[" and
  // "]" around "1" give "[[1]]". The middle may be empty, and the result is balanced only if the
  // two parts match.
  std::string out;
  out.reserve((open.size() + close.size()) * static_cast<std::size_t>(n) + middle.size());
  for (int i = 0; i < n; ++i) out += open;
  out += middle;
  for (int i = 0; i < n; ++i) out += close;
  return out;
}

// Far above both limits the messages quote, 128 levels of JSON and 64 of objects, and deep enough
// that code recursing once per level would risk running out of stack.
constexpr int kHostileDepth = 100'000;

// --- Reading JSON text -------------------------------------------------------------------------

TEST(JsonText, NestingIsMeasuredOverBracketsOutsideStrings) {
  struct Case {
    std::string text;
    int maxDepth;
    // The path of the first bracket past maxDepth, or nullopt when the text fits. With a limit of
    // 3, "[[[[]]]]" goes too deep at its fourth bracket, which sits at [0][0][0].
    std::optional<std::string> where;
  };
  const std::vector<Case> cases = {
      {"[[[]]]", 3, std::nullopt},
      {"[[[[]]]]", 3, "[0][0][0]"},
      {R"({"a": 1, "b": [0, {"c": {}}]})", 4, std::nullopt},
      {R"({"a": 1, "b": [0, {"c": {}}]})", 3, "b[1].c"},
      {R"({"a": {"b": [[]]}})", 3, "a.b[0]"},
      // Brackets in strings and keys, and escaped quotes, are text.
      {R"(["[[[[", "\"[[[[", {"{{{{": "]]]]"}])", 2, std::nullopt},
      {R"({"k\"ey": [[1]]})", 2, "k\\\"ey[0]"},
      // Unbalanced closers are the parser's to report, and do not hide a deep part.
      {"]]]]][[[[", 3, "[0][0][0]"},
      {nested("[", "", "]", kHostileDepth), JsonText::kMaxDepth, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 60));
    const auto where = JsonText::tooDeep(c.text, c.maxDepth);
    // Only the generated case is this long, at 200,000 characters. Its path would have about 128
    // indexes, so the checks cover its shortened form and the nullopt in its table row is not
    // compared.
    if (c.text.size() > 1000) {
      ASSERT_TRUE(where.has_value());
      EXPECT_LT(where->size(), 250u);  // a long path is shortened
      EXPECT_TRUE(where->starts_with("[0][0][0]"));
      EXPECT_NE(where->find("..."), std::string::npos);
    } else {
      EXPECT_EQ(where, c.where);
    }
  }
}

TEST(JsonText, ParseRefusesDeepAndMalformedTextWithAReason) {
  const auto deep = JsonText::parse(nested(R"({"a": )", "1", "}", kHostileDepth));
  EXPECT_FALSE(deep.value);
  EXPECT_TRUE(deep.tooDeep);
  EXPECT_TRUE(deep.error.starts_with("JSON nested deeper than 128 levels at a.a.a")) << deep.error;

  // The limit is inclusive: exactly kMaxDepth levels still parse.
  const auto atLimit = JsonText::parse(nested("[", "", "]", JsonText::kMaxDepth));
  EXPECT_TRUE(atLimit.value) << atLimit.error;

  // A huge number is malformed rather than infinite; an unterminated megabyte string does not
  // end up whole in the message.
  for (const std::string& text :
       {std::string("[1e999]"), std::string("[-1e400]"), "[\"" + std::string(1 << 20, 'x')}) {
    const auto bad = JsonText::parse(text);
    EXPECT_FALSE(bad.value);
    EXPECT_FALSE(bad.tooDeep);
    EXPECT_TRUE(bad.error.starts_with("malformed JSON: ")) << bad.error;
    EXPECT_LT(bad.error.size(), 400u);
  }
}

TEST(JsonText, BriefIsShortForValuesOfAnySizeOrDepth) {
  json wide = json::array();
  for (int i = 0; i < 100'000; ++i) wide.push_back(i);
  json deep = json::array();
  // Ten wraps around an empty array make eleven levels, of which brief prints five before it puts
  // dots in place of the rest.
  for (int i = 0; i < 10; ++i) deep = json::array({deep});
  // The 200 letters are followed by two characters of two bytes each, so the limits tried below
  // cut before, inside and after them. dump() throws on invalid UTF-8, which is how half a
  // character would show.
  const json accented = std::string(200, 'a') + "\xc3\xa9\xc3\xa9";

  EXPECT_EQ(JsonText::brief(json::parse(R"({"a": [1, "x"], "b": null})")), R"({"a":[1,"x"],"b":null})");
  const std::string wideText = JsonText::brief(wide, 20);
  EXPECT_TRUE(wideText.starts_with("[0,1,2,3")) << wideText;
  EXPECT_TRUE(wideText.ends_with("...")) << wideText;
  // The limit covers the kept text only; the three dots come on top, hence 20 + 3.
  EXPECT_LE(wideText.size(), 23u);
  EXPECT_EQ(JsonText::brief(deep), "[[[[[...]]]]]");
  // Cut on a character boundary: the result is still valid UTF-8.
  for (std::size_t limit = 195; limit < 215; ++limit) {
    const std::string text = JsonText::brief(accented, limit);
    EXPECT_NO_THROW((void)json(text).dump()) << limit;
  }
}

// --- Hostile scene files -----------------------------------------------------------------------

struct HostileSceneFileTest : ::testing::Test, SceneFolder {
  // Loads a file that must fail; returns its first error line.
  std::string failure(const std::string& name, const std::string& text) {
    const SceneLoadResult result = SceneLoader::load(world, write(name, text));
    EXPECT_FALSE(result.ok());
    // A refused file must leave no top-level object behind. This also lets one test load several
    // bad files into the same world.
    EXPECT_EQ(topLevelCount(), 0u);
    // front() on an empty list is undefined, so a load without errors gives an empty string, which
    // then fails the caller's search for its message.
    return result.errors.empty() ? std::string() : result.errors.front();
  }
};

TEST_F(HostileSceneFileTest, DeepNestingIsRefusedNamingTheFileAndWhereTheLimitWasPassed) {
  struct Case {
    const char* what;
    std::string text;
    std::string mention;
  };
  // The scene that names this template is itself shallow, so the limit is passed only when the
  // template file is read.
  dir.write("templates/Deep.json",
            nested(R"({"name": "D", "children": [)", R"({"name": "Leaf"})", "]}", kHostileDepth));
  // The mentions hold just the start of each path, because the rest of a path this long is
  // shortened in the message.
  const std::vector<Case> cases = {
      {"children",
       R"({"objects": [)" + nested(R"({"name": "A", "children": [)", "", "]}", kHostileDepth) + "]}",
       "Scene.json: JSON nested deeper than 128 levels at objects[0].children[0].children[0]"},
      {"a field",
       R"({"objects": [{"name": "A", "components": [{"type": "Probe", "style": )" +
           nested(R"({"size": )", "1", "}", kHostileDepth) + "}]}]}",
       "Scene.json: JSON nested deeper than 128 levels at objects[0].components[0].style.size.size"},
      {"a list field",
       R"({"objects": [{"name": "A", "components": [{"type": "Probe", "numbers": )" +
           nested("[", "", "]", kHostileDepth) + "}]}]}",
       "Scene.json: JSON nested deeper than 128 levels at objects[0].components[0].numbers[0][0]"},
      {"a template file", R"({"objects": [{"template": "Deep"}]})",
       "Scene.json: /Deep: template: template file "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LogLines log;
    const std::string error = failure("Scene", c.text);
    EXPECT_NE(error.find(c.mention), std::string::npos) << error;
    EXPECT_LT(error.size(), 1000u);
    EXPECT_TRUE(log.anyErrorContains(error));
  }
  // The table checks that the line starts from the scene and the object. This second load checks
  // that the same line also names the template's own file, with a path counted from that file's
  // root.
  const std::string templateError = failure("Scene", R"({"objects": [{"template": "Deep"}]})");
  EXPECT_NE(templateError.find("Deep.json: JSON nested deeper than 128 levels at children[0].children[0]"),
            std::string::npos)
      << templateError;
}

TEST_F(HostileSceneFileTest, TemplatesCannotNestWithoutBoundOrMultiplyWithoutBound) {
  // A chain of 20,000 templates, each holding the next as its child.
  std::string chain = R"({"templates": {)";
  // The templates stand side by side in the text, so the JSON itself is only a few levels deep and
  // passes the parser's limit. The depth appears when T0 pulls in T1, T1 pulls in T2 and so on,
  // which makes the object limit the one that must stop it.
  for (int i = 0; i < 20'000; ++i) {
    chain += "\"T" + std::to_string(i) + R"(": {"name": "T)" + std::to_string(i) +
             R"(", "children": [{"template": "T)" + std::to_string(i + 1) + "\"}]},";
  }
  chain += R"("T20000": {"name": "End"}}, "objects": [{"template": "T0"}]})";
  const std::string deepError = failure("Chain", chain);
  EXPECT_NE(deepError.find("Chain.json: /T0/T1/T2/"), std::string::npos) << deepError;
  EXPECT_NE(deepError.find("objects nest deeper than 64 levels"), std::string::npos) << deepError;

  // Each template holds four instances of the next: 4^20 objects from a file of 2 KB.
  std::string bomb = R"({"templates": {)";
  // Only 21 levels of objects, well under the depth limit, so the cap on expanded values has to
  // stop this one. Nine levels down there would already be 4^9 = 262,144 objects.
  for (int i = 0; i < 20; ++i) {
    const std::string next = "B" + std::to_string(i + 1);
    bomb += "\"B" + std::to_string(i) + R"(": {"name": "B", "children": [)";
    for (const char* child : {"a", "b", "c", "d"}) {
      bomb += std::string(R"({"name": ")") + child + R"(", "template": ")" + next + "\"},";
    }
    // Drops the comma after the fourth child, which JSON does not allow before a closing bracket.
    bomb.pop_back();
    bomb += "]},";
  }
  bomb += R"("B20": {"name": "Leaf", "components": [{"type": "Probe"}]}}, "objects": [{"template": "B0"}]})";
  const std::string bombError = failure("Bomb", bomb);
  EXPECT_NE(bombError.find("Bomb.json: /B0/a/a/"), std::string::npos) << bombError;
  EXPECT_NE(bombError.find("the templates expand to more than 250000 values"), std::string::npos)
      << bombError;
}

TEST_F(HostileSceneFileTest, ManyInstancesAndLongChildListsStillMerge) {
  // Lists merge by name through an index; the result must match the one-by-one rule: the n-th
  // override of a name goes to the n-th child of that name, extra ones are appended.
  std::string children;
  for (int i = 0; i < 2'000; ++i) children += R"({"name": "C)" + std::to_string(i % 1'000) + "\"},";
  children.pop_back();
  std::string overrides;
  // Each name occurs twice in the template and three times here. C0 is overridden by entries 0,
  // 1,000 and 2,000, and the tag records which entry reached which child.
  for (int i = 0; i < 3'000; ++i) {
    overrides +=
        R"({"name": "C)" + std::to_string(i % 1'000) + R"(", "tag": "t)" + std::to_string(i) + "\"},";
  }
  overrides.pop_back();
  const std::string text = R"({"templates": {"Row": {"name": "Row", "children": [)" + children +
                           R"(]}}, "objects": [{"template": "Row", "children": [)" + overrides + "]}]}";
  const SceneLoadResult result = SceneLoader::load(world, write("Rows", text));
  ASSERT_TRUE(result.ok()) << result.message();
  GameObject* row = world.find("/Row");
  ASSERT_NE(row, nullptr);
  // 2,000 template children take the first 2,000 overrides, and the 1,000 left over are appended.
  ASSERT_EQ(row->childCount(), 3'000u);
  EXPECT_EQ(row->child(0)->tag(), "t0");
  EXPECT_EQ(row->child(1'000)->name(), "C0");
  EXPECT_EQ(row->child(1'000)->tag(), "t1000");  // the second C0 of the template, from the second override
  EXPECT_EQ(row->child(2'000)->name(), "C0");
  EXPECT_EQ(row->child(2'000)->tag(), "t2000");  // a third C0: appended
}

TEST_F(HostileSceneFileTest, HugeNumbersAreRefusedNotWrapped) {
  struct Case {
    std::string field;
    std::string mention;
  };
  // Each value breaks a different conversion. 18446744073709551615 fits an unsigned 64-bit integer
  // but would wrap to -1 as a signed one, and -2147483649 is one below the 32-bit minimum. 1e300
  // is a valid double but too large for a float, while 1e999 overflows even a double and so fails
  // in the parser, before any field is read.
  const std::vector<Case> cases = {
      {R"("count": 1e300)", "Probe.count: integer out of range"},
      {R"("count": 123456789012345678901234567890)", "Probe.count: integer out of range"},
      {R"("count": 18446744073709551615)", "Probe.count: integer out of range"},
      {R"("count": -2147483649)", "Probe.count: integer out of range"},
      {R"("speed": 1e300)", "Probe.speed: number out of range"},
      {R"("offset": [1e300, 0])", "Probe.offset: expected [x, y]"},
      {R"("count": 1e999)", "malformed JSON"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    const std::string error = failure(
        "Numbers", R"({"objects": [{"name": "A", "components": [{"type": "Probe", )" + c.field + "}]}]}");
    EXPECT_NE(error.find(c.mention), std::string::npos) << error;
  }
}

TEST_F(HostileSceneFileTest, ErrorLinesStayShortAndOnOneLine) {
  // dump() escapes the newline, so the file is valid JSON and the loaded name holds a real line
  // break. Printed raw, it would start a second log line that looks genuine.
  const std::string name = "Evil\nforged line " + std::string(100'000, 'x');
  const std::string file = R"({"objects": [{"name": )" + json(name).dump() +
                           R"(, "components": [{"type": "Probe", "offset": )" +
                           json(std::vector<int>(100'000, 1)).dump() + "}]}]}";
  const std::string error = failure("Long", file);
  EXPECT_NE(error.find("Long.json: /Evil\\x0aforged line xxx"), std::string::npos) << error.substr(0, 200);
  // The path is cut in the middle, which keeps both its start and the part next to the field name.
  EXPECT_NE(error.find("xxx...xxx"), std::string::npos) << error;
  EXPECT_NE(error.find("xxx: Probe.offset: expected [x, y], got [1,1,1"), std::string::npos) << error;
  EXPECT_EQ(error.find('\n'), std::string::npos);
  EXPECT_LT(error.size(), 1000u);
}

// --- The build list and text resources ---------------------------------------------------------

TEST(HostileDataFiles, BuildListRefusesDeepOrHugeEntriesWithAShortLine) {
  test::TempDir dir;
  struct Case {
    std::string text;
    std::string mention;
  };
  std::string huge = R"({"scenes": ["A", )" + json(std::vector<int>(100'000, 5)).dump() + "]}";
  // The 100 nested objects stay under the parser's limit, so that entry is refused for its type
  // and quoted in brief. In the last case the long name is accepted at index 1 and its repeat is
  // refused at index 2.
  const std::vector<Case> cases = {
      {R"({"scenes": [)" + nested("[", "", "]", kHostileDepth) + "]}",
       "build.json: JSON nested deeper than 128 levels at scenes[0][0][0]"},
      {R"({"scenes": ["A", )" + nested("{\"x\": ", "1", "}", 100) + "]}",
       "build.json: scenes[1]: expected a scene name, got {\"x\":{\"x\":{\"x\":{\"x\":{...}}}}}"},
      {huge, "build.json: scenes[1]: expected a scene name, got [5,5,5"},
      {R"({"scenes": ["A", ")" + std::string(100'000, 'n') + R"(", ")" + std::string(100'000, 'n') + R"("]})",
       "build.json: scenes[2]: scene \"nnnn"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mention);
    dir.write("build.json", c.text);
    LogLines log;
    const SceneBuildList list = SceneBuildList::read(dir.path() / "build.json");
    // One bad entry empties the whole list, even where the valid "A" comes before it.
    EXPECT_EQ(list.size(), 0u);
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find(c.mention), std::string::npos) << log.errors[0].substr(0, 300);
    EXPECT_LT(log.errors[0].size(), 600u);
  }
}

TEST(HostileDataFiles, TextResourcesRefuseDeepJsonNamingTheResourceAndPath) {
  test::TempDir dir;
  dir.write("data/Steps.json", R"({"chains": [)" + nested("[", "", "]", kHostileDepth) + "]}");
  const TextResources resources({dir.path()});
  LogLines log;
  // A refused resource gives nullopt instead of throwing; the reason goes to the log, under the
  // name the caller asked for.
  EXPECT_EQ(resources.loadJson("Steps"), std::nullopt);
  EXPECT_TRUE(log.anyErrorContains("resource \"Steps\": JSON nested deeper than 128 levels at chains[0][0]"));
}

}  // namespace
}  // namespace engine::testing_scene
