#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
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

// A healthy store of `count` entries, closed cleanly.
void writeStore(const fs::path& file, int count) {
  auto store = SqlitePreferenceStore::open(file);
  store->batch([&] {
    for (int i = 0; i < count; ++i) store->setString("key " + std::to_string(i), std::string(200, 'v'));
  });
}

void truncateTo(const fs::path& file, std::uintmax_t size) { fs::resize_file(file, size); }

struct DamageCase {
  const char* name;
  std::function<void(const fs::path& file)> damage;
  nlohmann::json salvaged = nlohmann::json::object();  // what can still be read of it
};

// The damaged file, its companions included, is renamed aside byte for byte; a fresh store starts
// with what could be read of it and stays healthy after the next reopen.
TEST(SqlitePreferenceStoreDamageTest, DamagedFileIsMovedAsideAndPlayGoesOnFromWhatCanBeRead) {
  const std::vector<DamageCase> cases = {
      {"garbage bytes",
       [](const fs::path& file) {
         std::string garbage;
         while (garbage.size() < 8192) garbage += "this is not a database, only a save gone bad; ";
         writeBytes(file, garbage);
       }},
      {"truncated inside the header",
       [](const fs::path& file) {
         writeStore(file, 10);
         truncateTo(file, 60);
       }},
      {"unrelated tables",
       [](const fs::path& file) { SqliteDatabase(file).exec("CREATE TABLE scores (x INTEGER)"); }},
      {"preferences table with other columns",
       [](const fs::path& file) {
         SqliteDatabase(file).exec(
             "CREATE TABLE preferences (key TEXT PRIMARY KEY, value);"
             "INSERT INTO preferences VALUES ('coins', 5)");
       }},
      {"preferences table whose key is not unique",
       [](const fs::path& file) {
         SqliteDatabase(file).exec("CREATE TABLE preferences (key TEXT, type TEXT, value)");
       }},
      {"garbage beside a live WAL",
       [](const fs::path& file) {
         // A WAL copied from an open store: it holds the table's page but not the header page,
         // which the damaged main file still has to supply.
         TempDir other;
         writeStore(other.path() / "prefs.db", 1);
         auto store = SqlitePreferenceStore::open(other.path() / "prefs.db");
         store->setInt("coins", 5);
         fs::copy_file(other.path() / "prefs.db-wal", file.string() + "-wal");
         writeBytes(file, std::string(4096, '\x7f'));
       },
       {{"coins", 5}, {"key 0", std::string(200, 'v')}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const fs::path file = dir.path() / "prefs.db";
    c.damage(file);
    const auto before = filesIn(dir.path());

    LogCapture log;
    auto store = SqlitePreferenceStore::open(file);
    ASSERT_TRUE(store->persistent());
    EXPECT_EQ(store->toJson(), c.salvaged);
    ASSERT_EQ(log.errors().size(), 1u) << log.joined();
    EXPECT_TRUE(contains(log.errors()[0], file.string() + "\" is damaged")) << log.errors()[0];
    EXPECT_TRUE(contains(log.errors()[0], "moved it to")) << log.errors()[0];

    std::vector<std::string> aside;
    for (const auto& [name, bytes] : filesIn(dir.path())) {
      if (name.starts_with("prefs.db.damaged-") && !name.ends_with("-wal") && !name.ends_with("-shm") &&
          !name.ends_with("-journal")) {
        aside.push_back(name);
      }
    }
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_TRUE(contains(log.errors()[0], aside[0]));
    for (const auto& [name, bytes] : before) {
      const fs::path moved = dir.path() / (aside[0] + name.substr(std::string("prefs.db").size()));
      ASSERT_TRUE(fs::exists(moved)) << moved;
      EXPECT_TRUE(readBytes(moved) == bytes) << moved << " differs from the damaged original";
    }

    store->setInt("coins", 3);
    store.reset();
    store = SqlitePreferenceStore::open(file);
    EXPECT_EQ(store->getInt("coins"), 3);
    EXPECT_EQ(store->toJson().size(), c.salvaged.size() + (c.salvaged.contains("coins") ? 0 : 1));
    EXPECT_EQ(log.errors().size(), 1u) << log.joined();
  }
}

TEST(SqlitePreferenceStoreDamageTest, DamagedFilesNeverOverwriteEarlierOnes) {
  TempDir dir;
  const fs::path file = dir.path() / "prefs.db";
  LogCapture log;
  for (int i = 0; i < 3; ++i) {
    writeBytes(file, "garbage " + std::to_string(i) + std::string(600, '#'));
    SqlitePreferenceStore::open(file);
  }
  int aside = 0;
  for (const auto& [name, bytes] : filesIn(dir.path())) {
    if (name.starts_with("prefs.db.damaged-")) ++aside;
  }
  EXPECT_EQ(aside, 3);
}

TEST(SqlitePreferenceStoreDamageTest, RowsOfUnknownShapeAreSkippedButKeptOnDisk) {
  TempDir dir;
  const fs::path file = dir.path() / "prefs.db";
  SqlitePreferenceStore::open(file)->setInt("coins", 12);
  SqliteDatabase(file).exec(
      "INSERT INTO preferences VALUES ('nan', 'float', NULL), ('text as int', 'int', '12'),"
      " ('too big', 'int', 1099511627776), ('blob', 'string', x'00ff')");

  LogCapture log;
  auto store = SqlitePreferenceStore::open(file);
  EXPECT_EQ(store->getInt("coins"), 12);
  EXPECT_TRUE(std::isnan(store->getFloat("nan")));
  EXPECT_EQ(store->toJson().size(), 2u);
  ASSERT_EQ(log.errors().size(), 3u) << log.joined();
  for (const char* key : {"text as int", "too big", "blob"}) {
    EXPECT_TRUE(contains(log.joined(), std::string("\"") + key + "\"")) << key;
  }
  store.reset();
  EXPECT_EQ(SqliteDatabase(file).column("SELECT count(*) FROM preferences"), std::vector<std::string>{"5"});
  EXPECT_EQ(filesIn(dir.path()).size(), 1u);
}

TEST(SqlitePreferenceStoreTest, UnusableFolderRunsInMemoryAndSaysSo) {
  TempDir dir;
  const fs::path blocker = dir.path() / "blocker";
  writeBytes(blocker, "a file where the folder should be");
  LogCapture log;
  auto store = SqlitePreferenceStore::open(blocker / "prefs.db");
  EXPECT_FALSE(store->persistent());
  ASSERT_EQ(log.errors().size(), 1u);
  EXPECT_TRUE(contains(log.errors()[0], "will not be saved")) << log.errors()[0];
  store->setInt("coins", 4);
  EXPECT_EQ(store->getInt("coins"), 4);
  EXPECT_EQ(readBytes(blocker), "a file where the folder should be");
}

// Every line logged while it lives, warnings included.
class AllLines {
 public:
  AllLines()
      : previous_(Log::setSink([this](LogLevel level, std::string_view line) {
          (level == LogLevel::Warning ? warnings
           : level == LogLevel::Error ? errors
                                      : debug)
              .emplace_back(line);
        })) {}
  ~AllLines() { Log::setSink(std::move(previous_)); }
  AllLines(const AllLines&) = delete;
  AllLines& operator=(const AllLines&) = delete;

  std::vector<std::string> debug, warnings, errors;

 private:
  Log::Sink previous_;
};

// Nothing moved aside, nothing created, not a byte changed.
void expectUntouched(const std::map<std::string, std::string>& before,
                     const std::map<std::string, std::string>& after) {
  EXPECT_EQ(after.size(), before.size());
  for (const auto& [name, bytes] : before) {
    ASSERT_TRUE(after.count(name)) << name << " is gone";
    // SQLite may rewrite the shared-memory index of a WAL it reads; it holds no data.
    if (!name.ends_with("-shm")) {
      EXPECT_TRUE(after.at(name) == bytes) << name << " changed";
    }
  }
}

// A save in a folder that cannot be written (a read-only mount, a save copied off a backup) is
// the player's progress, not damage: it shows, changes stay in memory with a warning, and the
// folder is left exactly as it was. Root writes through mode bits, so there the folder counts as
// read-only through the probe alone.
TEST(SqlitePreferenceStoreTest, ASaveThatCannotBeWrittenOpensReadOnly) {
  struct Case {
    const char* name;
    bool walLeftBehind;  // the last run was killed before it could fold its WAL in
  };
  for (const Case& c : {Case{"closed cleanly", false}, Case{"WAL left by a killed run", true}}) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const fs::path file = dir.path() / "prefs.db";
    if (c.walLeftBehind) {
      TempDir live;
      auto store = SqlitePreferenceStore::open(live.path() / "prefs.db");
      store->setInt("coins", 120);
      store->setString("name", "Ana");
      for (const char* suffix : {"", "-wal", "-shm"}) {
        fs::copy_file(live.path() / ("prefs.db" + std::string(suffix)), file.string() + suffix);
      }
    } else {
      auto store = SqlitePreferenceStore::open(file);
      store->setInt("coins", 120);
      store->setString("name", "Ana");
    }
    const auto before = filesIn(dir.path());

    std::unique_ptr<SqlitePreferenceStore> store;
    AllLines log;
    {
      ReadOnlyFolder readOnly(dir.path());
      SqlitePreferenceStore::WriteProbe probe = &SqlitePreferenceStore::canWrite;
      if (SqlitePreferenceStore::canWrite(file)) probe = [](const fs::path&) { return false; };
      store = SqlitePreferenceStore::open(file, probe);
      EXPECT_TRUE(store->readOnly());
      EXPECT_FALSE(store->persistent());
      EXPECT_EQ(store->toJson(), (nlohmann::json{{"coins", 120}, {"name", "Ana"}}));
      EXPECT_TRUE(log.errors.empty()) << log.errors.front();
      ASSERT_EQ(log.warnings.size(), 1u);
      EXPECT_TRUE(contains(log.warnings[0], "changes will not be kept")) << log.warnings[0];

      // A change lasts for the session; it is refused on disk with one warning, not one a write.
      store->setInt("coins", 5);
      store->batch([&] { store->setInt("gems", 2); });
      EXPECT_EQ(store->getInt("coins"), 5);
      ASSERT_EQ(log.warnings.size(), 2u);
      EXPECT_TRUE(contains(log.warnings[1], "not saved")) << log.warnings[1];
      store.reset();
    }

    expectUntouched(before, filesIn(dir.path()));
    EXPECT_EQ(SqlitePreferenceStore::open(file)->getInt("coins"), 120);
  }
}

// Seals a folder with the file system's immutable flag: no file can be made or removed in it, by
// root either, while the files in it stay writable. sealed() is false where the file system or the
// process cannot set the flag.
class SealedFolder {
 public:
  explicit SealedFolder(const fs::path& folder)
      : fd_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    int flags = 0;
    if (fd_ >= 0 && ioctl(fd_, FS_IOC_GETFLAGS, &flags) == 0) {
      flags |= FS_IMMUTABLE_FL;
      sealed_ = ioctl(fd_, FS_IOC_SETFLAGS, &flags) == 0;
    }
  }
  ~SealedFolder() {
    int flags = 0;
    if (sealed_ && ioctl(fd_, FS_IOC_GETFLAGS, &flags) == 0) {
      flags &= ~FS_IMMUTABLE_FL;
      ioctl(fd_, FS_IOC_SETFLAGS, &flags);
    }
    if (fd_ >= 0) ::close(fd_);
  }
  SealedFolder(const SealedFolder&) = delete;
  SealedFolder& operator=(const SealedFolder&) = delete;

  bool sealed() const { return sealed_; }

 private:
  int fd_;
  bool sealed_ = false;
};

// A plain open takes a save closed cleanly as writable without a trial file and lets SQLite, making
// its WAL, find out otherwise. In a folder that takes no new file the save must still open
// read-only with its progress and one warning, leaving every file as it was, however the last run
// ended.
TEST(SqlitePreferenceStoreTest, ASaveInAFolderThatTakesNoNewFileOpensReadOnlyWithoutAProbe) {
  for (const bool walLeftBehind : {false, true}) {
    SCOPED_TRACE(walLeftBehind ? "WAL left by a killed run" : "closed cleanly");
    TempDir dir;
    const fs::path file = dir.path() / "prefs.db";
    {
      TempDir live;
      auto store = SqlitePreferenceStore::open(walLeftBehind ? live.path() / "prefs.db" : file);
      store->setInt("coins", 120);
      if (walLeftBehind) {
        for (const char* suffix : {"", "-wal", "-shm"}) {
          fs::copy_file(live.path() / ("prefs.db" + std::string(suffix)), file.string() + suffix);
        }
      }
    }
    const auto before = filesIn(dir.path());

    AllLines log;
    {
      SealedFolder sealed(dir.path());
      if (!sealed.sealed()) GTEST_SKIP() << "this file system cannot seal a folder";
      ASSERT_FALSE(SqlitePreferenceStore::canWrite(file));
      auto store = SqlitePreferenceStore::open(file);
      EXPECT_TRUE(store->readOnly());
      EXPECT_EQ(store->toJson(), (nlohmann::json{{"coins", 120}}));
      EXPECT_TRUE(log.errors.empty()) << log.errors.front();
      ASSERT_EQ(log.warnings.size(), 1u);
      EXPECT_TRUE(contains(log.warnings[0], "changes will not be kept")) << log.warnings[0];
      store->setInt("coins", 5);
    }

    expectUntouched(before, filesIn(dir.path()));
  }
}

TEST(SqlitePreferenceStoreTest, CreatesParentFolders) {
  TempDir dir;
  const fs::path file = dir.path() / "a" / "b" / "prefs.db";
  SqlitePreferenceStore::open(file)->setInt("coins", 1);
  EXPECT_EQ(SqlitePreferenceStore::open(file)->getInt("coins"), 1);
}

// Caps the size of files this process may write, as a full disk would; writes past it fail
// with EFBIG instead of raising SIGXFSZ.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    previousHandler_ = signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    signal(SIGXFSZ, previousHandler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit saved_{};
  sighandler_t previousHandler_;
};

TEST(SqlitePreferenceStoreTest, FailedWritesAreLoggedKeptInMemoryAndDoNotJamTheStore) {
  TempDir dir;
  const fs::path file = dir.path() / "prefs.db";
  auto store = SqlitePreferenceStore::open(file);
  store->setInt("before", 1);
  const std::string big(2 << 20, 'b');

  LogCapture log;
  {
    FileSizeLimit full(256 * 1024);
    store->setString("big", big);
    EXPECT_EQ(log.errors().size(), 1u) << log.joined();
    store->batch([&] {
      store->setInt("batch small", 1);
      store->setString("batch big", big);
      store->setInt("batch last", 2);
    });
    EXPECT_EQ(log.errors().size(), 2u) << log.joined();
  }
  for (const auto& line : log.errors()) {
    EXPECT_TRUE(contains(line, "kept in memory only")) << line;
  }
  EXPECT_EQ(store->getString("big"), big);
  EXPECT_EQ(store->getInt("batch last"), 2);

  store->setInt("after", 3);
  store->batch([&] { store->setInt("after batch", 4); });
  EXPECT_EQ(log.errors().size(), 2u) << log.joined();

  store.reset();
  store = SqlitePreferenceStore::open(file);
  // On disk a failed batch is all or nothing.
  EXPECT_EQ(store->toJson(), (nlohmann::json{{"before", 1}, {"after", 3}, {"after batch", 4}}));
}

// Start-up sets many keys to the values they hold: those sets must not cost a commit. The WAL,
// empty after a reopen, shows whether anything was written.
TEST(SqlitePreferenceStoreTest, SettingTheValueAKeyHoldsWritesNothing) {
  struct Case {
    const char* name;
    std::function<void(PreferenceStore&)> set;
    bool writes;
  };
  const std::vector<Case> cases = {
      {"same int", [](PreferenceStore& s) { s.setInt("coins", 5); }, false},
      {"same string", [](PreferenceStore& s) { s.setString("name", "Ana"); }, false},
      {"same float", [](PreferenceStore& s) { s.setFloat("volume", 0.0f); }, false},
      {"NaN again", [](PreferenceStore& s) { s.setFloat("nan", std::nanf("")); }, false},
      {"same values in a batch",
       [](PreferenceStore& s) {
         s.batch([&s] {
           s.setInt("coins", 5);
           s.setString("name", "Ana");
         });
       },
       false},
      {"another int", [](PreferenceStore& s) { s.setInt("coins", 6); }, true},
      {"the same number as a float", [](PreferenceStore& s) { s.setFloat("coins", 5.0f); }, true},
      {"minus zero over zero", [](PreferenceStore& s) { s.setFloat("volume", -0.0f); }, true},
      {"a key not yet held", [](PreferenceStore& s) { s.setInt("gems", 0); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const fs::path file = dir.path() / "prefs.db";
    {
      auto store = SqlitePreferenceStore::open(file);
      store->setInt("coins", 5);
      store->setString("name", "Ana");
      store->setFloat("volume", 0.0f);
      store->setFloat("nan", std::nanf(""));
    }
    auto store = SqlitePreferenceStore::open(file);
    const fs::path wal = file.string() + "-wal";
    ASSERT_EQ(fs::file_size(wal), 0u);
    c.set(*store);
    EXPECT_EQ(fs::file_size(wal) > 0, c.writes);
  }
}

// A write that failed leaves memory ahead of the disk: setting the same value again must write it.
TEST(SqlitePreferenceStoreTest, ASetThatFailedIsWrittenByTheNextSetOfTheSameValue) {
  TempDir dir;
  const fs::path file = dir.path() / "prefs.db";
  auto store = SqlitePreferenceStore::open(file);
  const std::string big(512 * 1024, 'b');
  LogCapture log;
  {
    FileSizeLimit full(256 * 1024);
    store->setString("big", big);
    store->batch([&] {
      store->setInt("batch small", 1);
      store->setString("batch big", big);
    });
  }
  ASSERT_EQ(log.errors().size(), 2u) << log.joined();

  store->setString("big", big);
  store->setInt("batch small", 1);
  store.reset();
  store = SqlitePreferenceStore::open(file);
  EXPECT_TRUE(store->getString("big") == big) << "the retried string is not on disk";
  EXPECT_EQ(store->getInt("batch small"), 1);
  EXPECT_FALSE(store->hasKey("batch big"));
  EXPECT_EQ(log.errors().size(), 2u) << log.joined();
}

// The child writes and reports each write once its setter has returned; the parent kills it
// mid-run. Every reported write must be on disk, and the batch that was under way must be whole
// or absent.
TEST(SqlitePreferenceStoreCrashTest, EveryReturnedWriteSurvivesAKill) {
  TempDir dir;
  const fs::path file = dir.path() / "prefs.db";
  constexpr int kKillAfter = 400;
  int pipeFds[2];
  ASSERT_EQ(pipe(pipeFds), 0);

  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(pipeFds[0]);
    auto store = SqlitePreferenceStore::open(file);
    for (int i = 0; i < 10'000'000; ++i) {
      switch (i % 3) {
        case 0:
          store->setInt("int " + std::to_string(i), i);
          break;
        case 1:
          store->setString("string " + std::to_string(i), std::to_string(i));
          break;
        default:
          store->batch([&] {
            store->setInt("batch a " + std::to_string(i), i);
            store->setFloat("batch b " + std::to_string(i), i + 0.5f);
          });
      }
      const int done = i + 1;
      if (write(pipeFds[1], &done, sizeof done) != sizeof done) _exit(2);
    }
    _exit(0);
  }

  close(pipeFds[1]);
  int reported = 0;
  int value = 0;
  while (reported < kKillAfter && read(pipeFds[0], &value, sizeof value) == sizeof value) {
    reported = value;
  }
  kill(child, SIGKILL);
  // Reports already in the pipe were made before the kill.
  while (read(pipeFds[0], &value, sizeof value) == sizeof value) reported = value;
  close(pipeFds[0]);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child was not killed mid-run";
  ASSERT_GE(reported, kKillAfter);

  LogCapture log;
  auto store = SqlitePreferenceStore::open(file);
  EXPECT_TRUE(log.errors().empty()) << log.joined();
  int missing = 0;
  for (int i = 0; i < reported; ++i) {
    const std::string n = std::to_string(i);
    bool ok = false;
    switch (i % 3) {
      case 0:
        ok = store->getInt("int " + n, -1) == i;
        break;
      case 1:
        ok = store->getString("string " + n) == n;
        break;
      default:
        ok = store->getInt("batch a " + n, -1) == i && store->getFloat("batch b " + n) == i + 0.5f;
    }
    if (!ok && ++missing <= 5) ADD_FAILURE() << "write " << i << " of " << reported << " is lost";
  }
  EXPECT_EQ(missing, 0);
  const std::string next = std::to_string(reported);
  EXPECT_EQ(store->hasKey("batch a " + next), store->hasKey("batch b " + next));
}

}  // namespace
}  // namespace engine
