#include "engine/prefs/SqlitePreferenceStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <fstream>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/base/Log.h"
#include "engine/prefs/SqliteDatabase.h"
#include "engine/prefs/SqliteError.h"
#include "engine/prefs/SqliteSalvage.h"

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

// A file SQLite will only read, though nothing outside it stops a write: damage, unless the file
// itself turns out to be read-only.
class OpensReadOnly : public DamagedFile {
  using DamagedFile::DamagedFile;
};

// The files SQLite keeps beside a database while it is open, or after a run that did not close it.
constexpr const char* kCompanions[] = {"-wal", "-shm", "-journal"};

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

// A key as it may appear in a log line: control bytes become '?', so a hostile file cannot forge
// lines.
std::string printable(std::string text) {
  for (char& c : text) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
  }
  return text;
}

using Storage = StoredField::Storage;

StoredField storedField(const SqliteStatement& row, int column) {
  StoredField field;
  switch (row.columnType(column)) {
    case SQLITE_INTEGER:
      field.storage = Storage::Integer;
      field.integer = row.columnInt(column);
      break;
    case SQLITE_FLOAT:
      field.storage = Storage::Real;
      field.real = row.columnDouble(column);
      break;
    case SQLITE_TEXT:
    case SQLITE_BLOB:
      field.storage = row.columnType(column) == SQLITE_TEXT ? Storage::Text : Storage::Blob;
      field.bytes = row.columnText(column);
      break;
    default:
      break;
  }
  return field;
}

// A field read as text, as SQLite would convert it.
std::string fieldText(const StoredField& field) {
  switch (field.storage) {
    case Storage::Integer:
      return std::to_string(field.integer);
    case Storage::Real:
      return std::to_string(field.real);
    case Storage::Text:
    case Storage::Blob:
      return field.bytes;
    case Storage::Null:
      break;
  }
  return {};
}

const char* storageName(Storage storage) {
  switch (storage) {
    case Storage::Integer:
      return "an integer";
    case Storage::Real:
      return "a real";
    case Storage::Text:
      return "text";
    case Storage::Blob:
      return "a blob";
    case Storage::Null:
      break;
  }
  return "null";
}

// Reads the value of one row. A row this store would never have written gives nullopt and
// `problem` says what is wrong with it.
std::optional<PreferenceValue> rowValue(const StoredField& key, const StoredField& typeField,
                                        const StoredField& value, std::string& problem) {
  if (key.storage == Storage::Null) {
    problem = "it has no key";
    return std::nullopt;
  }
  const std::string type = fieldText(typeField);
  if (type == "int" && value.storage == Storage::Integer) {
    if (value.integer >= std::numeric_limits<int>::min() &&
        value.integer <= std::numeric_limits<int>::max()) {
      return static_cast<int>(value.integer);
    }
    problem = "its value " + std::to_string(value.integer) + " is out of range";
    return std::nullopt;
  }
  if (type == "float") {
    // SQLite stores a NaN as NULL.
    if (value.storage == Storage::Null) return std::numeric_limits<float>::quiet_NaN();
    if (value.storage == Storage::Real) return static_cast<float>(value.real);
    if (value.storage == Storage::Integer) return static_cast<float>(value.integer);
  }
  if (type == "string" && value.storage == Storage::Text) return value.bytes;
  problem = "its type is \"" + printable(type) + "\" and its value is " + storageName(value.storage);
  return std::nullopt;
}

// What is wrong with the fields of the file header that SQLite trusts as they stand, where one
// damaged byte makes the store read-only for good, misreads its text or refuses it; empty when
// the header is one this engine writes. A file too short to hold a header is SQLite's to judge.
std::string headerProblem(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::array<unsigned char, 100> h{};
  if (!in.read(reinterpret_cast<char*>(h.data()), h.size())) return {};
  auto be32 = [&h](std::size_t at) {
    return (std::uint32_t{h[at]} << 24) | (std::uint32_t{h[at + 1]} << 16) | (std::uint32_t{h[at + 2]} << 8) |
           h[at + 3];
  };
  if (std::memcmp(h.data(), "SQLite format 3", 16) != 0) return "its header does not name an SQLite file";
  const std::uint32_t pageField = (std::uint32_t{h[16]} << 8) | h[17];
  const std::uint32_t pageSize = pageField == 1 ? 65536 : pageField;
  if (pageSize < 512 || (pageSize & (pageSize - 1)) != 0) return "its header's page size is damaged";
  if (h[18] < 1 || h[18] > 2) return "its header's write version is " + std::to_string(h[18]);
  if (h[19] < 1 || h[19] > 2) return "its header's read version is " + std::to_string(h[19]);
  if (h[20] != 0 || h[21] != 64 || h[22] != 32 || h[23] != 32) return "its header's page layout is damaged";
  if (be32(44) > 4) return "its header's schema format is " + std::to_string(be32(44));
  // 0 until the first table; this store always writes UTF-8.
  if (be32(56) > 1) return "its header's text encoding is damaged";
  return {};
}

// Checks that the database holds a preference store, or nothing at all (true: fresh). Reads only;
// throws DamagedFile or SqliteError.
bool checkStore(const SqliteDatabase& db) {
  std::vector<std::string> check = db.column("PRAGMA quick_check");
  if (check.size() != 1 || check.front() != "ok") {
    throw DamagedFile("integrity check failed: " +
                      (check.empty() ? std::string("no result") : check.front()));
  }
  // The whole schema, not just the columns: a damaged byte in a constraint would refuse every
  // write of one type, and an object of any other kind is not ours.
  std::vector<std::string> schema =
      db.column("SELECT type || ':' || name || ':' || tbl_name || ':' || ifnull(sql, '') FROM sqlite_schema");
  if (schema.empty()) return true;
  if (schema == std::vector<std::string>{"table:preferences:preferences:" + std::string(kCreateTable)}) {
    return false;
  }
  if (db.column("SELECT name FROM sqlite_schema WHERE name = 'preferences'").empty()) {
    throw DamagedFile("it holds no preferences table");
  }
  throw DamagedFile("its schema is not the preference store's");
}

// Loads every row this store could have written; the others stay on disk and this session
// ignores them.
void readRows(const SqliteDatabase& db, const fs::path& file, MapPreferenceStore::Entries& entries) {
  SqliteStatement rows = db.prepare("SELECT key, type, value FROM preferences");
  while (rows.step()) {
    std::string problem;
    std::optional<PreferenceValue> value =
        rowValue(storedField(rows, 0), storedField(rows, 1), storedField(rows, 2), problem);
    if (!value) {
      logError("Preferences file ", file, ": skipped the entry \"", printable(rows.columnText(0)), "\" (",
               problem, ")");
      continue;
    }
    entries.insert_or_assign(rows.columnText(0), std::move(*value));
  }
}

// Every entry that can still be read from a damaged file, and a few words on how it went for the
// log line.
struct Salvaged {
  MapPreferenceStore::Entries entries;
  std::string summary;
};

Salvaged salvage(const fs::path& file) {
  const SqliteSalvage::Result found = SqliteSalvage::read(file);
  Salvaged result;
  int unreadable = found.badCells;
  for (const auto& row : found.rows) {
    std::string problem;
    if (auto value = rowValue(row.key, row.type, row.value, problem)) {
      result.entries.insert_or_assign(row.key.bytes, std::move(*value));
    } else {
      ++unreadable;
    }
  }
  if (result.entries.empty()) {
    result.summary = "no entry in it could be read";
  } else {
    result.summary = "salvaged " + std::to_string(result.entries.size()) + " entries";
    if (found.fromLoosePages > 0) {
      result.summary +=
          " (" + std::to_string(found.fromLoosePages) + " from pages its table no longer reaches)";
    }
  }
  if (unreadable > 0) result.summary += ", " + std::to_string(unreadable) + " could not be read";
  return result;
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
  explicit Connection(SqliteDatabase database) : db(std::move(database)) {}

  // Each statement is prepared at its first use: a start that changes nothing needs none.
  SqliteStatement& upsert() {
    return prepared(upsert_, "INSERT OR REPLACE INTO preferences (key, type, value) VALUES (?1, ?2, ?3)");
  }
  SqliteStatement& remove() { return prepared(remove_, "DELETE FROM preferences WHERE key = ?1"); }
  SqliteStatement& removeAll() { return prepared(removeAll_, "DELETE FROM preferences"); }
  SqliteStatement& savepoint() { return prepared(savepoint_, "SAVEPOINT batch"); }
  SqliteStatement& release() { return prepared(release_, "RELEASE batch"); }
  SqliteStatement& rollbackTo() { return prepared(rollbackTo_, "ROLLBACK TO batch"); }

  // Declared first so that the statements are finalised before the connection closes.
  SqliteDatabase db;

 private:
  SqliteStatement& prepared(std::optional<SqliteStatement>& slot, std::string_view sql) {
    if (!slot) slot.emplace(db.prepare(sql));
    return *slot;
  }

  std::optional<SqliteStatement> upsert_;
  std::optional<SqliteStatement> remove_;
  std::optional<SqliteStatement> removeAll_;
  std::optional<SqliteStatement> savepoint_;
  std::optional<SqliteStatement> release_;
  std::optional<SqliteStatement> rollbackTo_;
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

bool SqlitePreferenceStore::canReopen(const fs::path& file) {
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) return canWrite(file);
  // A WAL or journal left behind is used as it is found, with no new file made that would show
  // whether the folder takes one.
  for (const char* suffix : kCompanions) {
    if (fs::exists(file.string() + suffix, ec) || ec) return canWrite(file);
  }
  const int fd = ::open(file.c_str(), O_RDWR | O_CLOEXEC);
  if (fd < 0) return canWrite(file);
  ::close(fd);
  return true;
}

std::unique_ptr<SqlitePreferenceStore> SqlitePreferenceStore::open(const fs::path& file) {
  return open(file, &SqlitePreferenceStore::canReopen);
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
  } catch (const OpensReadOnly& error) {
    // The probe passed, but the file may have turned read-only since; only then is it not damage.
    if (!canWrite(file)) return openReadOnly(file);
    reason = error.what();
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
  Salvaged salvaged = salvage(aside);
  std::unique_ptr<SqlitePreferenceStore> store;
  try {
    Entries fresh;
    auto connection = connect(file, fresh);
    store = std::make_unique<SqlitePreferenceStore>(OpenKey{}, file, std::move(salvaged.entries),
                                                    std::move(connection));
  } catch (const std::exception& error) {
    logError("Preferences file ", file, " is damaged (", reason, "); moved it to ", aside,
             ", but cannot create a fresh one (", error.what(), "); ", salvaged.summary,
             " for this session and preference changes will not be saved");
    return std::make_unique<SqlitePreferenceStore>(OpenKey{}, file, std::move(salvaged.entries), nullptr);
  }
  logError("Preferences file ", file, " is damaged (", reason, "); moved it to ", aside,
           " and started a fresh store: ", salvaged.summary);
  store->persistAll();
  return store;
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
    if (std::string problem = headerProblem(file); !problem.empty()) throw DamagedFile(problem);
    SqliteDatabase db(file, mode);
    Entries entries;
    if (!checkStore(db)) readRows(db, file, entries);
    return entries;
  };
  const std::string leftAlone = "; it is left as it is and changes will not be kept";
  std::string reason;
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
    reason = error.what();
  } catch (const SqliteError& error) {
    if (!damaged(error)) {
      logError("Cannot read the preferences file ", file, " (", error.what(), ")", leftAlone);
      return store({});
    }
    reason = error.what();
  }
  // Nothing may be written here, so what can be read is shown for this session only.
  Salvaged salvaged = salvage(file);
  logError("Preferences file ", file, " is damaged (", reason, ") and cannot be moved aside; ",
           salvaged.summary, leftAlone);
  return store(std::move(salvaged.entries));
}

std::unique_ptr<SqlitePreferenceStore::Connection> SqlitePreferenceStore::connect(const fs::path& file,
                                                                                  Entries& entries) {
  // Read-only checks come first: nothing is written to a file before it has passed them.
  if (std::string problem = headerProblem(file); !problem.empty()) throw DamagedFile(problem);
  SqliteDatabase db(file);
  // Until the file has passed every check, closing must not fold the WAL into it.
  db.setCheckpointOnClose(false);
  db.exec("PRAGMA busy_timeout = 1000");
  const bool fresh = checkStore(db);
  // A store that reads but refuses every write would never keep progress again.
  if (db.readOnly()) throw OpensReadOnly("SQLite opens it read-only");

  std::vector<std::string> mode = db.column("PRAGMA journal_mode = WAL");
  if (mode.empty() || mode.front() != "wal") {
    logError("Preferences file ", file, " could not switch to the WAL journal (mode ",
             mode.empty() ? std::string("unknown") : mode.front(), ")");
  }
  db.exec("PRAGMA synchronous = NORMAL");
  if (fresh) db.exec(std::string(kCreateTable));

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
  if (!connection_) return;
  if (batchDepth() > 0) batchKeys_.push_back(key);
  if (!writing()) return;
  try {
    upsert(key, value);
    if (batchDepth() == 0) staleKeys_.erase(key);
  } catch (const SqliteError& error) {
    if (batchDepth() == 0) staleKeys_.insert(key);
    writeFailed("save the preference \"" + printable(key) + "\"", error);
  }
}

void SqlitePreferenceStore::upsert(const std::string& key, const PreferenceValue& value) {
  SqliteStatement& statement = connection_->upsert();
  statement.reset().bind(1, key);
  std::visit(Overloaded{
                 [&statement](int v) { statement.bind(2, "int").bind(3, std::int64_t{v}); },
                 [&statement](float v) { statement.bind(2, "float").bind(3, double{v}); },
                 [&statement](const std::string& v) { statement.bind(2, "string").bind(3, v); },
             },
             value);
  statement.execute();
}

void SqlitePreferenceStore::persistAll() {
  if (!connection_ || entries().empty()) return;
  try {
    connection_->db.exec("BEGIN");
    for (const auto& [key, value] : entries()) upsert(key, value);
    connection_->db.exec("COMMIT");
  } catch (const SqliteError& error) {
    logError("Could not save the salvaged preferences in ", file_, " (", error.what(),
             "); they are kept in memory only");
    abandonTransaction();
    for (const auto& [key, value] : entries()) staleKeys_.insert(key);
  }
}

void SqlitePreferenceStore::persistDelete(const std::string& key) {
  refuseWrite();
  if (!writing()) return;
  try {
    connection_->remove().reset().bind(1, key).execute();
    if (batchDepth() == 0) staleKeys_.erase(key);
  } catch (const SqliteError& error) {
    writeFailed("delete the preference \"" + printable(key) + "\"", error);
  }
}

void SqlitePreferenceStore::persistDeleteAll() {
  refuseWrite();
  if (!writing()) return;
  try {
    connection_->removeAll().execute();
    if (batchDepth() == 0) staleKeys_.clear();
  } catch (const SqliteError& error) {
    writeFailed("delete all preferences", error);
  }
}

void SqlitePreferenceStore::persistBatchBegin() {
  if (!writing()) return;
  try {
    connection_->savepoint().execute();
  } catch (const SqliteError& error) {
    writeFailed("start a batch", error);
  }
}

void SqlitePreferenceStore::persistBatchCommit() {
  if (writing()) {
    try {
      connection_->release().execute();
    } catch (const SqliteError& error) {
      writeFailed("commit a batch", error);
    }
  }
  if (batchDepth() == 1) endBatch();
}

void SqlitePreferenceStore::persistBatchRollback() {
  if (writing()) {
    try {
      connection_->rollbackTo().execute();
      connection_->release().execute();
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
  if (batchFailed_) staleKeys_.insert(batchKeys_.begin(), batchKeys_.end());
  batchKeys_.clear();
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
