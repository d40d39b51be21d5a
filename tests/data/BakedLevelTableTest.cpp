// The baked level table: a bake reads back as the table and the text it was baked from, damaged
// bytes are refused with a reason, and the economy takes a bake only when it was baked from the
// very text it loaded, reading the JSON otherwise and saying why.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/BakedLevelTable.h"
#include "data/GameEconomy.h"
#include "data/LevelTableBake.h"
#include "data/LevelTableReader.h"
#include "engine/base/Log.h"
#include "engine/services/TextResources.h"
#include "engine/testing/TempDir.h"
#include "tests/data/DataTestSupport.h"

namespace {

using datatest::jobOf;
using datatest::json;

// Every line logged while it lives, of every level.
struct Lines {
  Lines()
      : previous(engine::Log::setSink([this](engine::LogLevel level, std::string_view line) {
          lines.emplace_back(level, std::string(line));
        })) {}
  ~Lines() { engine::Log::setSink(std::move(previous)); }
  bool has(engine::LogLevel level, const std::string& text) const {
    for (const auto& [l, line] : lines) {
      if (l == level && line.find(text) != std::string::npos) return true;
    }
    return false;
  }
  std::string joined() const {
    std::string out;
    for (const auto& [l, line] : lines) out += line + "\n";
    return out;
  }
  std::vector<std::pair<engine::LogLevel, std::string>> lines;
  engine::Log::Sink previous;
};

std::string bake(const std::string& text) {
  std::string error;
  const auto bytes = LevelTableBake::bake(text, error);
  EXPECT_TRUE(bytes.has_value()) << error;
  return bytes.value_or("");
}

LevelTableReader::Parts partsOf(const std::string& text) {
  std::string error;
  return LevelTableReader::readParts(text, error).value_or(LevelTableReader::Parts{});
}

TEST(LevelTableBake, ABakeReadsBackAsTheTableAndTheTextItWasBakedFrom) {
  json damagedJob = datatest::table(3);
  jobOf(damagedJob, 2, 2)["Coins"] = "many";
  const auto shipped = engine::TextResources().load("GameData");
  ASSERT_TRUE(shipped.has_value());
  for (const std::string& text : {*shipped, damagedJob.dump(), std::string("{}")}) {
    SCOPED_TRACE(text.substr(0, 40));
    std::string why;
    const std::string bytes = bake(text);
    const auto back = LevelTableBake::decode(bytes, why);
    ASSERT_TRUE(back.has_value()) << why;
    EXPECT_EQ(back->text, text);
    EXPECT_EQ(back->parts, partsOf(text));
  }
}

TEST(LevelTableBake, DamagedBytesAreRefusedWithAReason) {
  const std::string good = bake(datatest::table(3).dump());
  auto changed = [&](std::size_t at) {
    std::string bytes = good;
    bytes[at] = static_cast<char>(bytes[at] ^ 0x20);
    return bytes;
  };
  // A table whose customers are not cut from its orders, with a sum that holds.
  LevelTable::Job uneven;
  uneven.record = true;
  uneven.orders = {"T2_A1"};
  uneven.orderCounts = {2};
  const std::string unevenBytes = LevelTableBake::encode({{}, {{}, {uneven}}}, "[]");
  const std::vector<std::pair<std::string, const char*>> cases = {
      {"", "not a baked level table"},      {changed(0), "not a baked level table"},
      {changed(8), "of another version"},   {good.substr(0, good.size() - 1), "cut short or runs on"},
      {good + "x", "cut short or runs on"}, {changed(good.size() - 20), "does not add up"},
      {unevenBytes, "does not read"},
  };
  for (const auto& [bytes, reason] : cases) {
    SCOPED_TRACE(reason);
    std::string why;
    EXPECT_FALSE(LevelTableBake::decode(bytes, why).has_value());
    EXPECT_NE(why.find(reason), std::string::npos) << why;
  }
}

TEST(BakedLevelTable, TheEconomyTakesABakeOnlyWhenItWasBakedFromTheTextItLoaded) {
  json t = datatest::table();
  jobOf(t, 43, 1)["Coins"] = 77;
  const std::string text = t.dump();
  // A bake of another table under this text: the economy's coins tell which one it read.
  json other = t;
  jobOf(other, 43, 1)["Coins"] = 55;
  const std::string otherBytes = LevelTableBake::encode(partsOf(other.dump()), text);
  std::string damaged = otherBytes;
  damaged[damaged.size() - 20] ^= 0x20;

  struct Case {
    const char* name;
    std::optional<std::string> bytes;  // none: no file
    int coins;
    engine::LogLevel level;
    const char* line;  // what the economy says of the bake
  };
  const std::vector<Case> cases = {
      {"baked from this text", otherBytes, 55, engine::LogLevel::Debug, "the level table read from its bake"},
      {"baked from another text", bake(other.dump()), 77, engine::LogLevel::Debug, "baked from another text"},
      {"damaged", damaged, 77, engine::LogLevel::Warning, "is damaged (its table does not add up"},
      {"missing", std::nullopt, 77, engine::LogLevel::Debug, "no baked level table"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::test::TempDir dir;
    if (c.bytes) dir.write("GameData.baked", *c.bytes);
    datatest::WorldWithTable world(t);
    world->world().setService<BakedLevelTable>(
        std::make_unique<BakedLevelTable>(dir.path() / "GameData.baked"));
    Lines log;
    auto& economy = world->world().createObject("Economy").addComponent<GameEconomy>();
    world->advanceFrames(1);
    EXPECT_EQ(economy.targetCoins, c.coins);
    EXPECT_EQ(economy.readerJsonData, text);
    EXPECT_TRUE(log.has(c.level, c.line)) << log.joined();
  }
}

}  // namespace
