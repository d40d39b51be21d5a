#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/prefs/SqliteDatabase.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "tests/engine/prefs/PrefsTestSupport.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using prefs_test::filesIn;
using prefs_test::LogCapture;
using prefs_test::readBytes;
using prefs_test::ReadOnlyFolder;
using prefs_test::TempDir;
using prefs_test::writeBytes;

bool contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

void patch(const fs::path& file, std::size_t offset, char byte) {
  std::string bytes = readBytes(file);
  ASSERT_LT(offset, bytes.size());
  bytes[offset] = byte;
  writeBytes(file, bytes);
}

// Where `text` first stands in the file.
std::size_t offsetOf(const fs::path& file, const std::string& text) {
  const auto at = readBytes(file).find(text);
  EXPECT_NE(at, std::string::npos) << text;
  return at;
}

const nlohmann::json kProgress = {{"coins", 120}, {"name", "Ana"}, {"speed", 1.5}};

void writeProgress(const fs::path& file) {
  auto store = SqlitePreferenceStore::open(file);
  store->setInt("coins", 120);
  store->setString("name", "Ana");
  store->setFloat("speed", 1.5f);
}

// A damaged file's progress comes back in a fresh store that takes writes again, with one line
// that says so; the next run opens it quietly.
void expectSalvagedAndWritable(const fs::path& file, const nlohmann::json& expected) {
  LogCapture log;
  auto store = SqlitePreferenceStore::open(file);
  ASSERT_TRUE(store->persistent());
  EXPECT_EQ(store->toJson(), expected);
  ASSERT_EQ(log.errors().size(), 1u) << log.joined();
  EXPECT_TRUE(contains(log.errors()[0], "is damaged")) << log.errors()[0];
  EXPECT_TRUE(contains(log.errors()[0], "salvaged " + std::to_string(expected.size()) + " entries"))
      << log.errors()[0];

  store->setInt("coins", 130);
  store->setFloat("later", 2.5f);
  store.reset();
  store = SqlitePreferenceStore::open(file);
  EXPECT_EQ(store->getInt("coins"), 130);
  EXPECT_EQ(store->getFloat("later"), 2.5f);
  EXPECT_EQ(log.errors().size(), 1u) << log.joined();
}

// Header fields SQLite takes on trust: one bad byte made the save read-only for good, refused
// it, or read its text as UTF-16.
TEST(SqliteSalvageTest, ADamagedHeaderByteLosesNothing) {
  struct Case {
    const char* name;
    std::size_t offset;
    char byte;
  };
  const Case cases[] = {
      {"write version", 18, 3}, {"read version", 19, 7}, {"text encoding", 59, 2},
      {"magic", 3, 'X'},        {"page size", 16, 0x20}, {"reserved bytes", 20, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const fs::path file = dir.path() / "prefs.db";
    writeProgress(file);
    patch(file, c.offset, c.byte);
    expectSalvagedAndWritable(file, kProgress);
  }
}

// The type check of the stored table, one byte off: no row of that type, and writes of it failed
// for good; rows of it, and the integrity check threw the whole save away.
TEST(SqliteSalvageTest, ADamagedTypeCheckIsCaughtWithOrWithoutRowsOfTheType) {
  for (const bool floatRows : {false, true}) {
    SCOPED_TRACE(floatRows ? "with float rows" : "without float rows");
    TempDir dir;
    const fs::path file = dir.path() / "prefs.db";
    nlohmann::json expected = {{"coins", 120}, {"name", "Ana"}};
    {
      auto store = SqlitePreferenceStore::open(file);
      store->setInt("coins", 120);
      store->setString("name", "Ana");
      if (floatRows) store->setFloat("speed", 1.5f);
    }
    if (floatRows) expected["speed"] = 1.5;
    patch(file, offsetOf(file, "'float'") + 3, '@');
    expectSalvagedAndWritable(file, expected);
  }
}

// Writes many entries over several levels of pages; returns the stored value of entry i.
std::string entryValue(int i) {
  return "value " + std::to_string(i) + std::string(i % 7 == 0 ? 5000 : 60, 'x');
}
constexpr int kEntries = 800;

void writeManyEntries(const fs::path& file) {
  auto store = SqlitePreferenceStore::open(file);
  store->batch([&] {
    for (int i = 0; i < kEntries; ++i) store->setString("entry " + std::to_string(i), entryValue(i));
  });
}

struct TablePage {
  std::int64_t number;
  std::int64_t cells;
};

// A page of the preference table of the given kind ("internal" or "leaf"), from the middle.
TablePage pageOf(const fs::path& file, const std::string& kind) {
  SqliteDatabase db(file, SqliteDatabase::Mode::Immutable);
  auto rows = db.prepare(
      "SELECT pageno, ncell FROM dbstat WHERE name = 'preferences' AND pagetype = ?1 "
      "ORDER BY pageno");
  rows.bind(1, kind);
  std::vector<TablePage> pages;
  while (rows.step()) pages.push_back({rows.columnInt(0), rows.columnInt(1)});
  EXPECT_FALSE(pages.empty()) << kind;
  return pages.empty() ? TablePage{0, 0} : pages[pages.size() / 2];
}

// Every entry that comes back is whole; at most `mayLose` are gone.
void expectSalvagedEntries(const SqlitePreferenceStore& store, int mayLose) {
  int lost = 0;
  for (int i = 0; i < kEntries; ++i) {
    const std::string key = "entry " + std::to_string(i);
    if (!store.hasKey(key)) {
      ++lost;
      continue;
    }
    EXPECT_EQ(store.getString(key), entryValue(i)) << key;
  }
  EXPECT_LE(lost, mayLose);
}

// One bad byte costs the rows on the page it hit, wherever it hits: a page of rows, the page that
// links them, or the schema that names the table.
TEST(SqliteSalvageTest, OneBadByteCostsOnlyTheRowsOfItsPage) {
  struct Case {
    const char* name;
    std::function<int(const fs::path&)> damage;  // returns how many entries it may cost
  };
  const Case cases[] = {
      {"a page of rows",
       [](const fs::path& file) {
         const TablePage page = pageOf(file, "leaf");
         patch(file, static_cast<std::size_t>(page.number - 1) * 4096, 0x55);
         return static_cast<int>(page.cells);
       }},
      {"the root linking every page",
       [](const fs::path& file) {
         const TablePage root = pageOf(file, "internal");
         patch(file, static_cast<std::size_t>(root.number - 1) * 4096, 0x55);
         return static_cast<int>(root.cells);
       }},
      {"the schema",
       [](const fs::path& file) {
         patch(file, offsetOf(file, "CREATE TABLE") + 2, '#');
         return 0;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const fs::path file = dir.path() / "prefs.db";
    writeManyEntries(file);
    const int mayLose = c.damage(file);
    ASSERT_LT(mayLose, kEntries / 4);

    LogCapture log;
    auto store = SqlitePreferenceStore::open(file);
    ASSERT_EQ(log.errors().size(), 1u) << log.joined();
    EXPECT_TRUE(contains(log.errors()[0], "salvaged")) << log.errors()[0];
    expectSalvagedEntries(*store, mayLose);
    store.reset();
    expectSalvagedEntries(*SqlitePreferenceStore::open(file), mayLose);
    EXPECT_EQ(log.errors().size(), 1u) << log.joined();
  }
}

TEST(SqliteSalvageTest, ATruncatedFileKeepsTheRowsOfThePagesLeft) {
  TempDir dir;
  const fs::path file = dir.path() / "prefs.db";
  writeManyEntries(file);
  fs::resize_file(file, fs::file_size(file) / 2);

  LogCapture log;
  auto store = SqlitePreferenceStore::open(file);
  ASSERT_EQ(log.errors().size(), 1u) << log.joined();
  EXPECT_GT(store->toJson().size(), std::size_t{kEntries / 4});
  expectSalvagedEntries(*store, kEntries);
}

// The last run was killed, so its latest writes are only in the WAL; the main file's header is
// then damaged. The WAL's commits are part of what is salvaged.
TEST(SqliteSalvageTest, CommitsStillInTheWalAreSalvaged) {
  TempDir dir;
  const fs::path file = dir.path() / "prefs.db";
  {
    TempDir live;
    auto store = SqlitePreferenceStore::open(live.path() / "prefs.db");
    store->setInt("coins", 100);
    store->setString("name", "Ana");
    store->setInt("coins", 120);
    store->setFloat("speed", 1.5f);
    ASSERT_GT(fs::file_size(live.path() / "prefs.db-wal"), 0u);
    for (const char* suffix : {"", "-wal"}) {
      fs::copy_file(live.path() / ("prefs.db" + std::string(suffix)), file.string() + suffix);
    }
  }
  patch(file, 18, 9);
  expectSalvagedAndWritable(file, kProgress);
}

// In a folder that cannot be written a damaged save cannot be moved aside: what can be read shows
// for the session and nothing on disk changes.
TEST(SqliteSalvageTest, ADamagedSaveInAReadOnlyFolderShowsWhatCanBeRead) {
  TempDir dir;
  const fs::path file = dir.path() / "prefs.db";
  writeProgress(file);
  patch(file, 19, 7);
  const auto before = filesIn(dir.path());

  LogCapture log;
  {
    ReadOnlyFolder readOnly(dir.path());
    auto store = SqlitePreferenceStore::open(file, [](const fs::path&) { return false; });
    EXPECT_TRUE(store->readOnly());
    EXPECT_EQ(store->toJson(), kProgress);
    ASSERT_EQ(log.errors().size(), 1u) << log.joined();
    EXPECT_TRUE(contains(log.errors()[0], "cannot be moved aside")) << log.errors()[0];
  }
  EXPECT_EQ(filesIn(dir.path()), before);
}

}  // namespace
}  // namespace engine
