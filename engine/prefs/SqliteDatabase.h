#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/prefs/SqliteStatement.h"

struct sqlite3;

namespace engine {

// An open SQLite connection. Failures throw SqliteError.
class SqliteDatabase {
 public:
  enum class Mode {
    ReadWrite,  // creates the file when absent
    ReadOnly,   // reads the file and any WAL beside it; SQLite may still need its -shm
    // Reads the main file alone, with no locks and no companion files: for a file in a folder
    // that cannot be written, whose WAL (if any) has been folded in.
    Immutable,
  };

  explicit SqliteDatabase(const std::filesystem::path& file, Mode mode = Mode::ReadWrite);

  SqliteStatement prepare(std::string_view sql) const;
  void exec(const std::string& sql) const;
  // The first column of every row of a query, as text (PRAGMA results and the like).
  std::vector<std::string> column(std::string_view sql) const;

  bool inTransaction() const;
  bool readOnly() const;
  // Whether closing checkpoints the WAL into the main file and removes it (the default). Turned
  // off while a file is still being checked, so a damaged file is left exactly as it was found.
  void setCheckpointOnClose(bool checkpoint) const;

 private:
  struct Closer {
    void operator()(sqlite3* db) const;
  };
  std::unique_ptr<sqlite3, Closer> db_;
};

}  // namespace engine
