/*
 * Packs a level table into bytes and reads it back. bake reads the JSON into parts, encode lays
 * them out through writeJob, and seal wraps the result with a header, the JSON text, sizes and a
 * sum. decode goes the other way: it splits the file, compares the sum before looking inside the
 * table, then rebuilds the jobs with readJob. writeJob and readJob must keep the same fields,
 * widths and order, since the bytes carry no field names.
 */
#include "data/LevelTableBake.h"

#include <cstdint>
#include <utility>

#include "engine/base/BakeBytes.h"

namespace {

using engine::checksum;

constexpr std::string_view kMagic = "PQLEVELS";
// A change to the layout below needs a new number here, because the sum of a file in the old
// layout still matches.
constexpr std::uint32_t kVersion = 1;
constexpr std::uint8_t kRecord = 1;
constexpr std::uint8_t kWinsKey = 2;
constexpr int kMaxOrdersPerCustomer = 3;

using Writer = engine::ByteWriter;
using Reader = engine::ByteReader;

void writeJob(Writer& w, const LevelTable::Job& job) {
  // Both facts share one byte: 0 for neither, 1 for a record, 3 for a record that also wins the
  // key.
  w.number(static_cast<std::uint8_t>((job.record ? kRecord : 0) | (job.winsKey ? kWinsKey : 0)));
  w.text(job.error);
  const LevelJob& j = job.job;
  for (const int value : {j.targetTime, j.targetDishes, j.targetThumbsUp, j.targetCoins, j.targetKeys,
                          j.targetCustomerTime, j.sideTarget, j.gpNumber}) {
    w.number(static_cast<std::int32_t>(value));
  }
  w.number(static_cast<std::uint32_t>(j.unlockItemNumbers.size()));
  for (const int item : j.unlockItemNumbers) w.number(static_cast<std::int32_t>(item));
  w.number(static_cast<std::uint32_t>(job.orders.size()));
  for (const std::string& order : job.orders) w.text(order);
  w.number(static_cast<std::uint32_t>(job.orderCounts.size()));
  for (const std::uint8_t count : job.orderCounts) w.number(count);
}

bool readJob(Reader& r, LevelTable::Job& job) {
  std::uint8_t flags = 0;
  if (!r.number(flags) || (flags & ~(kRecord | kWinsKey)) != 0 || !r.text(job.error)) return false;
  job.record = (flags & kRecord) != 0;
  job.winsKey = (flags & kWinsKey) != 0;
  LevelJob& j = job.job;
  for (int* value : {&j.targetTime, &j.targetDishes, &j.targetThumbsUp, &j.targetCoins, &j.targetKeys,
                     &j.targetCustomerTime, &j.sideTarget, &j.gpNumber}) {
    std::int32_t v = 0;
    if (!r.number(v)) return false;
    *value = v;
  }
  std::uint32_t n = 0;
  // The second argument is the least one element takes: four bytes for a number here, and four for
  // the size in front of an order's text below.
  if (!r.count(n, sizeof(std::int32_t))) return false;
  j.unlockItemNumbers.resize(n);
  for (int& item : j.unlockItemNumbers) {
    std::int32_t v = 0;
    if (!r.number(v)) return false;
    item = v;
  }
  if (!r.count(n, sizeof(std::uint32_t))) return false;
  // Built in place: a short dish id costs a fraction of an assignment to a default string.
  job.orders.clear();
  job.orders.reserve(n);
  for (std::uint32_t k = 0; k < n; ++k) {
    std::string_view order;
    if (!r.text(order)) return false;
    job.orders.emplace_back(order);
  }
  if (!r.count(n, 1)) return false;
  job.orderCounts.resize(n);
  std::size_t orders = 0;
  for (std::uint8_t& count : job.orderCounts) {
    // LevelTable::readJob moves through the orders by these counts without checking them, so both
    // their range and their sum are settled here.
    if (!r.number(count) || count < 1 || count > kMaxOrdersPerCustomer) return false;
    orders += count;
  }
  // The customers are cut from the orders by these counts.
  return orders == job.orders.size();
}

}  // namespace

std::optional<std::string> LevelTableBake::bake(std::string_view text, std::string& error) {
  auto parts = LevelTableReader::readParts(text, error);
  // A text that is JSON but has an unusable root is still baked, with its rootError and no levels.
  if (!parts) return std::nullopt;
  return encode(*parts, text);
}

std::string LevelTableBake::encode(const LevelTableReader::Parts& parts, std::string_view text) {
  Writer body;
  body.text(parts.rootError);
  body.number(static_cast<std::uint32_t>(parts.levels.size()));
  for (const LevelTable::Level& level : parts.levels) {
    body.number(static_cast<std::uint32_t>(level.size()));
    for (const LevelTable::Job& job : level) writeJob(body, job);
  }
  return seal(text, body.out());
}

std::string LevelTableBake::seal(std::string_view text, std::string_view table) {
  Writer file;
  file.out().append(kMagic);
  file.number(kVersion);
  file.number(static_cast<std::uint64_t>(text.size()));
  file.out().append(text);
  file.number(static_cast<std::uint64_t>(table.size()));
  file.out().append(table);
  file.number(checksum(table));
  return std::move(file.out());
}

std::optional<LevelTableBake::Baked> LevelTableBake::decode(std::string_view bytes, std::string& why) {
  Reader file(bytes);
  if (!file.header(kMagic, kVersion, "it is not a baked level table", why)) return std::nullopt;
  std::uint64_t textSize = 0;
  std::uint64_t bodySize = 0;
  std::uint64_t sum = 0;
  std::string_view text;
  std::string_view body;
  // text and body are views into bytes, so the caller has to keep those alive as long as it uses
  // the returned text.
  if (!file.number(textSize) || !file.bytes(textSize, text) || !file.number(bodySize) ||
      !file.bytes(bodySize, body) || !file.number(sum) || !file.done()) {
    why = "it is cut short or runs on";
    return std::nullopt;
  }
  if (checksum(body) != sum) {
    why = "its table does not add up to its sum";
    return std::nullopt;
  }
  Reader r(body);
  std::string rootError;
  std::uint32_t levelCount = 0;
  // A table refused at its root holds no level.
  bool sound = r.text(rootError) && r.count(levelCount, sizeof(std::uint32_t)) &&
               (rootError.empty() || levelCount == 0);
  // After a failed read the vector is empty, so the loop is skipped and the check at the end
  // reports it.
  std::vector<LevelTable::Level> levels(sound ? levelCount : 0);
  for (LevelTable::Level& level : levels) {
    std::uint32_t jobs = 0;
    // A job takes at least its flags, its error's size and its eight numbers.
    sound = sound && r.count(jobs, 1 + 4 + 8 * 4);
    // sound stays false once a job fails, so this also ends the outer loop after the inner break.
    if (!sound) break;
    level.resize(jobs);
    for (LevelTable::Job& job : level) {
      sound = readJob(r, job);
      if (!sound) break;
    }
  }
  // Bytes left over after the last job are refused as well.
  if (!sound || !r.done()) {
    why = "its table does not read";
    return std::nullopt;
  }
  return Baked{{std::move(rootError), std::move(levels)}, text};
}
