/*
 * Serves jobs from a table that was read beforehand. Levels and jobs are asked for by 1-based
 * number and checked by levelCount, jobCount and slot in turn, so readJob indexes only what those
 * let through.
 */
#include "data/LevelTable.h"

#include <utility>

LevelTable::LevelTable(std::string rootError, std::vector<Level> levels)
    : rootError_(std::move(rootError)), levels_(std::move(levels)) {
  // A refused root leaves no levels, so two tables refused for the same reason compare equal.
  if (!rootError_.empty()) levels_.clear();
}

int LevelTable::levelCount() const {
  return rootError_.empty() && !levels_.empty() ? static_cast<int>(levels_.size()) - 1 : 0;
}

int LevelTable::jobCount(int level) const {
  if (level < 1 || level > levelCount()) return 0;
  return static_cast<int>(levels_[level].size());
}

const LevelTable::Job* LevelTable::slot(int level, int job) const {
  if (job < 1 || job > jobCount(level)) return nullptr;
  const Job& entry = levels_[level][job - 1];
  return entry.record ? &entry : nullptr;
}

LevelTable::Read LevelTable::readJob(int level, int job) const {
  Read result;
  if (!rootError_.empty()) {
    result.error = rootError_;
    return result;
  }
  const Job* entry = slot(level, job);
  if (!entry) {
    result.error =
        "no job record at root[0][" + std::to_string(level) + "][" + std::to_string(job - 1) + "][0]";
    return result;
  }
  if (!entry->error.empty()) {
    result.error = entry->error;
    return result;
  }
  LevelJob read = entry->job;
  read.customers.reserve(entry->orderCounts.size());
  // Counts 2 and 1 over the orders a, b, c give one customer with a and b and one with c. The
  // counts must add up to the number of orders, or the iterator leaves the list.
  auto order = entry->orders.begin();
  for (const std::uint8_t count : entry->orderCounts) {
    read.customers.emplace_back(order, order + count);
    order += count;
  }
  // The last job of the level that wins the key; a job whose record is unusable counts as none.
  const Level& jobs = levels_[level];
  for (std::size_t j = 0; j < jobs.size(); ++j) {
    // j counts from 0, so a key won by job 3 gives keyNumber 2.
    if (jobs[j].record && jobs[j].winsKey) read.keyNumber = static_cast<int>(j);
  }
  result.job = std::move(read);
  return result;
}
