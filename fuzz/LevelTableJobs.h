#pragma once

#include <algorithm>

#include "FuzzSupport.h"
#include "data/LevelTable.h"

namespace fuzz {

// Asks a table for every job it holds and a few past each end: each answer is a job or an error.
inline void askEveryJob(const LevelTable& table) {
  const int levels = std::min(table.levelCount(), 200);
  for (int level = 0; level <= levels + 1; ++level) {
    const int jobs = std::min(table.jobCount(level), 8);
    for (int job = 0; job <= jobs + 1; ++job) {
      const auto one = table.readJob(level, job);
      check(one.job.has_value() != !one.error.empty(), "a job or an error, never both or neither");
    }
  }
}

}  // namespace fuzz
