#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// A prepared statement, reusable: reset(), bind, then step() or execute(). Failures throw
// SqliteError and leave the statement reset.
class SqliteStatement {
 public:
  SqliteStatement(sqlite3* db, std::string_view sql);

  SqliteStatement& reset();
  SqliteStatement& bind(int index, std::int64_t value);
  SqliteStatement& bind(int index, double value);
  // Binds the bytes as text, empty strings included (never as NULL).
  SqliteStatement& bind(int index, std::string_view value);

  // Advances to the next row; false once the statement is done.
  bool step();
  // Runs the statement to completion and resets it.
  void execute();

  // Column access for the current row; types are SQLITE_INTEGER, SQLITE_FLOAT, SQLITE_TEXT, ...
  int columnType(int column) const;
  std::int64_t columnInt(int column) const;
  double columnDouble(int column) const;
  // The column's bytes (text as stored, embedded NULs kept).
  std::string columnText(int column) const;

 private:
  void check(int rc) const;

  struct Finalizer {
    void operator()(sqlite3_stmt* statement) const;
  };
  sqlite3* db_;
  std::unique_ptr<sqlite3_stmt, Finalizer> statement_;
};

}  // namespace engine
