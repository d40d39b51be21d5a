// The baked scenes: every shipped scene decodes to what reading and expanding its JSON gives, value
// for value and kind for kind; hostile bytes are refused; and a scene is taken from its bake only
// while its files read as baked, the JSON being read otherwise with a line saying why.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/scene/SceneBake.h"
#include "engine/scene/SceneBuild.h"
#include "engine/scene/SceneFileCache.h"
#include "engine/scene/SceneFileRead.h"
#include "engine/services/JsonText.h"
#include "engine/testing/TempDir.h"

namespace engine {
namespace {

using nlohmann::json;

// Every line logged while it lives, with its level.
struct Lines {
  // The sink captures this, so a Lines has to stay where it was made. lines is declared ahead of
  // previous and so is already built when previous's initializer installs the sink.
  Lines()
      : previous(Log::setSink([this](LogLevel level, std::string_view line) {
          lines.emplace_back(level, std::string(line));
        })) {}
  // Sinks nest: each hands back the one it replaced, so two of these must end in the reverse order
  // of their making, as locals do.
  ~Lines() { Log::setSink(std::move(previous)); }
  bool has(LogLevel level, const std::string& text) const {
    for (const auto& [l, line] : lines) {
      if (l == level && line.find(text) != std::string::npos) return true;
    }
    return false;
  }
  std::vector<std::pair<LogLevel, std::string>> lines;
  Log::Sink previous;
};

// The bytes of a whole bake with the slots read from its index. A view from entry() points into
// bytes and lasts only as long as this object does.
struct Baked {
  std::vector<SceneBake::Slot> slots;
  std::string bytes;
  std::string_view entry(const SceneBake::Slot& slot) const {
    return std::string_view(bytes).substr(slot.offset, slot.size);
  }
};

// Bakes the folder in memory and reads its index back the way a reader would: header first, then
// the index whose size the header gives. It returns a value, so it can only use EXPECT; a header
// that does not read leaves slots empty, and the tests that use the slots assert their number
// first.
Baked bakeOf(const std::filesystem::path& folder, std::vector<std::string>& leftOut) {
  std::string why;
  Baked baked;
  baked.bytes = SceneBake::bakeFolder(folder, leftOut, why).value_or("");
  EXPECT_FALSE(baked.bytes.empty()) << why;
  const auto indexSize = SceneBake::decodeHeader(baked.bytes, why);
  if (!indexSize) return baked;
  // The view starts after the header, while slot offsets count from the start of the whole bake.
  // The full size goes along so the index can be judged against the bytes there are.
  const auto slots = SceneBake::decodeIndex(
      std::string_view(baked.bytes).substr(SceneBake::kHeaderSize, *indexSize + 8), baked.bytes.size(), why);
  EXPECT_TRUE(slots.has_value()) << why;
  baked.slots = slots.value_or(std::vector<SceneBake::Slot>{});
  return baked;
}

TEST(SceneBake, EveryShippedSceneDecodesToItsReadAndExpandedJson) {
  const std::filesystem::path folder = std::filesystem::path(PANQUETTE_SOURCE_DIR) / "assets" / "scenes";
  std::vector<std::string> leftOut;
  const Baked baked = bakeOf(folder, leftOut);
  // The streamed front() is evaluated only when the check fails, which is when leftOut has an
  // element.
  EXPECT_TRUE(leftOut.empty()) << leftOut.front();
  // Without a lower bound a wrong or empty folder would pass, the loop below having nothing to
  // check.
  ASSERT_GE(baked.slots.size(), 9u);
  for (const auto& slot : baked.slots) {
    SCOPED_TRACE(slot.fileName);
    std::string why;
    const auto scene = SceneBake::decodeEntry(baked.entry(slot), why);
    ASSERT_TRUE(scene.has_value()) << why;
    SceneErrors errors(slot.fileName);
    std::string name = "?";
    const auto read = SceneFileRead::read(folder / slot.fileName, errors, name);
    ASSERT_TRUE(read);
    EXPECT_EQ(scene->sceneName, read->sceneName);
    ASSERT_EQ(scene->sources.size(), read->sources.size());
    for (std::size_t i = 0; i < read->sources.size(); ++i) {
      // A bake names its sources relative to the scene folder, while the reader gives full paths,
      // hence the join.
      EXPECT_EQ(folder / scene->sources[i].name, read->sources[i].first);
      EXPECT_EQ(scene->sources[i].text, read->sources[i].second);
    }
    EXPECT_EQ(scene->objects, read->objects);
    // The library calls 1 and 1u equal; their encodings tell the kinds apart.
    EXPECT_EQ(SceneBake::encodeObjects(scene->objects), SceneBake::encodeObjects(read->objects));
  }
}

// A literal's bytes, NULs included.
template <std::size_t N>
std::string raw(const char (&bytes)[N]) {
  // N counts the NUL that ends the literal, which is dropped. A std::string made from a plain
  // pointer would stop at the first NUL inside instead.
  return std::string(bytes, N - 1);
}

TEST(SceneBake, HostileDescriptionsAreRefused) {
  const std::string deep = [] {
    std::string bytes = "\x01";                                          // one object
    // The <= makes kMaxDepth + 1 rounds, so the arrays nest one level past the limit.
    for (int i = 0; i <= JsonText::kMaxDepth; ++i) bytes += "\x07\x01";  // an array holding an array ...
    return bytes + '\0';
  }();
  // The map cases break their literals before a and b because both are hex digits: "\x01b" would
  // be read as the single byte 0x1b, not as a length and a key.
  const std::vector<std::pair<std::string, const char*>> cases = {
      {deep, "nested deeper than a JSON text may"},
      {raw("\x01\x07\xff\xff\xff\xff\x0f"), "more elements than bytes"},
      {raw("\x01\x08\x02\x01"
           "b\x00\x01"
           "a\x00"),
       "keys out of the map's order"},
      {raw("\x01\x08\x02\x01"
           "a\x00\x01"
           "a\x00"),
       "a key twice"},
      {raw("\x01\x04\x80\x00"), "a varint longer than it needs"},
      {raw("\x01\x05\x00\x00\x00\x00\x00\x00\xf8\x7f"), "not a finite number"},
      {raw("\x01\x09"), "an unknown tag"},
      {raw("\x01\x00\x00"), "bytes after the last object"},
  };
  for (const auto& [bytes, what] : cases) {
    SCOPED_TRACE(what);
    std::string why;
    // The text in what only labels the trace. A case passes on any refusal that gives a reason, so
    // the wording of the reasons is not held here.
    EXPECT_FALSE(SceneBake::decodeObjects(bytes, why).has_value());
    EXPECT_FALSE(why.empty());
  }
  // What Writer gives for every kind reads back, kinds kept.
  const std::vector<json> kinds = {
      json::parse(R"({"a":[null,true,false,-3,3,18446744073709551615,0.5,"s",{}]})")};
  std::string why;
  const auto back = SceneBake::decodeObjects(SceneBake::encodeObjects(kinds).value(), why);
  ASSERT_TRUE(back.has_value()) << why;
  // Encodings are compared, not values, so a number that came back as another kind would show.
  // 18446744073709551615 is 2^64 - 1 and fits no signed 64-bit integer.
  EXPECT_EQ(SceneBake::encodeObjects(*back), SceneBake::encodeObjects(kinds));
}

// A scene made of a template, and a broken one, baked into a folder of their own.
struct BakedFolder : ::testing::Test {
  test::TempDir scenes;
  test::TempDir build;
  // Initialized from build, so it must stay declared after it. The bake lies outside the folder it
  // is made from.
  std::filesystem::path bake = build.path() / "Scenes.baked";
  Baked baked;

  BakedFolder() {
    scenes.write("Room.json", R"({"name": "The Room", "objects": [{"template": "Lamp", "name": "Lamp"}]})");
    scenes.write("templates/Lamp.json", R"({"name": "Lamp", "position": [1, 2]})");
    scenes.write("Broken.json", R"({"objects": [{"template": "Nowhere"}]})");
    std::vector<std::string> leftOut;
    // All three files must be written by now: the texts on disk at this moment are the ones the
    // bake is later held against.
    baked = bakeOf(scenes.path(), leftOut);
    // Broken.json names a template that does not exist, so it is left out while Room.json is still
    // baked. A constructor cannot use ASSERT, which returns.
    EXPECT_EQ(leftOut.size(), 1u);
    EXPECT_NE(leftOut.front().find("Broken.json"), std::string::npos);
    build.write("Scenes.baked", baked.bytes);
  }

  // The x the lamp is built at, through a fresh cache over `file`.
  float lampX(const std::filesystem::path& file) {
    // World and cache are new on each call, so nothing read by an earlier call can answer this
    // one. Both are declared before the build that uses them and so outlive it.
    World world;
    SceneFileCache cache(file);
    SceneBuild build(world, scenes.path() / "Room.json", &cache);
    build.finish();
    EXPECT_FALSE(build.failed());
    EXPECT_EQ(build.sceneName(), "The Room");
    const auto result = build.activate();
    return result.objects.empty() ? -1.0f : result.objects.front()->localPosition().x;
  }
};

TEST_F(BakedFolder, ASceneIsTakenFromItsBakeWhileItsFilesReadAsBaked) {
  Lines log;
  SceneFileCache cache(bake);
  const auto entry = cache.find(scenes.path() / "Room.json");
  ASSERT_TRUE(entry);
  EXPECT_TRUE(log.has(LogLevel::Debug, "Room.json read from its bake"));
  // The entry is already expanded: the template member is gone and the position comes from
  // Lamp.json.
  EXPECT_EQ(entry->objects, (std::vector<json>{json::parse(R"({"name": "Lamp", "position": [1, 2]})")}));
  // The broken scene is not baked: its JSON is read and its errors reported as ever.
  EXPECT_FALSE(cache.find(scenes.path() / "Broken.json"));
  EXPECT_TRUE(log.has(LogLevel::Debug, "Broken.json is not among the baked scenes"));
  EXPECT_FLOAT_EQ(lampX(bake), 1.0f);
}

TEST_F(BakedFolder, AnEditedTemplateOrAMissingBakeReadsTheJson) {
  Lines log;
  // Only the template changes, and its text keeps its length. The bake still says x is 1, so
  // getting 5 proves that the JSON was read.
  scenes.write("templates/Lamp.json", R"({"name": "Lamp", "position": [5, 2]})");
  EXPECT_FLOAT_EQ(lampX(bake), 5.0f);
  EXPECT_TRUE(log.has(LogLevel::Debug, "Lamp.json is not the text Room.json was baked from"));
  EXPECT_FLOAT_EQ(lampX(build.path() / "none.baked"), 5.0f);
  EXPECT_TRUE(log.has(LogLevel::Debug, "no baked scenes at"));
  // Neither an outdated bake nor an absent one is worth a warning; both are ordinary while scenes
  // are being edited.
  for (const auto& [level, line] : log.lines) EXPECT_EQ(level, LogLevel::Debug) << line;
}

TEST_F(BakedFolder, ADamagedBakeIsWarnedOfOnceAndTheJsonRead) {
  ASSERT_EQ(baked.slots.size(), 1u);
  const SceneBake::Slot& room = baked.slots.front();
  ASSERT_EQ(room.fileName, "Room.json");
  // Copies the bake with one bit of one byte changed. The size stays the same and baked itself
  // stays whole for the next case.
  auto flipped = [&](std::size_t at) {
    std::string bytes = baked.bytes;
    bytes[at] = static_cast<char>(bytes[at] ^ 0x20);
    return bytes;
  };
  // The damage moves through the file: the first header byte, a byte of the index, a cut that
  // leaves the room's slot reaching one byte past the end, and a byte inside the room's entry.
  const std::vector<std::pair<std::string, const char*>> cases = {
      {flipped(0), "is not a file of baked scenes"},
      {flipped(SceneBake::kHeaderSize + 6), "its index does not add up"},
      {baked.bytes.substr(0, room.offset + room.size - 1), "its index does not read"},
      {flipped(room.offset + room.size - 12), "its descriptions do not add up"},
  };
  for (const auto& [bytes, reason] : cases) {
    SCOPED_TRACE(reason);
    build.write("Scenes.baked", bytes);
    Lines log;
    SceneFileCache cache(bake);
    // Two finds through one cache, to show that the second does not repeat the warning.
    for (int load = 0; load < 2; ++load) EXPECT_FALSE(cache.find(scenes.path() / "Room.json"));
    std::size_t warnings = 0;
    for (const auto& [level, line] : log.lines) {
      if (level != LogLevel::Warning) continue;
      ++warnings;
      EXPECT_NE(line.find(bake.string()), std::string::npos) << line;
      EXPECT_NE(line.find(reason), std::string::npos) << line;
    }
    EXPECT_EQ(warnings, 1u);
    // Comes after the count because lampX opens a cache of its own, which meets the same damage
    // anew. The lamp still gets its x of 1 from the JSON.
    EXPECT_FLOAT_EQ(lampX(bake), 1.0f);
  }
}

}  // namespace
}  // namespace engine
