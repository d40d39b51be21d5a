#include "engine/prefs/SqliteDatabase.h"

#include <sqlite3.h>

#include "engine/prefs/SqliteError.h"

namespace engine {

void SqliteDatabase::Closer::operator()(sqlite3* db) const { sqlite3_close_v2(db); }

SqliteDatabase::SqliteDatabase(const std::filesystem::path& file) {
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(file.c_str(), &db,
                           SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_EXRESCODE, nullptr);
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
