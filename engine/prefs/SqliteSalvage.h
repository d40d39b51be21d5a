#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

// One stored column as SQLite keeps it, before any meaning is read into it.
struct StoredField {
  enum class Storage { Null, Integer, Real, Text, Blob };
  Storage storage = Storage::Null;
  std::int64_t integer = 0;
  double real = 0.0;
  std::string bytes;  // text or blob
};

// Reads the rows of the preference table straight from the bytes of a file SQLite refuses or
// misreads, without SQLite and without changing the file: the file and the committed frames of its
// WAL are read page by page. The table's tree is walked from its root first; then every other
// page that still looks like a page of it, and is not on the free list, gives the rows the walk
// could not reach. So a damaged header, schema, interior page or cell costs the rows on the damaged
// page and no more.
//
// Only files this engine writes are understood: UTF-8, no reserved bytes per page, one table of
// (key, type, value) without rowid.
class SqliteSalvage {
 public:
  struct Row {
    StoredField key;
    StoredField type;
    StoredField value;
  };
  struct Result {
    std::vector<Row> rows;   // each key once; rows reached through the tree come first
    int fromTree = 0;        // rows reached from the table's root
    int fromLoosePages = 0;  // rows of pages the tree no longer reaches
    int badCells = 0;        // cells that could not be read as a row of three columns
    bool rootFound = false;
  };

  // Files larger than this are not read: no save comes near it.
  static constexpr std::uintmax_t kMaxFileBytes = 256u << 20;

  // `file` and, if present, `file` + "-wal". Never throws; an unreadable file gives no rows.
  static Result read(const std::filesystem::path& file, const std::string& table = "preferences");
};

}  // namespace engine
