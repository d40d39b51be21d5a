#include "engine/prefs/SqliteDatabase.h"

#include <sqlite3.h>

#include <string>

#include "engine/prefs/SqliteError.h"

namespace engine {
namespace {

// A path as a file: URI; every byte but the unreserved ones and '/' is percent-encoded, so '?',
// '#' and '%' in a folder name stay part of the path.
std::string fileUri(const std::filesystem::path& file) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string uri = "file:";
  for (const char ch : file.string()) {
    const auto c = static_cast<unsigned char>(ch);
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == '-' || c == '.' || c == '_' || c == '~' || c == '/';
    if (plain) {
      uri += ch;
    } else {
      uri += '%';
      uri += kHex[c >> 4];
      uri += kHex[c & 0xf];
    }
  }
  return uri;
}

// Process-wide settings, made once before SQLite's first use. Our saves are a few pages: a
// connection's page cache would otherwise start with one block for 20 pages, and handing a block
// that large back to the C allocator at close makes it consolidate all its free lists, which costs
// more than the rest of the close. The library's memory statistics, which nothing reads, would
// take a lock around every allocation.
void configureLibrary() {
  static const bool configured = [] {
    sqlite3_config(SQLITE_CONFIG_PAGECACHE, nullptr, 0, 0);
    sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    return true;
  }();
  (void)configured;
}

}  // namespace

void SqliteDatabase::Closer::operator()(sqlite3* db) const { sqlite3_close_v2(db); }

SqliteDatabase::SqliteDatabase(const std::filesystem::path& file, Mode mode) {
  configureLibrary();
  sqlite3* db = nullptr;
  int rc = SQLITE_OK;
  if (mode == Mode::ReadWrite) {
    rc = sqlite3_open_v2(file.c_str(), &db,
                         SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_EXRESCODE, nullptr);
  } else {
    const std::string uri = fileUri(file) + (mode == Mode::Immutable ? "?immutable=1" : "?mode=ro");
    rc = sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_EXRESCODE,
                         nullptr);
  }
  db_.reset(db);
  if (rc != SQLITE_OK) {
    throw SqliteError(db ? sqlite3_errmsg(db) : sqlite3_errstr(rc), rc);
  }
}

SqliteStatement SqliteDatabase::prepare(std::string_view sql) const {
  return SqliteStatement(db_.get(), sql);
}

void SqliteDatabase::exec(const std::string& sql) const {
  int rc = sqlite3_exec(db_.get(), sql.c_str(), nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) throw SqliteError(sqlite3_errmsg(db_.get()), rc);
}

std::vector<std::string> SqliteDatabase::column(std::string_view sql) const {
  SqliteStatement statement = prepare(sql);
  std::vector<std::string> values;
  while (statement.step()) values.push_back(statement.columnText(0));
  return values;
}

bool SqliteDatabase::inTransaction() const { return sqlite3_get_autocommit(db_.get()) == 0; }

bool SqliteDatabase::readOnly() const { return sqlite3_db_readonly(db_.get(), "main") == 1; }

void SqliteDatabase::setCheckpointOnClose(bool checkpoint) const {
  sqlite3_db_config(db_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, checkpoint ? 0 : 1, nullptr);
}

}  // namespace engine
