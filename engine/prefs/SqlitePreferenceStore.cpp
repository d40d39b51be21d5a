#include "engine/prefs/SqlitePreferenceStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <limits>
#include <stdexcept>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/base/Log.h"
#include "engine/prefs/SqliteDatabase.h"
#include "engine/prefs/SqliteError.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view kCreateTable =
    "CREATE TABLE preferences (key TEXT PRIMARY KEY NOT NULL, "
    "type TEXT NOT NULL CHECK (type IN ('int', 'float', 'string')), value) WITHOUT ROWID";

// A file SQLite can read that is still not a preference store.
class DamagedFile : public std::runtime_error {
  using std::runtime_error::runtime_error;
};

template <class... Ts>
struct Overloaded : Ts... {
  using Ts::operator()...;
};
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

// A file SQLite cannot read as a database; only such a file is moved aside.
bool damaged(const SqliteError& error) {
  const int code = error.primaryCode();
  return code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
}

// Failures of a file that may be read but not written.
bool unwritable(const SqliteError& error) {
  const int code = error.primaryCode();
  return code == SQLITE_READONLY || code == SQLITE_CANTOPEN || code == SQLITE_PERM || code == SQLITE_AUTH;
}

const char* storageName(int sqliteType) {
  switch (sqliteType) {
    case SQLITE_INTEGER:
      return "an integer";
    case SQLITE_FLOAT:
      return "a real";
    case SQLITE_TEXT:
      return "text";
    case SQLITE_BLOB:
      return "a blob";
    default:
      return "null";
  }
}

// A key as it may appear in a log line: control bytes become '?', so a hostile file cannot forge
// lines.
std::string printable(std::string text) {
  for (char& c : text) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
  }
  return text;
}

// Reads the value of one row. A row this store would never have written gives nullopt and
// `problem` says what is wrong with it.
std::optional<PreferenceValue> rowValue(const SqliteStatement& row, std::string& problem) {
  if (row.columnType(0) == SQLITE_NULL) {
    problem = "it has no key";
    return std::nullopt;
  }
  const std::string type = row.columnText(1);
  const int storage = row.columnType(2);
  if (type == "int" && storage == SQLITE_INTEGER) {
    std::int64_t value = row.columnInt(2);
    if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max()) {
      return static_cast<int>(value);
    }
    problem = "its value " + std::to_string(value) + " is out of range";
    return std::nullopt;
  }
  if (type == "float") {
    // SQLite stores a NaN as NULL.
    if (storage == SQLITE_NULL) return std::numeric_limits<float>::quiet_NaN();
    if (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER) {
      return static_cast<float>(row.columnDouble(2));
    }
  }
  if (type == "string" && storage == SQLITE_TEXT) return row.columnText(2);
  problem = "its type is \"" + printable(type) + "\" and its value is " + storageName(storage);
  return std::nullopt;
}

// Checks that the database holds a preference store, or nothing at all (true: fresh). Reads only;
// throws DamagedFile or SqliteError.
bool checkStore(const SqliteDatabase& db) {
  std::vector<std::string> check = db.column("PRAGMA quick_check");
  if (check.size() != 1 || check.front() != "ok") {
    throw DamagedFile("integrity check failed: " +
                      (check.empty() ? std::string("no result") : check.front()));
  }
  if (db.column("SELECT name FROM sqlite_schema").empty()) return true;
  std::vector<std::string> columns =
      db.column("SELECT name || ':' || pk FROM pragma_table_info('preferences') ORDER BY cid");
  if (columns.empty()) throw DamagedFile("it holds no preferences table");
  if (columns != std::vector<std::string>{"key:1", "type:0", "value:0"}) {
    throw DamagedFile("its preferences table has the wrong columns");
  }
  return false;
}

// Loads every row this store could have written; the others stay on disk and this session
// ignores them.
void readRows(const SqliteDatabase& db, const fs::path& file, MapPreferenceStore::Entries& entries) {
  SqliteStatement rows = db.prepare("SELECT key, type, value FROM preferences");
  while (rows.step()) {
    std::string problem;
    std::optional<PreferenceValue> value = rowValue(rows, problem);
    if (!value) {
      logError("Preferences file ", file, ": skipped the entry \"", printable(rows.columnText(0)), "\" (",
               problem, ")");
      continue;
    }
    entries.insert_or_assign(rows.columnText(0), std::move(*value));
  }
}

std::string utcStamp() {
  std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
  return text;
}

// Renames the file and its journal companions to <file>.damaged-<UTC time>[-n]<companion suffix>,
// so SQLite still pairs them if someone renames the file back. Returns the new name of the file;
// throws fs::filesystem_error.
fs::path moveAside(const fs::path& file) {
  static constexpr const char* kCompanions[] = {"-wal", "-shm", "-journal"};
  const std::string base = file.string() + ".damaged-" + utcStamp();
  std::string target = base;
  auto taken = [](const std::string& name) {
    if (fs::exists(name)) return true;
    for (const char* suffix : kCompanions) {
      if (fs::exists(name + suffix)) return true;
    }
    return false;
  };
  for (int n = 2; taken(target); ++n) target = base + "-" + std::to_string(n);
  fs::rename(file, target);
  for (const char* suffix : kCompanions) {
    fs::path companion = file.string() + suffix;
    if (fs::exists(companion)) fs::rename(companion, target + suffix);
  }
  return target;
}

}  // namespace

struct SqlitePreferenceStore::Connection {
  explicit Connection(SqliteDatabase database)
      : db(std::move(database)),
        upsert(db.prepare("INSERT OR REPLACE INTO preferences (key, type, value) VALUES (?1, ?2, ?3)")),
        remove(db.prepare("DELETE FROM preferences WHERE key = ?1")),
        removeAll(db.prepare("DELETE FROM preferences")),
        savepoint(db.prepare("SAVEPOINT batch")),
        release(db.prepare("RELEASE batch")),
        rollbackTo(db.prepare("ROLLBACK TO batch")) {}

  // Declared first so that the statements are finalised before the connection closes.
  SqliteDatabase db;
  SqliteStatement upsert;
  SqliteStatement remove;
  SqliteStatement removeAll;
  SqliteStatement savepoint;
  SqliteStatement release;
  SqliteStatement rollbackTo;
};

SqlitePreferenceStore::SqlitePreferenceStore(OpenKey, fs::path file, Entries entries,
                                             std::unique_ptr<Connection> connection, bool readOnly)
    : MapPreferenceStore(std::move(entries)),
      file_(std::move(file)),
      connection_(std::move(connection)),
      readOnly_(readOnly) {}

SqlitePreferenceStore::~SqlitePreferenceStore() = default;

bool SqlitePreferenceStore::canWrite(const fs::path& file) {
  const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
  // SQLite makes its -wal and -shm beside the file: the folder must take a new file.
  std::string probe = (folder / (file.filename().string() + ".probe-XXXXXX")).string();
  const int fd = mkstemp(probe.data());
  if (fd < 0) return false;
  ::close(fd);
  ::unlink(probe.c_str());
  std::error_code ec;
  if (!fs::exists(file, ec)) return true;
  const int existing = ::open(file.c_str(), O_RDWR | O_CLOEXEC);
  if (existing < 0) return errno != EACCES && errno != EPERM && errno != EROFS;
  ::close(existing);
  return true;
}

std::unique_ptr<SqlitePreferenceStore> SqlitePreferenceStore::open(const fs::path& file,
                                                                   const WriteProbe& probe) {
  auto memoryOnly = [&file] {
    return std::make_unique<SqlitePreferenceStore>(OpenKey{}, file, Entries{}, nullptr);
  };

  std::error_code ec;
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
  if (ec) {
    logError("Cannot create the preferences folder ", file.parent_path(), " (", ec.message(),
             "); preference changes will not be saved");
    return memoryOnly();
  }
  if (probe && !probe(file)) return openReadOnly(file);

  std::string reason;
  try {
    Entries entries;
    auto connection = connect(file, entries);
    logDebug("Preferences: loaded ", entries.size(), " entries from ", file);
    return std::make_unique<SqlitePreferenceStore>(OpenKey{}, file, std::move(entries),
                                                   std::move(connection));
  } catch (const DamagedFile& error) {
    reason = error.what();
  } catch (const SqliteError& error) {
    if (!damaged(error)) {
      // Only a file SQLite cannot read as a database is damaged; one it may not write is still
      // the player's progress.
      if (unwritable(error) && fs::exists(file, ec)) return openReadOnly(file);
      logError("Cannot open the preferences file ", file, " (", error.what(),
               "); it is left untouched and preference changes will not be saved");
      return memoryOnly();
    }
    reason = error.what();
  } catch (const std::exception& error) {
    logError("Cannot open the preferences file ", file, " (", error.what(),
             "); it is left untouched and preference changes will not be saved");
    return memoryOnly();
  }

  if (!fs::exists(fs::symlink_status(file, ec))) {
    logError("Cannot create the preferences file ", file, " (", reason,
             "); preference changes will not be saved");
    return memoryOnly();
  }
  fs::path aside;
  try {
    aside = moveAside(file);
  } catch (const std::exception& error) {
    logError("Preferences file ", file, " is damaged (", reason, ") and could not be moved aside (",
             error.what(), "); preference changes will not be saved");
    return memoryOnly();
  }
  logError("Preferences file ", file, " is damaged (", reason, "); moved it to ", aside,
           " and started a fresh store");

  try {
    Entries entries;
    auto connection = connect(file, entries);
    return std::make_unique<SqlitePreferenceStore>(OpenKey{}, file, std::move(entries),
                                                   std::move(connection));
  } catch (const std::exception& error) {
    logError("Cannot create a fresh preferences file ", file, " (", error.what(),
             "); preference changes will not be saved");
    return memoryOnly();
  }
}

std::unique_ptr<SqlitePreferenceStore> SqlitePreferenceStore::openReadOnly(const fs::path& file) {
  auto store = [&file](Entries entries) {
    return std::make_unique<SqlitePreferenceStore>(OpenKey{}, file, std::move(entries), nullptr, true);
  };
  std::error_code ec;
  if (!fs::exists(file, ec)) {
    logWarning("The save folder ", file.parent_path(),
               " cannot be written; the game starts afresh and changes will not be kept");
    return store({});
  }
  // A WAL left by an interrupted run holds the latest changes: SQLite reads it (with the -shm that
  // came with it). Without one the main file is whole, and reading it as immutable needs no lock
  // and no companion file.
  const fs::path wal = file.string() + "-wal";
  const bool hasWal = fs::exists(wal, ec) && fs::file_size(wal, ec) > 0 && !ec;
  auto load = [&file](SqliteDatabase::Mode mode) {
    SqliteDatabase db(file, mode);
    Entries entries;
    if (!checkStore(db)) readRows(db, file, entries);
    return entries;
  };
  const std::string leftAlone = "; it is left as it is and changes will not be kept";
  try {
    Entries entries;
    try {
      entries = load(hasWal ? SqliteDatabase::Mode::ReadOnly : SqliteDatabase::Mode::Immutable);
    } catch (const SqliteError& error) {
      // SQLite cannot share the WAL without a -shm it may make: the main file alone, then.
      if (!hasWal || damaged(error)) throw;
      entries = load(SqliteDatabase::Mode::Immutable);
      logWarning("Preferences file ", file, ": its WAL cannot be read here (", error.what(),
                 "); the changes since its last checkpoint do not show");
    }
    logWarning("The save ", file, " cannot be written (read-only folder or file): its progress is shown, ",
               "but changes will not be kept");
    return store(std::move(entries));
  } catch (const DamagedFile& error) {
    logError("Preferences file ", file, " is damaged (", error.what(), ") and cannot be moved aside",
             leftAlone);
  } catch (const SqliteError& error) {
    if (damaged(error)) {
      logError("Preferences file ", file, " is damaged (", error.what(), ") and cannot be moved aside",
               leftAlone);
    } else {
      logError("Cannot read the preferences file ", file, " (", error.what(), ")", leftAlone);
    }
  }
  return store({});
}

std::unique_ptr<SqlitePreferenceStore::Connection> SqlitePreferenceStore::connect(const fs::path& file,
                                                                                  Entries& entries) {
  SqliteDatabase db(file);
  // Until the file has passed every check, closing must not fold the WAL into it.
  db.setCheckpointOnClose(false);
  db.exec("PRAGMA busy_timeout = 1000");

  // Read-only checks come first: nothing is written to a file before it has passed them.
  const bool fresh = checkStore(db);

  std::vector<std::string> mode = db.column("PRAGMA journal_mode = WAL");
  if (mode.empty() || mode.front() != "wal") {
    logError("Preferences file ", file, " could not switch to the WAL journal (mode ",
             mode.empty() ? std::string("unknown") : mode.front(), ")");
  }
  db.exec("PRAGMA synchronous = NORMAL");
  if (fresh) db.exec(std::string(kCreateTable));
  if (db.readOnly()) {
    logError("Preferences file ", file, " is read-only; preference changes will not be saved");
  }

  auto connection = std::make_unique<Connection>(std::move(db));
  readRows(connection->db, file, entries);
  connection->db.setCheckpointOnClose(true);
  return connection;
}

void SqlitePreferenceStore::refuseWrite() {
  if (!readOnly_ || refusalLogged_) return;
  refusalLogged_ = true;
  logWarning("Preference changes are not saved: ", file_,
             " cannot be written; they last until the game ends");
}

void SqlitePreferenceStore::persistSet(const std::string& key, const PreferenceValue& value) {
  refuseWrite();
  if (!writing()) return;
  SqliteStatement& upsert = connection_->upsert;
  try {
    upsert.reset().bind(1, key);
    std::visit(Overloaded{
                   [&upsert](int v) { upsert.bind(2, "int").bind(3, std::int64_t{v}); },
                   [&upsert](float v) { upsert.bind(2, "float").bind(3, double{v}); },
                   [&upsert](const std::string& v) { upsert.bind(2, "string").bind(3, v); },
               },
               value);
    upsert.execute();
  } catch (const SqliteError& error) {
    writeFailed("save the preference \"" + printable(key) + "\"", error);
  }
}

void SqlitePreferenceStore::persistDelete(const std::string& key) {
  refuseWrite();
  if (!writing()) return;
  try {
    connection_->remove.reset().bind(1, key).execute();
  } catch (const SqliteError& error) {
    writeFailed("delete the preference \"" + printable(key) + "\"", error);
  }
}

void SqlitePreferenceStore::persistDeleteAll() {
  refuseWrite();
  if (!writing()) return;
  try {
    connection_->removeAll.execute();
  } catch (const SqliteError& error) {
    writeFailed("delete all preferences", error);
  }
}

void SqlitePreferenceStore::persistBatchBegin() {
  if (!writing()) return;
  try {
    connection_->savepoint.execute();
  } catch (const SqliteError& error) {
    writeFailed("start a batch", error);
  }
}

void SqlitePreferenceStore::persistBatchCommit() {
  if (writing()) {
    try {
      connection_->release.execute();
    } catch (const SqliteError& error) {
      writeFailed("commit a batch", error);
    }
  }
  if (batchDepth() == 1) endBatch();
}

void SqlitePreferenceStore::persistBatchRollback() {
  if (writing()) {
    try {
      connection_->rollbackTo.execute();
      connection_->release.execute();
    } catch (const SqliteError& error) {
      logError("Could not roll back a batch in ", file_, " (", error.what(),
               "); the whole outermost batch is abandoned on disk");
      batchFailed_ = true;
      abandonTransaction();
    }
  }
  if (batchDepth() == 1) endBatch();
}

void SqlitePreferenceStore::writeFailed(const std::string& what, const SqliteError& error) {
  if (batchDepth() == 0) {
    logError("Could not ", what, " in ", file_, " (", error.what(), "); the change is kept in memory only");
    return;
  }
  logError("Could not ", what, " in ", file_, " (", error.what(),
           "); the batch is not saved and its changes are kept in memory only");
  // Committing what is left would put part of the batch on disk.
  batchFailed_ = true;
  abandonTransaction();
}

void SqlitePreferenceStore::endBatch() {
  batchFailed_ = false;
  abandonTransaction();
}

void SqlitePreferenceStore::abandonTransaction() {
  if (!connection_ || !connection_->db.inTransaction()) return;
  try {
    connection_->db.exec("ROLLBACK");
  } catch (const SqliteError& error) {
    logError("Could not roll back an unfinished change in ", file_, " (", error.what(), ")");
  }
}

}  // namespace engine
