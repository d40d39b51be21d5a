#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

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
// Setting a key to the value it holds writes nothing, unless a write of that key has failed since
// it last reached the disk: then the same value is written again.
class SqlitePreferenceStore final : public MapPreferenceStore {
  struct Connection;
  struct OpenKey {
    explicit OpenKey() = default;
  };

 public:
  // Whether the store may write `file` and create its -wal and -shm beside it.
  using WriteProbe = std::function<bool(const std::filesystem::path& file)>;

  // Opens or creates `file`, making its parent folders, and loads every entry. Never returns
  // null. A damaged file (one SQLite cannot read as a database, whose header or schema is not the
  // one this store writes, or that SQLite will not write although its file and folder can be) is
  // renamed to `file` + ".damaged-<UTC timestamp>" (its -wal, -shm and -journal companions
  // alongside) and a fresh store is started with every entry that can still be read from it
  // (SqliteSalvage), on disk at once; one error line says what was salvaged. A single row of
  // unknown shape in a healthy file is skipped with an error line and left on disk.
  //
  // When `probe` says the file or its folder cannot be written, the file is opened read-only:
  // its entries load, a warning says changes will not be kept, nothing is moved aside and no
  // companion file is created. A damaged file there shows what can be salvaged of it. When no file can be
  // used at all (no folder, file in use), the store runs in memory and logs that changes will not be saved.
  //
  // Without a probe, a save closed cleanly (no companion file beside it) that opens for writing is
  // taken as writable at once: SQLite makes its WAL beside it as it opens, and where the folder
  // refuses that, the save opens read-only just as when a probe fails. Any other save is probed
  // with canWrite.
  static std::unique_ptr<SqlitePreferenceStore> open(const std::filesystem::path& file);
  static std::unique_ptr<SqlitePreferenceStore> open(const std::filesystem::path& file,
                                                     const WriteProbe& probe);
  // The full probe: makes and removes a file in the folder and opens an existing `file` for
  // writing. Trying is what counts: mode bits say nothing to root, and a read-only mount refuses
  // everyone.
  static bool canWrite(const std::filesystem::path& file);

  SqlitePreferenceStore(OpenKey, std::filesystem::path file, Entries entries,
                        std::unique_ptr<Connection> connection, bool readOnly = false);
  ~SqlitePreferenceStore() override;

  const std::filesystem::path& file() const { return file_; }
  // False when the store fell back to memory only, or opened its file read-only.
  bool persistent() const { return connection_ != nullptr; }
  // True when the entries came from a file that cannot be written: changes stay in memory.
  bool readOnly() const { return readOnly_; }

 private:
  // The probe of open(file): canWrite, but for a save closed cleanly only its own open for writing.
  static bool canReopen(const std::filesystem::path& file);
  static std::unique_ptr<Connection> connect(const std::filesystem::path& file, Entries& entries);
  static std::unique_ptr<SqlitePreferenceStore> openReadOnly(const std::filesystem::path& file);

  // Writes one entry now; throws SqliteError.
  void upsert(const std::string& key, const PreferenceValue& value);
  // Writes every entry in memory in one transaction: the rows salvaged from a damaged file.
  void persistAll();

  bool unsaved(const std::string& key) const override { return staleKeys_.contains(key); }
  void persistSet(const std::string& key, const PreferenceValue& value) override;
  void persistDelete(const std::string& key) override;
  void persistDeleteAll() override;
  void persistBatchBegin() override;
  void persistBatchCommit() override;
  void persistBatchRollback() override;

  // Whether changes go to disk now: false in memory-only mode and for the rest of a batch that
  // has already failed on disk.
  bool writing() const { return connection_ && !batchFailed_; }
  // Says once, at the first change, that a read-only store keeps changes in memory only.
  void refuseWrite();
  void writeFailed(const std::string& what, const SqliteError& error);
  // Closes the outermost batch on disk: clears the failure mark and drops any transaction a
  // failure left open.
  void endBatch();
  void abandonTransaction();

  std::filesystem::path file_;
  std::unique_ptr<Connection> connection_;
  bool batchFailed_ = false;
  bool readOnly_ = false;
  bool refusalLogged_ = false;
  // Keys whose value in memory may not be the one on disk: their last write, or a batch that set
  // them, failed. Only a write outside any batch clears a key (a savepoint rolled back inside a
  // batch may restore the stale value on disk).
  std::unordered_set<std::string> staleKeys_;
  // The keys set in the open outermost batch; stale if it fails on disk.
  std::vector<std::string> batchKeys_;
};

}  // namespace engine
