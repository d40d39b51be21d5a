/*
 * Recovers preference rows from the raw bytes of an SQLite file and its WAL by parsing the file
 * format itself, so rows can still be read when other parts are damaged. SqliteSalvage::read loads
 * both files whole and tries several page sizes, keeping the attempt that yields the most rows.
 * For each size the committed WAL frames are laid over the main file's pages, the schema on page 1
 * gives the table's root, and the tree below it is walked before loose index pages are scanned.
 * Page images are pointers into the two loaded buffers, which must outlive Pages and Reader.
 */
#include "engine/prefs/SqliteSalvage.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <map>
#include <optional>
#include <system_error>
#include <unordered_set>
#include <utility>

namespace engine {
namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<std::uint8_t>;
using Result = SqliteSalvage::Result;

constexpr std::uint8_t kInteriorIndex = 2;
constexpr std::uint8_t kInteriorTable = 5;
constexpr std::uint8_t kLeafIndex = 10;
constexpr std::uint8_t kLeafTable = 13;
constexpr std::size_t kFileHeaderBytes = 100;

// Assembled byte by byte, so p needs no alignment and the result does not depend on the host's
// byte order.
std::uint32_t be16(const std::uint8_t* p) { return (std::uint32_t{p[0]} << 8) | p[1]; }
std::uint32_t be32(const std::uint8_t* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

// A missing, empty, oversized or unreadable file gives an empty vector, never a partly filled one;
// the parsers take that as having no pages or no WAL.
Bytes readFile(const fs::path& file) {
  std::error_code ec;
  const auto size = fs::file_size(file, ec);
  if (ec || size == 0 || size > SqliteSalvage::kMaxFileBytes) return {};
  Bytes bytes(static_cast<std::size_t>(size));
  std::ifstream in(file, std::ios::binary);
  if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) return {};
  return bytes;
}

// The size & (size - 1) test leaves only powers of two: 4096 & 4095 is 0, while 1000 & 999 is not.
bool validPageSize(std::uint32_t size) { return size >= 512 && size <= 65536 && (size & (size - 1)) == 0; }

// The page size the file header gives, 0 when it is damaged.
std::uint32_t headerPageSize(const Bytes& main) {
  if (main.size() < kFileHeaderBytes) return 0;
  const std::uint32_t field = be16(&main[16]);
  // The field has 16 bits and cannot hold 65536, so the format stores that size as 1.
  const std::uint32_t size = field == 1 ? 65536 : field;
  return validPageSize(size) ? size : 0;
}

// The WAL's own frames, checked as SQLite checks them: a frame counts once a commit frame with the
// same salts and an unbroken checksum chain follows it.
struct WalPages {
  // The images point into the WAL buffer passed to readWal and are not copied, so that buffer must
  // outlive them.
  std::map<std::uint32_t, const std::uint8_t*> pages;  // page number -> its latest committed image
  std::uint32_t databasePages = 0;                     // the size the last commit gave, 0 if none
};

// Folds data into the running pair s0, s1, which the caller carries from one call to the next to
// form the chain. It takes 8 bytes a step and would ignore a shorter tail; the lengths used here,
// 24, 8 and a page size, are multiples of 8. Unsigned wraparound is part of the sum.
void walChecksum(const std::uint8_t* data, std::size_t bytes, bool bigEndian, std::uint32_t& s0,
                 std::uint32_t& s1) {
  auto word = [bigEndian](const std::uint8_t* p) {
    return bigEndian ? be32(p)
                     : (std::uint32_t{p[3]} << 24) | (std::uint32_t{p[2]} << 16) |
                           (std::uint32_t{p[1]} << 8) | p[0];
  };
  for (std::size_t i = 0; i + 8 <= bytes; i += 8) {
    s0 += word(data + i) + s1;
    // Uses the s0 just updated on the line before; swapping the two lines would give a different
    // checksum.
    s1 += word(data + i + 4) + s0;
  }
}

WalPages readWal(const Bytes& wal, std::uint32_t pageSize) {
  WalPages result;
  constexpr std::size_t kWalHeader = 32;
  constexpr std::size_t kFrameHeader = 24;
  if (wal.size() < kWalHeader || pageSize == 0) return result;
  const std::uint32_t magic = be32(&wal[0]);
  if (magic != 0x377f0682 && magic != 0x377f0683) return result;
  // The lowest bit of the magic number tells the byte order of the checksummed words only; the
  // header fields themselves are big-endian in both cases.
  const bool bigEndian = (magic & 1) != 0;
  // When read tries a page size other than the WAL's, the WAL contributes nothing and the main
  // file is read alone.
  if (be32(&wal[8]) != pageSize) return result;
  std::uint32_t s0 = 0;
  std::uint32_t s1 = 0;
  walChecksum(&wal[0], 24, bigEndian, s0, s1);
  if (s0 != be32(&wal[24]) || s1 != be32(&wal[28])) return result;
  const std::uint32_t salt1 = be32(&wal[16]);
  const std::uint32_t salt2 = be32(&wal[20]);

  // Holds the frames of the transaction being read. They move to result at its commit frame, so a
  // transaction cut off at the end of the WAL is dropped whole.
  std::map<std::uint32_t, const std::uint8_t*> pending;
  // A frame is a 24-byte header and one page: with 4096-byte pages the frames start at 32, 4152,
  // 8272 and so on. A last frame that is cut short is not read.
  for (std::size_t at = kWalHeader; at + kFrameHeader + pageSize <= wal.size();
       at += kFrameHeader + pageSize) {
    const std::uint8_t* frame = &wal[at];
    // SQLite reuses the WAL file from its start with new salts, so a frame with other salts is
    // left over from an earlier round and ends the valid part.
    if (be32(frame + 8) != salt1 || be32(frame + 12) != salt2) break;
    walChecksum(frame, 8, bigEndian, s0, s1);
    walChecksum(frame + kFrameHeader, pageSize, bigEndian, s0, s1);
    if (s0 != be32(frame + 16) || s1 != be32(frame + 20)) break;
    const std::uint32_t page = be32(frame);
    if (page == 0) break;
    pending[page] = frame + kFrameHeader;
    // A nonzero value marks a commit and is the database size in pages after it. Later images of a
    // page replace earlier ones.
    if (const std::uint32_t commit = be32(frame + 4); commit != 0) {
      for (const auto& [number, image] : pending) result.pages[number] = image;
      pending.clear();
      result.databasePages = commit;
    }
  }
  return result;
}

// The pages of the database as a reader would see them: the main file's, replaced by the WAL's
// committed images.
class Pages {
 public:
  Pages(const Bytes& main, const WalPages& wal, std::uint32_t size) : size_(size) {
    const auto mainPages = static_cast<std::uint32_t>(main.size() / size);
    std::uint32_t available = mainPages;
    // The WAL can hold pages the main file has not grown to yet, so its highest page number counts
    // as available too.
    if (!wal.pages.empty()) available = std::max(available, wal.pages.rbegin()->first);
    std::uint32_t count = available;
    // The WAL's last commit decides the size, then the header's page count, which holds only while
    // the two change counters at 24 and 92 agree, and otherwise what is available. With 10 pages
    // in the file and a commit saying 8, pages 9 and 10 are left out.
    if (wal.databasePages != 0) {
      count = wal.databasePages;
    } else if (main.size() >= kFileHeaderBytes && be32(&main[28]) != 0 &&
               be32(&main[92]) == be32(&main[24])) {
      count = be32(&main[28]);
    }
    count_ = std::min(count, available);
    // Slot 0 stays unused so that page numbers, which start at 1, index directly. A page found in
    // neither file keeps nullptr.
    pages_.assign(count_ + 1, nullptr);
    for (std::uint32_t n = 1; n <= std::min(count_, mainPages); ++n) {
      pages_[n] = &main[static_cast<std::size_t>(n - 1) * size];
    }
    for (const auto& [number, image] : wal.pages) {
      if (number <= count_) pages_[number] = image;
    }
  }

  std::uint32_t size() const { return size_; }
  std::uint32_t count() const { return count_; }
  // Gives nullptr for page 0, for a number past the end and for a gap, so page numbers read from
  // damaged data can be passed in unchecked, but the result must be tested.
  const std::uint8_t* page(std::uint32_t number) const {
    return number >= 1 && number <= count_ ? pages_[number] : nullptr;
  }

 private:
  std::uint32_t size_;
  std::uint32_t count_ = 0;
  std::vector<const std::uint8_t*> pages_;
};

// A SQLite varint of at most 9 bytes, read without passing `end`.
std::optional<std::uint64_t> varint(const std::uint8_t*& at, const std::uint8_t* end) {
  std::uint64_t value = 0;
  for (int i = 0; i < 9; ++i) {
    if (at >= end) return std::nullopt;
    const std::uint8_t byte = *at++;
    // The ninth byte gives all 8 bits and the others 7 each, 64 in total. The bytes 0x81 0x00 end
    // earlier and give (1 << 7) | 0 = 128.
    if (i == 8) return (value << 8) | byte;
    value = (value << 7) | (byte & 0x7f);
    if ((byte & 0x80) == 0) return value;
  }
  return std::nullopt;
}

// Walks two cursors in step: at reads the type codes in the record's header while body moves over
// the values behind it. Any inconsistency rejects the whole record, so no half-decoded row gets
// out.
std::optional<std::vector<StoredField>> decodeRecord(const std::string& record) {
  const auto* begin = reinterpret_cast<const std::uint8_t*>(record.data());
  const auto* end = begin + record.size();
  const std::uint8_t* at = begin;
  const auto headerSize = varint(at, end);
  // The header size includes its own varint, so it cannot be less than the bytes already read.
  if (!headerSize || *headerSize > record.size() || *headerSize < static_cast<std::uint64_t>(at - begin)) {
    return std::nullopt;
  }
  const std::uint8_t* headerEnd = begin + *headerSize;
  const std::uint8_t* body = headerEnd;
  std::vector<StoredField> fields;
  while (at < headerEnd) {
    const auto type = varint(at, headerEnd);
    if (!type || *type == 10 || *type == 11) return std::nullopt;
    StoredField field;
    std::uint64_t length = 0;
    static constexpr int kIntegerBytes[] = {0, 1, 2, 3, 4, 6, 8};
    if (*type >= 1 && *type <= 6) {
      length = static_cast<std::uint64_t>(kIntegerBytes[*type]);
    } else if (*type == 7) {
      length = 8;
    } else if (*type >= 12) {
      // Even types are blobs and odd ones text: 23 is text of 5 bytes, since 11 / 2 rounds down,
      // and 13 is empty text.
      length = (*type - 12) / 2;
    }
    // Compares with the bytes left instead of moving body first, so a huge length cannot carry the
    // pointer past the record. It also ensures that body[0] exists below, as integers take at
    // least one byte.
    if (length > static_cast<std::uint64_t>(end - body)) return std::nullopt;
    if (*type >= 1 && *type <= 6) {
      // Big-endian two's complement, sign-extended from its first byte.
      std::uint64_t bits = (body[0] & 0x80) ? ~std::uint64_t{0} : 0;
      // A single byte 0xFE starts from all ones and ends as -2; started from zero it would read as
      // 254.
      for (std::uint64_t i = 0; i < length; ++i) bits = (bits << 8) | body[i];
      field.storage = StoredField::Storage::Integer;
      field.integer = static_cast<std::int64_t>(bits);
    } else if (*type == 7) {
      std::uint64_t bits = 0;
      for (int i = 0; i < 8; ++i) bits = (bits << 8) | body[i];
      field.storage = StoredField::Storage::Real;
      static_assert(sizeof(double) == sizeof(bits));
      std::memcpy(&field.real, &bits, sizeof bits);
    } else if (*type == 8 || *type == 9) {
      field.storage = StoredField::Storage::Integer;
      field.integer = *type == 9 ? 1 : 0;
    } else if (*type >= 12) {
      field.storage = (*type % 2 == 0) ? StoredField::Storage::Blob : StoredField::Storage::Text;
      field.bytes.assign(reinterpret_cast<const char*>(body), static_cast<std::size_t>(length));
    }
    body += length;
    fields.push_back(std::move(field));
  }
  // A record's values fill its payload exactly.
  if (body != end) return std::nullopt;
  return fields;
}

struct PageHeader {
  std::uint8_t type = 0;
  std::uint32_t cells = 0;
  std::size_t pointers = 0;  // offset of the cell pointer array
  std::uint32_t rightChild = 0;
  bool interior() const { return type == kInteriorIndex || type == kInteriorTable; }
};

// Page 1 carries the 100-byte file header before its own page header, yet cell offsets still count
// from the start of the page. Unknown types and a pointer array that would run off the page are
// refused, so cells can read every pointer.
std::optional<PageHeader> pageHeader(const std::uint8_t* page, std::uint32_t pageNumber, std::uint32_t size) {
  const std::size_t start = pageNumber == 1 ? kFileHeaderBytes : 0;
  PageHeader header;
  header.type = page[start];
  if (header.type != kInteriorIndex && header.type != kInteriorTable && header.type != kLeafIndex &&
      header.type != kLeafTable) {
    return std::nullopt;
  }
  const std::size_t headerBytes = header.interior() ? 12 : 8;
  header.cells = be16(page + start + 3);
  header.pointers = start + headerBytes;
  if (header.pointers + 2 * std::size_t{header.cells} > size) return std::nullopt;
  if (header.interior()) header.rightChild = be32(page + start + 8);
  return header;
}

// Reads and checks the cells of the preference table and of the schema.
class Reader {
 public:
  explicit Reader(const Pages& pages) : pages_(pages) {}

  // Calls `each` with the record of every cell of the page that reads, and `child` with every
  // child page number. Returns the cells that did not read.
  template <class Each, class Child>
  int cells(std::uint32_t number, const PageHeader& header, Each&& each, Child&& child) {
    const std::uint8_t* page = pages_.page(number);
    const std::uint32_t size = pages_.size();
    const bool index = header.type == kInteriorIndex || header.type == kLeafIndex;
    int bad = 0;
    for (std::uint32_t i = 0; i < header.cells; ++i) {
      const std::size_t offset = be16(page + header.pointers + 2 * i);
      // Cell content lies behind the pointer array; an offset into the page header or the array is
      // damage.
      if (offset < header.pointers + 2 * std::size_t{header.cells} || offset >= size) {
        ++bad;
        continue;
      }
      const std::uint8_t* at = page + offset;
      const std::uint8_t* end = page + size;
      if (header.interior()) {
        if (end - at < 4) {
          ++bad;
          continue;
        }
        // The child is reported before the cell's payload is checked, so a damaged record does not
        // hide the subtree below it.
        child(be32(at));
        at += 4;
      }
      if (header.type == kInteriorTable) {
        if (!varint(at, end)) ++bad;  // the rowid only; no payload
        continue;
      }
      const auto payloadSize = varint(at, end);
      if (header.type == kLeafTable && payloadSize && !varint(at, end)) {
        ++bad;
        continue;
      }
      std::string record;
      if (!payloadSize || !payload(page, static_cast<std::size_t>(at - page), *payloadSize, index, record)) {
        ++bad;
        continue;
      }
      if (!each(record)) ++bad;
    }
    // The rightmost child has no cell of its own and stands in the page header.
    if (header.interior()) child(header.rightChild);
    return bad;
  }

  const std::unordered_set<std::uint32_t>& overflowPages() const { return overflow_; }

 private:
  // A cell's payload: the part kept on its page, then its overflow chain.
  bool payload(const std::uint8_t* page, std::size_t offset, std::uint64_t size, bool index,
               std::string& out) {
    const std::uint64_t usable = pages_.size();
    // No payload can exceed the whole database, so a damaged size is refused before anything is
    // allocated for it.
    if (size > usable * pages_.count()) return false;
    const std::uint64_t most = index ? (usable - 12) * 64 / 255 - 23 : usable - 35;
    const std::uint64_t least = (usable - 12) * 32 / 255 - 23;
    std::uint64_t local = size;
    if (size > most) {
      // Fills the last overflow page exactly if the rest fits locally, else keeps the least. For
      // an index with 4096-byte pages, most is 1002 and least 489: a payload of 5000 gives 489 +
      // 4511 % 4092 = 908 local bytes and one full overflow page, while 2000 gives k = 2000, too
      // large, so 489 stay local.
      const std::uint64_t k = least + (size - least) % (usable - 4);
      local = k <= most ? k : least;
    }
    const bool spills = local < size;
    if (offset + local + (spills ? 4 : 0) > usable) return false;
    out.assign(reinterpret_cast<const char*>(page + offset), static_cast<std::size_t>(local));
    if (!spills) return true;
    std::uint64_t remaining = size - local;
    std::uint32_t next = be32(page + offset + local);
    for (std::uint32_t guard = 0; remaining > 0; ++guard) {
      const std::uint8_t* overflow = pages_.page(next);
      // A chain that ends early reaches page 0 and fails here; one that loops is stopped after as
      // many steps as there are pages.
      if (!overflow || guard >= pages_.count()) return false;
      overflow_.insert(next);
      const std::uint64_t take = std::min(remaining, usable - 4);
      out.append(reinterpret_cast<const char*>(overflow + 4), static_cast<std::size_t>(take));
      remaining -= take;
      next = be32(overflow);
    }
    return true;
  }

  const Pages& pages_;
  std::unordered_set<std::uint32_t> overflow_;
};

std::unordered_set<std::uint32_t> freePages(const Pages& pages) {
  std::unordered_set<std::uint32_t> free;
  const std::uint8_t* first = pages.page(1);
  if (!first) return free;
  std::uint32_t trunk = be32(first + 32);
  // Each trunk page names the next one at its start, then its leaf count and leaf numbers. The
  // insert fails on a page already listed, which ends a circular list.
  while (trunk != 0 && pages.page(trunk) && free.insert(trunk).second) {
    const std::uint8_t* page = pages.page(trunk);
    const std::uint32_t leaves = be32(page + 4);
    // After the two leading words a 4096-byte page has room for 1022 leaf numbers; a larger count
    // would read past the page.
    if (leaves > pages.size() / 4 - 2) break;
    for (std::uint32_t i = 0; i < leaves; ++i) free.insert(be32(page + 8 + 4 * i));
    trunk = be32(page);
  }
  return free;
}

// The root page of `table` as the schema on page 1 names it, walking the schema's own tree.
std::optional<std::uint32_t> tableRoot(const Pages& pages, Reader& reader, const std::string& table) {
  std::optional<std::uint32_t> root;
  std::vector<std::uint32_t> todo{1};
  std::unordered_set<std::uint32_t> seen;
  while (!todo.empty() && !root) {
    const std::uint32_t number = todo.back();
    todo.pop_back();
    if (!pages.page(number) || !seen.insert(number).second) continue;
    const auto header = pageHeader(pages.page(number), number, pages.size());
    if (!header || (header->type != kLeafTable && header->type != kInteriorTable)) continue;
    // The count of bad cells is ignored here. Overflow pages of long schema entries are still
    // noted in the shared reader, which keeps them out of the later loose scan.
    reader.cells(
        number, *header,
        [&](const std::string& record) {
          const auto fields = decodeRecord(record);
          if (!fields || fields->size() != 5) return false;
          const auto& f = *fields;
          // The five fields are type, name, table name, root page and SQL. Page 1 is the schema's
          // own root, so a table's root must be above 1.
          if (f[0].bytes == "table" && f[1].bytes == table && f[3].storage == StoredField::Storage::Integer &&
              f[3].integer > 1 && f[3].integer <= pages.count()) {
            root = static_cast<std::uint32_t>(f[3].integer);
          }
          return true;
        },
        [&](std::uint32_t child) { todo.push_back(child); });
  }
  return root;
}

Result readWithPageSize(const Bytes& main, const Bytes& wal, std::uint32_t size, const std::string& table) {
  Result result;
  const Pages pages(main, readWal(wal, size), size);
  if (pages.count() == 0) return result;

  Reader reader(pages);
  std::unordered_set<std::string> keys;
  std::unordered_set<std::uint32_t> reached;
  // take counts through this pointer, so the same lambda serves both passes; it is redirected
  // before the loose scan.
  int* counter = &result.fromTree;
  auto take = [&](const std::string& record) {
    auto fields = decodeRecord(record);
    if (!fields || fields->size() != 3 || (*fields)[0].storage != StoredField::Storage::Text ||
        (*fields)[1].storage != StoredField::Storage::Text) {
      return false;
    }
    // The first row seen for a key wins, and the tree is read first, so a loose page cannot
    // override it. A repeated key still returns true, as the cell itself is sound. The set copies
    // the key before the next line moves it.
    if (keys.insert((*fields)[0].bytes).second) {
      result.rows.push_back({std::move((*fields)[0]), std::move((*fields)[1]), std::move((*fields)[2])});
      ++*counter;
    }
    return true;
  };
  auto isIndexPage = [](const std::optional<PageHeader>& header) {
    return header && (header->type == kInteriorIndex || header->type == kLeafIndex);
  };

  if (const auto root = tableRoot(pages, reader, table)) {
    result.rootFound = true;
    std::vector<std::uint32_t> todo{*root};
    while (!todo.empty()) {
      const std::uint32_t number = todo.back();
      todo.pop_back();
      // The reached set ends loops between damaged pages and tells the loose scan what has been
      // read.
      if (number < 2 || !pages.page(number) || !reached.insert(number).second) continue;
      const auto header = pageHeader(pages.page(number), number, pages.size());
      // SQLite keeps a WITHOUT ROWID table in an index tree, whose interior pages hold rows as
      // well as child numbers, so take sees records from both levels.
      if (!isIndexPage(header)) continue;
      result.badCells +=
          reader.cells(number, *header, take, [&](std::uint32_t child) { todo.push_back(child); });
    }
  }

  // Pages the walk missed: below a damaged interior page, or all of them when the schema is gone.
  // Free pages may hold stale rows, so they are left out.
  counter = &result.fromLoosePages;
  const auto free = freePages(pages);
  for (std::uint32_t number = 2; number <= pages.count(); ++number) {
    if (reached.count(number) || free.count(number) || reader.overflowPages().count(number)) continue;
    if (!pages.page(number)) continue;
    const auto header = pageHeader(pages.page(number), number, pages.size());
    if (!isIndexPage(header)) continue;
    // Children are ignored because this loop comes to every page by its number anyway.
    result.badCells += reader.cells(number, *header, take, [](std::uint32_t) {});
  }
  return result;
}

}  // namespace

SqliteSalvage::Result SqliteSalvage::read(const fs::path& file, const std::string& table) {
  const Bytes main = readFile(file);
  const Bytes wal = readFile(file.string() + "-wal");
  // The header's page size first, then the WAL's and the size this engine makes; if those read
  // nothing (a damaged size can still look valid), every other size.
  std::vector<std::uint32_t> sizes;
  // Drops invalid sizes, including the 0 of a damaged header, and duplicates, so no size is tried
  // twice.
  auto candidate = [&sizes](std::uint32_t size) {
    if (validPageSize(size) && std::find(sizes.begin(), sizes.end(), size) == sizes.end())
      sizes.push_back(size);
  };
  candidate(headerPageSize(main));
  if (wal.size() >= 32) candidate(be32(&wal[8]));
  candidate(4096);
  const std::size_t stated = sizes.size();
  for (std::uint32_t size = 512; size <= 65536; size *= 2) candidate(size);
  Result best;
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    // The stated sizes are all tried, even after one gave rows; the rest are guesses, tried only
    // until some size yields rows.
    if (i >= stated && !best.rows.empty()) break;
    Result result = readWithPageSize(main, wal, sizes[i], table);
    // Only a strictly larger row count replaces best, so a tie goes to the earlier candidate, and
    // if no size yields rows the default result is returned.
    if (result.rows.size() > best.rows.size()) best = std::move(result);
  }
  return best;
}

}  // namespace engine
