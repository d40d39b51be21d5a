#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/prefs/MapPreferenceStore.h"

namespace engine {

class SqliteError;

// Preferences kept in an SQLite file and mirrored in memory, which serves every read. Each write
// outside a batch is its own transaction, committed before the setter returns; a batch is one
// transaction and nested batches are savepoints inside it.
//
// Durability: WAL journal with synchronous=NORMAL. A commit has written its frames to the WAL
// (handed to the kernel) before it returns, so a write survives the process being killed at any
// later moment; on power loss the file stays consistent but may lose the last commits. FULL would
// add an fsync to every single write for a guarantee the game does not need.
//
// A write that fails at run time (disk full, say) is logged and the value stays in memory; inside
// a batch such a failure abandons the whole batch on disk, so disk never holds part of a batch.
class SqlitePreferenceStore final : public MapPreferenceStore {
  struct Connection;
  struct OpenKey {
    explicit OpenKey() = default;
  };

 public:
  // Opens or creates `file`, making its parent folders, and loads every entry. Never returns
  // null: a damaged or unreadable file is renamed to `file` + ".damaged-<UTC timestamp>" (its
  // -wal, -shm and -journal companions alongside), an error line is logged and a fresh store is
  // started. A single row of unknown shape is skipped with an error line and left on disk. When
  // no file can be used at all (folder not writable, file in use), the store runs in memory and
  // logs that changes will not be saved.
  static std::unique_ptr<SqlitePreferenceStore> open(const std::filesystem::path& file);

  SqlitePreferenceStore(OpenKey, std::filesystem::path file, Entries entries,
                        std::unique_ptr<Connection> connection);
  ~SqlitePreferenceStore() override;

  const std::filesystem::path& file() const { return file_; }
  // False when the store fell back to memory only.
  bool persistent() const { return connection_ != nullptr; }

 private:
  static std::unique_ptr<Connection> connect(const std::filesystem::path& file, Entries& entries);

  void persistSet(const std::string& key, const PreferenceValue& value) override;
  void persistDelete(const std::string& key) override;
  void persistDeleteAll() override;
  void persistBatchBegin() override;
  void persistBatchCommit() override;
  void persistBatchRollback() override;

  // Whether changes go to disk now: false in memory-only mode and for the rest of a batch that
  // has already failed on disk.
  bool writing() const { return connection_ && !batchFailed_; }
  void writeFailed(const std::string& what, const SqliteError& error);
  // Closes the outermost batch on disk: clears the failure mark and drops any transaction a
  // failure left open.
  void endBatch();
  void abandonTransaction();

  std::filesystem::path file_;
  std::unique_ptr<Connection> connection_;
  bool batchFailed_ = false;
};

}  // namespace engine
