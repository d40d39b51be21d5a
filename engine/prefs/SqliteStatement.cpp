/*
 * Wraps one prepared statement: the constructor compiles the SQL, bind fills in parameters, step
 * moves from row to row and the column readers look at the row it stopped on. Failed prepares,
 * binds and steps become SqliteError, with the message read from the connection, so the connection
 * must outlive the statement. A failed step and execute leave the statement reset; a step that
 * returns false does not, so reset before binding again.
 */
#include "engine/prefs/SqliteStatement.h"

#include <sqlite3.h>

#include "engine/prefs/SqliteError.h"

namespace engine {

void SqliteStatement::Finalizer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

SqliteStatement::SqliteStatement(sqlite3* db, std::string_view sql) : db_(db) {
  sqlite3_stmt* statement = nullptr;
  // The length is passed along, so the view needs no terminating NUL. The persistent flag tells
  // SQLite the statement will be kept and reused.
  int rc = sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT,
                              &statement, nullptr);
  statement_.reset(statement);
  if (rc != SQLITE_OK) {
    throw SqliteError("cannot prepare \"" + std::string(sql) + "\": " + sqlite3_errmsg(db), rc);
  }
}

void SqliteStatement::check(int rc) const {
  if (rc != SQLITE_OK) throw SqliteError(sqlite3_errmsg(db_), rc);
}

SqliteStatement& SqliteStatement::reset() {
  // The result code repeats the last step's error, which was already reported.
  sqlite3_reset(statement_.get());
  return *this;
}

// Parameter indexes start at 1. SQLite refuses a bind on a statement that has been stepped and not
// reset, and check turns that into an exception.
SqliteStatement& SqliteStatement::bind(int index, std::int64_t value) {
  check(sqlite3_bind_int64(statement_.get(), index, value));
  return *this;
}

SqliteStatement& SqliteStatement::bind(int index, double value) {
  check(sqlite3_bind_double(statement_.get(), index, value));
  return *this;
}

SqliteStatement& SqliteStatement::bind(int index, std::string_view value) {
  // A null pointer would bind NULL, so an empty view still gets a real (empty) string.
  const char* bytes = value.data() ? value.data() : "";
  // SQLITE_TRANSIENT makes SQLite copy the bytes, so the view may end right after this call.
  check(sqlite3_bind_text64(statement_.get(), index, bytes, value.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
  return *this;
}

bool SqliteStatement::step() {
  int rc = sqlite3_step(statement_.get());
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  // Message and extended code are taken from the connection before the reset makes another call on
  // it.
  SqliteError error(sqlite3_errmsg(db_), sqlite3_extended_errcode(db_));
  sqlite3_reset(statement_.get());
  throw error;
}

void SqliteStatement::execute() {
  while (step()) {
  }
  reset();
}

int SqliteStatement::columnType(int column) const { return sqlite3_column_type(statement_.get(), column); }

std::int64_t SqliteStatement::columnInt(int column) const {
  return sqlite3_column_int64(statement_.get(), column);
}

double SqliteStatement::columnDouble(int column) const {
  return sqlite3_column_double(statement_.get(), column);
}

std::string SqliteStatement::columnText(int column) const {
  const auto* bytes = sqlite3_column_text(statement_.get(), column);
  // Asked for after the text: fetching the text may convert the value and so change its length.
  int size = sqlite3_column_bytes(statement_.get(), column);
  return bytes ? std::string(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(size))
               : std::string();
}

}  // namespace engine
